#pragma once
// The base of every scene's content layer: the scene manager holds the running
// one as the current scene, and the touch-forwarding layer calls these with the
// touch's screen location. All do nothing here.
#include "engine/Layer.h"
#include "engine/Types.h"

namespace Vantor {

class Scene : public engine::Layer {
public:
    virtual void touch(const engine::Vec2& point);
    virtual void touchMoved(const engine::Vec2& point);
    virtual void touchEnded(const engine::Vec2& point);
    virtual void touchCancelled(const engine::Vec2& point);
    virtual void touch(const engine::Vec2& point, int id);
    virtual void touchMoved(const engine::Vec2& point, int id);
    virtual void touchEnded(const engine::Vec2& point, int id);
    virtual void touchCancelled(const engine::Vec2& point, int id);
};

}  // namespace Vantor

#pragma once
// A transparent layer that hands every touch to a content layer's touch
// operations without claiming it from the layers beneath (it does not swallow).
// The receiver is in practice the layer's parent, so a plain pointer stays valid.
#include "engine/Layer.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

namespace Vantor {
class Scene;
}

class Interface : public engine::Layer {
public:
    static Interface* create();
    Interface() = default;
    ~Interface() override;
    bool init() override;

    void setScene(Vantor::Scene* scene) { _scene = scene; }
    Vantor::Scene* getScene() const { return _scene; }

    // A touch that begins with no receiver is not claimed, so none of its later
    // events come here, even if a receiver is set meanwhile.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

private:
    Vantor::Scene* _scene = nullptr;
    engine::EventListenerTouchOneByOne* _listener = nullptr;  // retained
};

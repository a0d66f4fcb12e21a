#pragma once
// The layer of every overlay and room view: a colour layer that claims and
// swallows every touch starting inside it, so nothing beneath it can be tapped,
// transparent or not. Taps on its widgets are bound with setWidgetEvent.
#include <functional>
#include <string>

#include "Common/ChildLookup.h"
#include "engine/Layer.h"
#include "engine/Types.h"

namespace engine {
class Action;
class Event;
class EventListenerTouchOneByOne;
class Touch;
class Widget;
}  // namespace engine

class BaseLayer : public engine::LayerColor {
public:
    static BaseLayer* create(const engine::Color4B& color);
    // Fully transparent.
    static BaseLayer* create();
    BaseLayer() = default;
    ~BaseLayer() override;

    using engine::LayerColor::init;
    // Window-sized at (0, 0), with the swallowing listener.
    virtual bool init(const engine::Color4B& color);
    bool init() override { return init(engine::Color4B(0, 0, 0, 0)); }

    // Claims a touch inside the layer's box (in world space); lets others pass.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void setSwallowTouches(bool swallow);
    // While set, taps bound with setWidgetEvent do nothing (and are lost); the game
    // sets it as GameManager::isTouch.
    inline static bool tapsStopped = false;
    // Runs `action` when a tap on the widget ends, unless tapsStopped is set (the
    // tap is then lost). Replaces the widget's earlier touch callback.
    void setWidgetEvent(engine::Widget* widget, const std::function<void()>& action);
    engine::EventListenerTouchOneByOne* getListener() const { return _listener; }
    // Runs `step` on this layer after `delay`; it is dropped if the layer leaves
    // first. The action, for a tag.
    engine::Action* runAfter(float delay, const std::function<void()>& step);

    // Called with a point by the play screen on its top room view; empty here.
    virtual void touch(const engine::Vec2& point);
    virtual void touchMoved(const engine::Vec2& point);
    virtual void touchEnded(const engine::Vec2& point);
    virtual void touchCanceled(const engine::Vec2& point);

protected:
    // The child `name` (or `tag`) of `parent`, as ChildLookup finds it: a missing
    // one is logged under this layer's type name and comes back null.
    template <class T = engine::Widget>
    T* findChild(const engine::Node* parent, const std::string& name) const {
        return ChildLookup::byName<T>(parent, name, this);
    }
    template <class T = engine::Widget>
    T* findChildByTag(const engine::Node* parent, int tag) const {
        return ChildLookup::byTag<T>(parent, tag, this);
    }

private:
    engine::EventListenerTouchOneByOne* _listener = nullptr;  // retained
};

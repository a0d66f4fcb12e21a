#pragma once
// The base of every UI control: a node with its own one-by-one touch listener.
//
// A widget claims a touch that begins inside its world bounding box (the content
// rectangle under the full transform, mirrored scales included) while it is touch
// enabled, enabled, and neither it nor an ancestor is hidden; opacity plays no part.
// It then raises BEGAN, MOVED while the finger moves, and at the end ENDED (with the
// click) when the finger is released over it, CANCELED otherwise.
//
// Binding a callback never changes whether the widget takes touches: that is the
// touch-enabled flag, set by code or by the scene file. Plain widgets, pictures and
// labels start untouchable; buttons, sliders and text boxes start touchable.
#include <functional>
#include <string>

#include "engine/Node.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchEventCallback = std::function<void(Ref*, TouchEventType)>;
    using ClickCallback = std::function<void(Ref*)>;

    static Widget* create();
    Widget();
    ~Widget() override;
    // Anchor (0, 0): a plain widget is a panel placed by its corner.
    bool init() override;
    std::string describe() const override;

    // Off: the widget is passed over as if it were not there. Turned off in the
    // middle of a touch, the rest of that touch no longer reaches it.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    // On by default: a claimed touch reaches no listener after this one.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;

    // Each replaces the callback bound before; null unbinds.
    void addTouchEventListener(const TouchEventCallback& callback);
    // Runs after the ENDED event of a tap released over the widget.
    void addClickEventListener(const ClickCallback& callback);

    // A disabled widget claims no touch and looks disabled.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // Looks only: a dark widget still takes touches.
    virtual void setBright(bool bright);
    bool isBright() const { return _bright; }
    // Pressed look: on while a claimed finger is over the widget.
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlighted; }

    // Where the touch under way (or the last one) began, last moved and ended.
    const Vec2& getTouchBeganPosition() const { return _touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return _touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return _touchEndPosition; }

    // True when the world point lies inside the area this widget answers to.
    virtual bool hitsWorldPoint(const Vec2& worldPoint) const;

    void onExit() override;

protected:
    // The listener's handlers. Overrides call the base.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // Raise the events to the bound callbacks. Overrides call the base.
    virtual void pushDownEvent();
    virtual void moveEvent();
    virtual void releaseUpEvent();
    virtual void cancelUpEvent();

    // Called when enabled, bright or highlighted change, for looks.
    virtual void onPressStateChanged() {}

private:
    EventListenerTouchOneByOne* _listener = nullptr;  // retained
    bool _touchEnabled = false;
    bool _enabled = true;
    bool _bright = true;
    bool _highlighted = false;
    Vec2 _touchBeganPosition;
    Vec2 _touchMovePosition;
    Vec2 _touchEndPosition;
    TouchEventCallback _touchEventCallback;
    ClickCallback _clickCallback;
};

}  // namespace engine

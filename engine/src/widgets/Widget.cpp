/*
 * Turns touches from the event dispatcher into a press state and callbacks. init() creates one
 * listener whose functions forward to the onTouch handlers; these update the highlight first and
 * then call the event methods, which run the user's callbacks. Where the finger lifts decides
 * between releaseUpEvent(), which also clicks, and cancelUpEvent(). Changes of the enabled, bright
 * or highlighted state are announced through onPressStateChanged(), so subclasses can react.
 */
#include "engine/Widget.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Touch.h"

namespace engine {

Widget* Widget::create() { return createAutoreleased<Widget>(); }

Widget::Widget() = default;

Widget::~Widget() {
    if (_listener) {
        // The listener's functions hold a bare pointer to this widget, so it must leave the
        // dispatcher before the widget is gone. The release() gives back the reference from new in
        // init().
        Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
        _listener->release();
    }
}

bool Widget::init() {
    if (!Node::init()) return false;
    setCascadeOpacityEnabled(true);
    if (_listener) return true;  // initialised twice: keep the one listener
    _listener = new EventListenerTouchOneByOne();
    _listener->setSwallowTouches(true);
    // Takes over a touch setting made before the listener existed.
    _listener->setEnabled(_touchEnabled);
    _listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    _listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    _listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    _listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener, this);
    return true;
}

std::string Widget::describe() const {
    std::string line = Node::describe();
    line += " touch=" + std::to_string(_touchEnabled ? 1 : 0);
    if (!_enabled) line += " enabled=0";
    return line;
}

void Widget::setTouchEnabled(bool enabled) {
    _touchEnabled = enabled;
    if (_listener) _listener->setEnabled(enabled);
    // The rest of a touch under way will not come: nothing would lift the press.
    if (!enabled) setHighlighted(false);
}

void Widget::setSwallowTouches(bool swallow) {
    // Before init() there is no listener and the setting is not remembered.
    if (_listener) _listener->setSwallowTouches(swallow);
}

bool Widget::isSwallowTouches() const { return _listener && _listener->isSwallowTouches(); }

void Widget::addTouchEventListener(const TouchEventCallback& callback) { _touchEventCallback = callback; }

void Widget::addClickEventListener(const ClickCallback& callback) { _clickCallback = callback; }

void Widget::setEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    // Set directly and not through setHighlighted(), so onPressStateChanged() runs once for both
    // changes.
    if (!enabled) _highlighted = false;
    onPressStateChanged();
}

// Affects the look alone: onTouchBegan() tests _enabled, not _bright, so a dimmed widget still
// takes touches.
void Widget::setBright(bool bright) {
    if (bright == _bright) return;
    _bright = bright;
    onPressStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == _highlighted) return;
    _highlighted = highlighted;
    onPressStateChanged();
}

bool Widget::hitsWorldPoint(const Vec2& worldPoint) const { return getWorldBoundingBox().containsPoint(worldPoint); }

void Widget::onExit() {
    // A finger still down when the widget leaves the screen must not leave it pressed.
    setHighlighted(false);
    Node::onExit();
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    if (!_touchEnabled || !_enabled || !isVisibleInTree()) return false;
    if (!hitsWorldPoint(touch->getLocation())) return false;
    _touchBeganPosition = _touchMovePosition = touch->getLocation();
    // The press is shown before the callback runs, so the callback already finds the widget
    // highlighted.
    setHighlighted(true);
    pushDownEvent();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    _touchMovePosition = touch->getLocation();
    // Sliding off lifts the highlight and sliding back restores it; the touch goes on either way.
    setHighlighted(hitsWorldPoint(_touchMovePosition));
    moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    _touchEndPosition = touch->getLocation();
    // Lifted before the callbacks, which therefore see the widget at rest. Only a finger that ends
    // on the widget counts as a release.
    setHighlighted(false);
    if (hitsWorldPoint(_touchEndPosition))
        releaseUpEvent();
    else
        cancelUpEvent();
}

// No hit test here: a cancelled touch does not click even when the finger is still on the widget.
void Widget::onTouchCancelled(Touch* touch, Event*) {
    _touchEndPosition = touch->getLocation();
    setHighlighted(false);
    cancelUpEvent();
}

// Callbacks are copied before they run: one may rebind or remove its own widget
// (the dispatcher keeps the widget alive until its handler returns).
void Widget::pushDownEvent() {
    if (TouchEventCallback callback = _touchEventCallback) callback(this, TouchEventType::BEGAN);
}

void Widget::moveEvent() {
    if (TouchEventCallback callback = _touchEventCallback) callback(this, TouchEventType::MOVED);
}

void Widget::releaseUpEvent() {
    if (TouchEventCallback callback = _touchEventCallback) callback(this, TouchEventType::ENDED);
    // Read after the ENDED callback has run, so a click callback replaced there is the one called.
    if (ClickCallback click = _clickCallback) click(this);
}

void Widget::cancelUpEvent() {
    if (TouchEventCallback callback = _touchEventCallback) callback(this, TouchEventType::CANCELED);
}

}  // namespace engine

/*
 * Builds a colour layer whose init registers one touch listener, which the destructor releases.
 * Widget taps take a separate path, through callbacks gated by the static tapsStopped flag, shared
 * by all layers.
 */
#include "Common/BaseLayer.h"

#include "Common/RunAfter.h"
#include "Common/TouchForwarding.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Widget.h"

BaseLayer* BaseLayer::create(const engine::Color4B& color) { return engine::createAutoreleased<BaseLayer>(color); }

BaseLayer* BaseLayer::create() { return create(engine::Color4B(0, 0, 0, 0)); }

BaseLayer::~BaseLayer() {
    // Still null when init failed before registering.
    if (_listener) _listener->release();
}

bool BaseLayer::init(const engine::Color4B& color) {
    if (!engine::LayerColor::initWithColor(color)) return false;
    // A repeated init applies the new colour but keeps the first listener; registering another
    // would overwrite the retained pointer and leak it.
    if (_listener) return true;  // initialised once already
    _listener = TouchForwarding::listen(this, true);
    return true;
}

bool BaseLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    return getWorldBoundingBox().containsPoint(touch->getLocation());
}

void BaseLayer::onTouchMoved(engine::Touch*, engine::Event*) {}
void BaseLayer::onTouchEnded(engine::Touch*, engine::Event*) {}
void BaseLayer::onTouchCancelled(engine::Touch*, engine::Event*) {}

void BaseLayer::setSwallowTouches(bool swallow) {
    // Before a successful init this does nothing, and the setting is not remembered.
    if (_listener) _listener->setSwallowTouches(swallow);
}

void BaseLayer::setWidgetEvent(engine::Widget* widget, const std::function<void()>& action) {
    if (!widget) {
        engine::log("BaseLayer::setWidgetEvent: no widget to bind");
        return;
    }
    widget->addTouchEventListener([action](engine::Ref*, engine::Widget::TouchEventType type) {
        // The flag is read when the tap ends, not when bound: a press begun while it is set still
        // runs if it clears before release. An empty action is skipped, as calling it would throw.
        if (type == engine::Widget::TouchEventType::ENDED && !tapsStopped && action) action();
    });
}

engine::Action* BaseLayer::runAfter(float delay, const std::function<void()>& step) {
    return RunAfter::on(this, delay, step);
}

void BaseLayer::touch(const engine::Vec2&) {}
void BaseLayer::touchMoved(const engine::Vec2&) {}
void BaseLayer::touchEnded(const engine::Vec2&) {}
void BaseLayer::touchCanceled(const engine::Vec2&) {}

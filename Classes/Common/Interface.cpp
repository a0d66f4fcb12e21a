/*
 * Passes each touch's location on to the scene set as receiver, from its start to its end or
 * cancellation, through a listener held from init until destruction.
 */
#include "Common/Interface.h"

#include "Common/Scene.h"
#include "Common/TouchForwarding.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"

Interface* Interface::create() { return engine::createAutoreleased<Interface>(); }

// A failed init leaves _listener null, and then there is nothing to unregister.
Interface::~Interface() {
    if (_listener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
        _listener->release();
    }
}

// A plain node: no size of its own, nothing drawn; the listener is not tied to a size.
bool Interface::init() {
    if (!engine::Node::init()) return false;
    // Clears the receiver, so setScene must come after init.
    _scene = nullptr;
    _listener = TouchForwarding::listen(this, false);
    return true;
}

bool Interface::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!_scene) return false;
    _scene->touch(touch->getLocation());
    return true;
}

void Interface::onTouchMoved(engine::Touch* touch, engine::Event*) {
    // The receiver is looked up at each event, so clearing it mid-touch stops the forwarding at
    // once.
    if (_scene) _scene->touchMoved(touch->getLocation());
}

void Interface::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (_scene) _scene->touchEnded(touch->getLocation());
}

void Interface::onTouchCancelled(engine::Touch* touch, engine::Event*) {
    if (_scene) _scene->touchCancelled(touch->getLocation());
}

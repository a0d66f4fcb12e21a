#pragma once
// A one-by-one touch listener handing each event to the node's own onTouch...
// methods, registered with the node's scene-graph priority. The caller holds the
// returned listener (retained once) and releases it.
#include "engine/Director.h"
#include "engine/EventDispatcher.h"

namespace TouchForwarding {

template <class T>
engine::EventListenerTouchOneByOne* listen(T* node, bool swallow) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->retain();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [node](engine::Touch* t, engine::Event* e) { return node->onTouchBegan(t, e); };
    listener->onTouchMoved = [node](engine::Touch* t, engine::Event* e) { node->onTouchMoved(t, e); };
    listener->onTouchEnded = [node](engine::Touch* t, engine::Event* e) { node->onTouchEnded(t, e); };
    listener->onTouchCancelled = [node](engine::Touch* t, engine::Event* e) { node->onTouchCancelled(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

}  // namespace TouchForwarding

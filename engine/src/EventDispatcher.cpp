/*
 * Keeps the registered event listeners and carries one touch at a time from its start to its end
 * or cancellation. Registration goes through enrol, which takes one reference; listeners tied to a
 * node are also indexed in _byNode. When a touch begins, dispatchTouch builds an ordered list and
 * offers the touch down it, and listeners that accept go into _claimed; later moves and the end go
 * only to those. Handlers may add or remove listeners while a dispatch runs, so the loops work on
 * retained lists and ask deliverable again before each call. TouchInjector feeds touches into the
 * same path.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine {

namespace {

// The list is emptied before the first release, because a release may destroy a listener whose
// callbacks own objects that call back into the dispatcher; they then find an empty list instead
// of one being walked.
void releaseAll(std::vector<EventListener*>& listeners) {
    std::vector<EventListener*> old;
    old.swap(listeners);
    for (EventListener* l : old) l->release();
}

}  // namespace

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createAutoreleased<EventListenerTouchOneByOne>();
}

// Only the four callbacks and the swallow flag are carried over. Registration state is not, so the
// copy has to be added to a dispatcher itself.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() {
    EventListenerTouchOneByOne* copy = create();
    if (!copy) return nullptr;
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->setSwallowTouches(isSwallowTouches());
    return copy;
}

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        log("EventDispatcher: a scene-graph listener needs a listener and a node; refused");
        return;
    }
    // The index takes no reference: the one from enrol keeps the listener alive, and the node is
    // not retained at all. A node's listeners must therefore be removed before it is destroyed,
    // since deliverable follows the pointer.
    if (enrol(listener, node, 0)) _byNode.emplace(node, listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener) return;
    if (priority == 0) {
        log("EventDispatcher: fixed priority 0 is the scene graph's; refused");
        return;
    }
    enrol(listener, nullptr, priority);
}

// Shared by both ways of adding. Checks come before any change, so a refused listener is left as
// it was; a null node marks a fixed-priority listener.
bool EventDispatcher::enrol(EventListener* listener, Node* node, int priority) {
    if (listener->_registered) {
        log("EventDispatcher: listener registered already; refused");
        return false;
    }
    if (!listener->checkAvailable()) {
        log("EventDispatcher: listener not available; refused");
        return false;
    }
    listener->_registered = true;
    listener->_node = node;
    listener->_fixedPriority = priority;
    listener->_order = ++_nextOrder;
    listener->retain();
    _listeners.push_back(listener);
    return true;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->_registered) return;
    // Cleared first, so a dispatch that still holds this listener in its own list skips it from
    // now on.
    listener->_registered = false;
    if (Node* node = listener->_node) {
        auto range = _byNode.equal_range(node);
        for (auto it = range.first; it != range.second; ++it) {
            // Several listeners may share the node, so only the pair with this one is erased.
            if (it->second == listener) {
                _byNode.erase(it);
                break;
            }
        }
    }
    listener->_node = nullptr;
    _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), listener), _listeners.end());
    // Last: its callbacks may own objects whose destructors come back here.
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    // Collected first, since removeEventListener erases from _byNode and would invalidate the
    // iterators of the range.
    std::vector<EventListener*> mine;
    auto range = _byNode.equal_range(node);
    for (auto it = range.first; it != range.second; ++it) mine.push_back(it->second);
    for (EventListener* l : mine) removeEventListener(l);
    if (recursive) {
        Vector<Node*> children = node->getChildren();
        for (Node* child : children) removeEventListenersForTarget(child, true);
    }
}

// Every listener is marked unregistered before the first release, so a callback destroyed on the
// way that tries to remove one of them returns early. A touch in progress ends here without a
// further call to its handlers.
void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> all;
    all.swap(_listeners);
    _byNode.clear();
    for (EventListener* l : all) {
        l->_registered = false;
        l->_node = nullptr;
    }
    releaseAll(all);
    releaseAll(_claimed);
    _touchActive = false;
}

// Walks the scene's nodes from the topmost down and gathers their listeners of one type. Nodes
// outside this scene contribute nothing, even if they have listeners.
std::vector<EventListener*> EventDispatcher::sceneGraphListeners(Scene* scene, EventListener::Type type,
                                                                  bool includeHidden) const {
    std::vector<EventListener*> result;
    if (!scene || _byNode.empty()) return result;
    std::vector<Node*> nodes;
    collectInDrawingOrder(scene, includeHidden, nodes);
    // The node drawn last is on top, and any higher global z comes before all of a lower one.
    std::reverse(nodes.begin(), nodes.end());
    // The sort must be stable to keep the reversed drawing order among equal z. Drawn A, B, C with
    // z 0, 1, 0: reversed C, B, A, then sorted B, C, A.
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const Node* a, const Node* b) { return a->getGlobalZOrder() > b->getGlobalZOrder(); });
    for (Node* node : nodes) {
        auto range = _byNode.equal_range(node);
        // Marks where this node's listeners start, so the sort below leaves those of higher nodes
        // in place.
        const size_t first = result.size();
        for (auto it = range.first; it != range.second; ++it)
            if (it->second->getType() == type) result.push_back(it->second);
        // Several on one node: in the order they were added.
        std::sort(result.begin() + static_cast<std::ptrdiff_t>(first), result.end(),
                  [](const EventListener* a, const EventListener* b) { return a->_order < b->_order; });
    }
    return result;
}

std::vector<EventListener*> EventDispatcher::getSceneGraphListeners(Scene* scene, EventListener::Type type) const {
    return sceneGraphListeners(scene, type, true);
}

// Negative priorities come first, then the scene graph, then positive ones; lower numbers go
// earlier. Fixed priorities 5, -1, 2, -3 give -3, -1, scene graph, 2, 5.
std::vector<EventListener*> EventDispatcher::orderedTouchListeners(Scene* scene) const {
    std::vector<EventListener*> fixed;
    for (EventListener* l : _listeners)
        if (!l->_node && l->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) fixed.push_back(l);
    std::stable_sort(fixed.begin(), fixed.end(), [](const EventListener* a, const EventListener* b) {
        return a->_fixedPriority < b->_fixedPriority;
    });
    std::vector<EventListener*> result;
    // Priority 0 is refused on adding, so this splits the sorted list cleanly into negative and
    // positive.
    auto firstPositive = std::find_if(fixed.begin(), fixed.end(), [](const EventListener* l) { return l->_fixedPriority > 0; });
    result.insert(result.end(), fixed.begin(), firstPositive);
    // Hidden subtrees take no touch, so they are not even walked.
    std::vector<EventListener*> graph = sceneGraphListeners(scene, EventListener::Type::TOUCH_ONE_BY_ONE, false);
    result.insert(result.end(), graph.begin(), graph.end());
    result.insert(result.end(), firstPositive, fixed.end());
    return result;
}

// Asked right before each call, as an earlier handler may have removed or disabled the listener,
// or moved its node out of the scene. Visibility counts only when the touch begins, so a node
// hidden halfway still gets its moves and its end.
bool EventDispatcher::deliverable(EventListener* listener, Scene* scene, bool began) const {
    if (!listener->_registered || !listener->_enabled) return false;
    Node* node = listener->_node;
    if (!node) return true;
    if (!node->isRunning() || node->getScene() != scene) return false;
    return !began || node->isVisibleInTree();
}

// Drops the claims but leaves _touchActive set: the finger is still down, so no new touch starts
// until its end or cancellation arrives.
void EventDispatcher::abandonTouch() { releaseAll(_claimed); }

void EventDispatcher::dispatchTouch(EventTouch::Code code, int id, const Vec2& location) {
    Director* director = Director::getInstance();
    // A scene change asked for by a handler waits until every handler has run.
    Director::BusyScope busy(director);
    Scene* scene = director->getRunningScene();

    if (code == EventTouch::Code::BEGAN) {
        // One finger at a time, and none while scenes swap.
        if (_touchActive || director->isInTransition()) return;
        _touchActive = true;
        _touch.begin(id, location);
        releaseAll(_claimed);

        std::vector<EventListener*> listeners = orderedTouchListeners(scene);
        // A handler may remove any listener in this list; the extra reference keeps the pointers
        // valid until releaseAll below.
        for (EventListener* l : listeners) l->retain();
        EventTouch event(code);
        for (EventListener* l : listeners) {
            if (!deliverable(l, scene, true)) continue;
            auto* touchListener = static_cast<EventListenerTouchOneByOne*>(l);
            const std::function<bool(Touch*, Event*)> handler = touchListener->onTouchBegan;
            if (!handler) continue;
            Node* node = l->_node;
            event.setCurrentTarget(node);
            if (node) node->retain();  // the handler may remove its own node
            const bool claimed = handler(&_touch, &event);
            if (node) node->release();
            // A listener that removed itself in its own handler gets no claim, even when it
            // returned true. The claim holds a reference separate from the registration's.
            if (claimed && l->_registered) {
                l->retain();
                _claimed.push_back(l);
                // Listeners further down are not asked, so they get no moves and no end of this
                // touch either.
                if (touchListener->isSwallowTouches()) break;
            }
            if (event.isStopped()) break;
        }
        releaseAll(listeners);
        return;
    }

    if (!_touchActive || id != _touch.getId()) return;
    _touch.moveTo(location);
    std::vector<EventListener*> claimed;
    if (code == EventTouch::Code::MOVED) {
        claimed = _claimed;
        for (EventListener* l : claimed) l->retain();
    } else {
        // The touch is over before the handlers run. Swapping hands the claims' references to the
        // local list, while a move copies and retains; either way the single releaseAll at the end
        // balances them.
        _touchActive = false;
        claimed.swap(_claimed);
    }
    // During a scene change the handlers are skipped, but an end or cancellation has already
    // cleared the touch above.
    if (!director->isInTransition()) {
        EventTouch event(code);
        for (EventListener* l : claimed) {
            if (!deliverable(l, scene, false)) continue;
            auto* touchListener = static_cast<EventListenerTouchOneByOne*>(l);
            // A copy: a handler may replace itself.
            const std::function<void(Touch*, Event*)> handler = code == EventTouch::Code::MOVED ? touchListener->onTouchMoved
                                  : code == EventTouch::Code::ENDED ? touchListener->onTouchEnded
                                                                    : touchListener->onTouchCancelled;
            if (!handler) continue;
            Node* node = l->_node;
            event.setCurrentTarget(node);
            if (node) node->retain();
            handler(&_touch, &event);
            if (node) node->release();
            if (event.isStopped()) break;
        }
    }
    releaseAll(claimed);
}

// ---- injector

void TouchInjector::began(const Vec2& at, int id) {
    Director::getInstance()->getEventDispatcher()->dispatchTouch(EventTouch::Code::BEGAN, id, at);
}

void TouchInjector::moved(const Vec2& at, int id) {
    Director::getInstance()->getEventDispatcher()->dispatchTouch(EventTouch::Code::MOVED, id, at);
}

void TouchInjector::ended(const Vec2& at, int id) {
    Director::getInstance()->getEventDispatcher()->dispatchTouch(EventTouch::Code::ENDED, id, at);
}

void TouchInjector::cancelled(const Vec2& at, int id) {
    Director::getInstance()->getEventDispatcher()->dispatchTouch(EventTouch::Code::CANCELLED, id, at);
}

// If another touch is active, the first call is ignored, and the second ends that touch when the
// ids agree.
void TouchInjector::tap(const Vec2& at) {
    began(at);
    ended(at);
}

}  // namespace engine

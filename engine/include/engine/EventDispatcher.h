#pragma once
// Events and listeners. Touches are one-by-one: each is offered to the touch
// listeners in priority order until a swallowing one claims it; only those that
// claimed it in "began" hear the rest of it.
//
// Priority: fixed-priority listeners below 0 first (lowest first), then listeners
// tied to nodes of the running scene — higher global z first, then the node drawn
// on top first — then fixed priorities above 0. A listener whose node is hidden
// (itself or an ancestor), not running, or in another scene gets nothing.
#include <functional>
#include <map>
#include <vector>

#include "engine/Ref.h"
#include "engine/Touch.h"
#include "engine/Types.h"

namespace engine {

class Node;
class Scene;

class Event {
public:
    enum class Type { TOUCH, PHYSICS_CONTACT, CUSTOM };
    explicit Event(Type type) : _type(type) {}
    virtual ~Event() = default;

    Type getType() const { return _type; }
    // Offered to no listener after the current one.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    // The node of the listener being called, null for fixed-priority listeners.
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* node) { _currentTarget = node; }

private:
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

class EventTouch : public Event {
public:
    enum class Code { BEGAN, MOVED, ENDED, CANCELLED };
    explicit EventTouch(Code code) : Event(Type::TOUCH), _code(code) {}
    Code getEventCode() const { return _code; }

private:
    Code _code;
};

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, PHYSICS_CONTACT, CUSTOM };

    Type getType() const { return _type; }
    // Asked before the dispatcher takes the listener: one that cannot work is refused.
    virtual bool checkAvailable() { return true; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // Null for fixed-priority listeners and once removed.
    Node* getAssociatedNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }
    bool isRegistered() const { return _registered; }

protected:
    explicit EventListener(Type type) : _type(type) {}

private:
    friend class EventDispatcher;
    Type _type;
    bool _enabled = true;
    bool _registered = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    unsigned long _order = 0;  // registration order, to keep ties stable
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
    bool init() { return true; }
    // A new, unregistered listener with the same callbacks and swallowing
    // (autoreleased); null when it cannot be made.
    virtual EventListenerTouchOneByOne* clone();

    // Return true to claim the touch; without a claim the later events never come.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // Off by default: a claim then still lets later listeners see the touch.
    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }

private:
    bool _swallow = false;
};

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Retains the listener. A listener registered already is refused (logged).
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // 0 is reserved for the scene graph.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    size_t getListenerCount() const { return _listeners.size(); }

    // Listeners of a type tied to nodes of `scene` (running or not, visible or not),
    // in touch priority order. Other parts (physics contacts) dispatch through this.
    std::vector<EventListener*> getSceneGraphListeners(Scene* scene, EventListener::Type type) const;

    // Delivers one touch event from the injector. Dropped during a scene
    // transition and while another finger's touch is under way.
    void dispatchTouch(EventTouch::Code code, int id, const Vec2& location);
    bool isTouchUnderWay() const { return _touchActive; }
    // Forgets the claims of the touch under way (its later events reach nobody).
    void abandonTouch();

private:
    // Refuses (logged) a listener registered already or not available; else
    // registers it, retained, with the node (null for a fixed priority) and priority.
    bool enrol(EventListener* listener, Node* node, int priority);
    std::vector<EventListener*> sceneGraphListeners(Scene* scene, EventListener::Type type, bool includeHidden) const;
    std::vector<EventListener*> orderedTouchListeners(Scene* scene) const;
    bool deliverable(EventListener* listener, Scene* scene, bool began) const;

    std::vector<EventListener*> _listeners;            // retained
    std::multimap<Node*, EventListener*> _byNode;      // scene-graph listeners by node
    unsigned long _nextOrder = 0;

    bool _touchActive = false;
    Touch _touch;
    std::vector<EventListener*> _claimed;               // retained
};

// The one way tests and tools touch the screen: design coordinates, origin bottom left.
class TouchInjector {
public:
    static void began(const Vec2& at, int id = 0);
    static void moved(const Vec2& at, int id = 0);
    static void ended(const Vec2& at, int id = 0);
    static void cancelled(const Vec2& at, int id = 0);
    // Began and ended at one point.
    static void tap(const Vec2& at);
};

}  // namespace engine

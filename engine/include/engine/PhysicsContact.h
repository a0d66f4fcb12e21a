#pragma once
// Contact events of a physics world, offered to the contact listeners of its
// scene (registered with scene-graph priority on the scene or a node in it).
// Only pairs whose contact-test masks ask for it raise events. Callbacks run
// inside the world's step: what they change about bodies, masks and the tree
// (removing nodes included) takes effect when the step has ended.
#include <functional>

#include "engine/EventDispatcher.h"
#include "engine/Types.h"

class b2Contact;
struct b2ContactImpulse;

namespace engine {

class Node;
class PhysicsBody;
class PhysicsShape;

// Where two shapes touch, in world points.
struct PhysicsContactData {
    static constexpr int POINT_MAX = 2;
    Vec2 points[POINT_MAX];
    int count = 0;
    // From shape A towards shape B.
    Vec2 normal;
};

class PhysicsContact : public Event {
public:
    enum class EventCode { NONE, BEGIN, PRESOLVE, POSTSOLVE, SEPARATE };

    PhysicsShape* getShapeA() const { return _shapeA; }
    PhysicsShape* getShapeB() const { return _shapeB; }
    PhysicsBody* getBodyA() const;
    PhysicsBody* getBodyB() const;
    // Null once a node has gone (removed and released by a callback).
    Node* getNodeA() const;
    Node* getNodeB() const;
    EventCode getEventCode() const { return _code; }
    // Where they touch, worked out the first time it is asked for in the event:
    // the solver raises events for every contact on every step, and most
    // handlers never ask. Empty for a separation.
    const PhysicsContactData& getContactData() const;

private:
    friend class PhysicsWorld;
    PhysicsContact(PhysicsShape* a, PhysicsShape* b, b2Contact* contact);
    void prepare(EventCode code);

    PhysicsShape* _shapeA;
    PhysicsShape* _shapeB;
    b2Contact* _contact;
    EventCode _code = EventCode::NONE;
    mutable PhysicsContactData _data;
    mutable bool _dataAsked = false;  // worked out for this event
    bool _begun = false;     // the begin event was raised
    bool _rejected = false;  // a begin handler said no: no collision until they part
};

// Before the solver: may change friction and restitution of this contact or
// ignore it for this step.
class PhysicsContactPreSolve {
public:
    float getRestitution() const;
    float getFriction() const;
    void setRestitution(float restitution);
    void setFriction(float friction);
    void ignore() { _ignored = true; }

private:
    friend class PhysicsWorld;
    explicit PhysicsContactPreSolve(b2Contact* contact) : _contact(contact) {}
    b2Contact* _contact;
    bool _ignored = false;
};

// After the solver.
class PhysicsContactPostSolve {
public:
    float getRestitution() const;
    float getFriction() const;
    // Sum of the normal impulses over the contact points, in mass x points / s.
    float getNormalImpulse() const { return _normalImpulse; }

private:
    friend class PhysicsWorld;
    PhysicsContactPostSolve(b2Contact* contact, const b2ContactImpulse* impulse);
    b2Contact* _contact;
    float _normalImpulse = 0.0f;
};

class EventListenerPhysicsContact : public EventListener {
public:
    static EventListenerPhysicsContact* create();
    EventListenerPhysicsContact() : EventListener(Type::PHYSICS_CONTACT) {}
    bool init() { return true; }

    // False: the two shapes pass through each other until they part. With
    // several listeners, any false decides.
    std::function<bool(PhysicsContact&)> onContactBegin;
    // False: ignored for this step only.
    std::function<bool(PhysicsContact&, PhysicsContactPreSolve&)> onContactPreSolve;
    std::function<void(PhysicsContact&, const PhysicsContactPostSolve&)> onContactPostSolve;
    std::function<void(PhysicsContact&)> onContactSeparate;
};

}  // namespace engine

/*
 * Wraps a Box2D contact as an engine event for listeners. One object is raised again for each
 * stage of a touch, and prepare() resets it before each raise. Positions and impulses are turned
 * from metres into points, while friction and restitution pass straight through to Box2D.
 */
#include "engine/PhysicsContact.h"

#include "PhysicsUnits.h"
#include "engine/PhysicsBody.h"
#include "engine/PhysicsShape.h"

namespace engine {

PhysicsContact::PhysicsContact(PhysicsShape* a, PhysicsShape* b, b2Contact* contact)
    : Event(Type::PHYSICS_CONTACT), _shapeA(a), _shapeB(b), _contact(contact) {}

PhysicsBody* PhysicsContact::getBodyA() const { return _shapeA->getBody(); }
PhysicsBody* PhysicsContact::getBodyB() const { return _shapeB->getBody(); }

Node* PhysicsContact::getNodeA() const {
    PhysicsBody* body = getBodyA();
    return body ? body->getNode() : nullptr;
}

Node* PhysicsContact::getNodeB() const {
    PhysicsBody* body = getBodyB();
    return body ? body->getNode() : nullptr;
}

void PhysicsContact::prepare(EventCode code) {
    // Each raise is a fresh event: a stop asked for earlier is forgotten.
    Event::operator=(Event(Type::PHYSICS_CONTACT));
    _code = code;
    _data = PhysicsContactData();
    // A separated pair has no touching points, so the data counts as already fetched and stays
    // empty.
    _dataAsked = code == EventCode::SEPARATE;
}

const PhysicsContactData& PhysicsContact::getContactData() const {
    // Read from Box2D at most once per raise, on first request.
    if (_dataAsked) return _data;
    _dataAsked = true;
    b2WorldManifold manifold;
    _contact->GetWorldManifold(&manifold);
    _data.count = std::min(_contact->GetManifold()->pointCount, PhysicsContactData::POINT_MAX);
    for (int i = 0; i < _data.count; ++i) _data.points[i] = physics::toPoints(manifold.points[i]);
    // The normal is a direction of unit length, so it is not scaled to points.
    _data.normal = Vec2(manifold.normal.x, manifold.normal.y);
    return _data;
}

float PhysicsContactPreSolve::getRestitution() const { return _contact->GetRestitution(); }
float PhysicsContactPreSolve::getFriction() const { return _contact->GetFriction(); }
// Box2D keeps a value set here for later steps too, until it is set again or reset.
void PhysicsContactPreSolve::setRestitution(float restitution) { _contact->SetRestitution(restitution); }
void PhysicsContactPreSolve::setFriction(float friction) { _contact->SetFriction(friction); }

// Adds up the normal impulses of the contact's points; a null impulse adds nothing.
PhysicsContactPostSolve::PhysicsContactPostSolve(b2Contact* contact, const b2ContactImpulse* impulse)
    : _contact(contact) {
    // Newton-seconds in Box2D; mass x points / s here.
    if (impulse)
        for (int i = 0; i < impulse->count; ++i) _normalImpulse += impulse->normalImpulses[i] * PhysicsWorld::PTM_RATIO;
}

float PhysicsContactPostSolve::getRestitution() const { return _contact->GetRestitution(); }
float PhysicsContactPostSolve::getFriction() const { return _contact->GetFriction(); }

EventListenerPhysicsContact* EventListenerPhysicsContact::create() {
    return createAutoreleased<EventListenerPhysicsContact>();
}

}  // namespace engine

/*
 * Runs a scene's Box2D world and keeps it in step with the node tree. Each frame, non-dynamic
 * bodies first follow their nodes, then the time is cut into sub-steps, and at the end moved
 * bodies place their nodes. Box2D refuses changes while it steps, so bodies and fixtures added,
 * removed or altered by a handler wait in lists that are emptied after each sub-step. Box2D's
 * callbacks come in through a bridge and become events for the scene's contact listeners. Waiting
 * entries hold references, because fixtures and contacts carry plain pointers to the engine's
 * objects.
 */
#include "engine/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "PhysicsUnits.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PhysicsBody.h"
#include "engine/PhysicsContact.h"
#include "engine/PhysicsShape.h"
#include "engine/Scene.h"

namespace engine {

using physics::toMetres;
using physics::toPoints;

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A frame of many seconds (a test, a stalled clock) still ends in bounded work.
constexpr int kMaxSubSteps = 600;
// A non-dynamic body nearer its node than this has not been moved.
constexpr float kFollowSlack = 1e-3f * physics::kMetresPerPoint;
// In radians, unlike the distance slack above, which is in metres.
constexpr float kFollowAngleSlack = 1e-5f;

}  // namespace

// The shape behind a fixture, when the fixture is still its shape's: fixtures
// of removed bodies and shapes live on until the step ends, and are ignored.
PhysicsShape* PhysicsWorld::liveShape(b2Fixture* fixture) {
    auto* shape = reinterpret_cast<PhysicsShape*>(fixture->GetUserData().pointer);
    if (!shape || shape->_fixtures.empty() || !shape->_body) return nullptr;
    // The b2Body pointers are compared because a body that left and came back has a new one, while
    // its old fixtures still name the same shape.
    return shape->_body->_b2Body == fixture->GetBody() ? shape : nullptr;
}

// Box2D's callbacks, handed to the world.
class ContactBridge : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactBridge(PhysicsWorld* world) : _world(world) {}

    // Installing this filter replaces Box2D's own category and mask test, so the shapes' rules
    // alone decide. Pairs with a dead fixture make no contact.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        PhysicsShape* shapeA = PhysicsWorld::liveShape(a);
        PhysicsShape* shapeB = PhysicsWorld::liveShape(b);
        return shapeA && shapeB && _world->shouldCollide(shapeA, shapeB);
    }
    void BeginContact(b2Contact* contact) override { _world->beginContact(contact); }
    void EndContact(b2Contact* contact) override { _world->endContact(contact); }
    void PreSolve(b2Contact* contact, const b2Manifold*) override { _world->preSolve(contact); }
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
        _world->postSolve(contact, impulse);
    }

private:
    PhysicsWorld* _world;
};

PhysicsWorld::PhysicsWorld(Scene* scene)
    : _scene(scene), _b2World(new b2World(toMetres(DEFAULT_GRAVITY))), _bridge(new ContactBridge(this)) {
    _b2World->SetContactListener(_bridge.get());
    _b2World->SetContactFilter(_bridge.get());
}

PhysicsWorld::~PhysicsWorld() {
    releaseListeners();
    // The PhysicsContact objects belong to this map, not to Box2D, and are deleted here.
    for (auto& entry : _contacts) delete entry.second;
    _contacts.clear();
    // Box2D frees its bodies and fixtures with the world; ours only let go.
    std::vector<PhysicsBody*> bodies;
    // The list is emptied and each body cut loose before the first release, since a release may
    // destroy a body and that body must no longer reach this world.
    bodies.swap(_bodies);
    for (PhysicsBody* body : bodies) {
        body->_world = nullptr;
        body->_b2Body = nullptr;
        body->_pending = 0;
        for (PhysicsShape* shape : body->_shapes) shape->_fixtures.clear();
    }
    for (PhysicsBody* body : bodies) body->release();
    // Every list holds its own reference to a body. One that is both a member and waiting is
    // released once for each entry.
    for (PhysicsBody* body : _newBodies) body->release();
    for (PhysicsBody* body : _dirtyBodies) body->release();
    for (DeadBody& dead : _deadBodies) {
        dead.owner->release();
        for (PhysicsShape* shape : dead.shapes) shape->release();
    }
    for (DeadFixtures& dead : _deadFixtures) dead.shape->release();
    _b2World.reset();
}

void PhysicsWorld::setGravity(const Vec2& gravity) {
    _gravity = gravity;
    _b2World->SetGravity(toMetres(gravity));
    // A body asleep at rest would not feel the new pull.
    for (PhysicsBody* body : _bodies)
        if (body->_b2Body && body->_type == PhysicsBody::Type::DYNAMIC) body->_b2Body->SetAwake(true);
}

void PhysicsWorld::setSpeed(float speed) {
    // Written as a negated comparison so that NaN is refused as well. Zero is accepted and pauses
    // the world, as step() then returns at once.
    if (!(speed >= 0.0f) || !std::isfinite(speed)) {
        log("PhysicsWorld::setSpeed: %g is not a speed; ignored", static_cast<double>(speed));
        return;
    }
    _speed = speed;
}

bool PhysicsWorld::isLocked() const { return _b2World->IsLocked(); }

// With duplicate tags the body added first wins.
PhysicsBody* PhysicsWorld::getBody(int tag) const {
    for (PhysicsBody* body : _bodies)
        if (body->getTag() == tag) return body;
    return nullptr;
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
    if (body && body->_world == this) body->removeFromWorld();
}

// ---- membership

void PhysicsWorld::addBody(PhysicsBody* body) {
    if (body->_world == this) return;
    // This reference belongs to _bodies and is given back by dropBody() or the destructor.
    body->retain();
    body->_world = this;
    _bodies.push_back(body);
    if (isLocked()) {
        // Box2D cannot create a body in mid-step. The queue takes a second reference, so the entry
        // stays valid even if the body is dropped again before finishStep() reads it.
        body->retain();
        _newBodies.push_back(body);
    } else {
        createB2Body(body);
    }
}

void PhysicsWorld::createB2Body(PhysicsBody* body) {
    Vec2 position;
    float angle = 0.0f;
    body->nodeWorldTransform(position, angle);
    b2BodyDef def;
    def.type = body->_type == PhysicsBody::Type::STATIC      ? b2_staticBody
               : body->_type == PhysicsBody::Type::KINEMATIC ? b2_kinematicBody
                                                             : b2_dynamicBody;
    def.position = toMetres(position + body->_positionOffset);
    def.angle = angle;
    def.linearVelocity = toMetres(body->_velocity);
    def.angularVelocity = body->_angularVelocity;
    def.fixedRotation = !body->_rotationEnabled;
    def.gravityScale = body->_gravityEnabled ? 1.0f : 0.0f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(body);
    body->_b2Body = _b2World->CreateBody(&def);
    // What was asked for before the body existed is in the definition, but for
    // shapes, mass and a waiting impulse.
    body->_pending = PhysicsBody::PENDING_FIXTURES | (body->_pending & PhysicsBody::PENDING_IMPULSE);
    // Builds the fixtures now, and applies an impulse asked for before the body existed.
    body->applyPending();
    body->noteSynced();
}

// Takes a body out of the world. During a step the b2Body outlives this call and is destroyed in
// finishStep(); otherwise it goes at once.
void PhysicsWorld::dropBody(PhysicsBody* body) {
    if (body->_world != this) return;
    _bodies.erase(std::find(_bodies.begin(), _bodies.end(), body));
    if (b2Body* b2 = body->_b2Body) {
        // Kept for when the body comes back.
        if (!(body->_pending & PhysicsBody::PENDING_VELOCITY)) body->_velocity = toPoints(b2->GetLinearVelocity());
        // A pending velocity was set after the one Box2D holds, so it must not be overwritten by
        // the older value.
        if (!(body->_pending & PhysicsBody::PENDING_ANGULAR_VELOCITY)) body->_angularVelocity = b2->GetAngularVelocity();
        // From here liveShape() rejects the old fixtures, so no events are raised for them in the
        // rest of the step.
        body->_b2Body = nullptr;
        for (PhysicsShape* shape : body->_shapes) shape->_fixtures.clear();
        if (isLocked()) {
            DeadBody dead{b2, body, {}};
            // The waiting b2Body and its fixtures still point at the owner and its shapes, which
            // therefore have to live until it is destroyed.
            body->retain();
            for (PhysicsShape* shape : body->_shapes) {
                shape->retain();
                dead.shapes.push_back(shape);
            }
            _deadBodies.push_back(std::move(dead));
        } else {
            _b2World->DestroyBody(b2);
        }
    }
    // Other changes are already in the body's fields and enter the next definition; an impulse has
    // no place there and is kept.
    body->_pending &= PhysicsBody::PENDING_IMPULSE;
    body->_world = nullptr;
    // Comes last, as it may destroy the body.
    body->release();
}

// Moves a shape's fixtures to the waiting list. The emptied list makes liveShape() ignore them,
// and the extra reference keeps their user pointer valid until finishStep() destroys them.
void PhysicsWorld::orphanFixture(PhysicsShape* shape) {
    shape->retain();
    DeadFixtures dead{{}, shape};
    dead.fixtures.swap(shape->_fixtures);
    _deadFixtures.push_back(std::move(dead));
}

// Each call adds one entry with one reference, and finishStep() releases them entry by entry.
void PhysicsWorld::markPending(PhysicsBody* body) {
    body->retain();
    _dirtyBodies.push_back(body);
}

// ---- stepping

void PhysicsWorld::step(float dt) {
    // Most scenes have a world and no body in it: nothing there could change.
    if (_bodies.empty() || !(dt > 0.0f) || !(_speed > 0.0f) || !std::isfinite(dt)) return;
    // Runs first, so node moves made since the last frame count in this one.
    followNodes();
    const float simulated = dt * _speed;
    // Enough sub-steps that none is longer than MAX_SUB_STEP, until the cap is reached. A time of
    // 2.5 times that length gives 3 steps of 0.83 each. The 1e-4 absorbs rounding: 2.00005 still
    // gives 2, not 3. Beyond 600 the count stays and the steps grow longer.
    const int subSteps = std::min(kMaxSubSteps, std::max(1, static_cast<int>(std::ceil(simulated / MAX_SUB_STEP - 1e-4f))));
    const float h = simulated / static_cast<float>(subSteps);
    for (int i = 0; i < subSteps; ++i) {
        // Box2D clears forces after each Step, so a lasting force has to be applied again for each
        // sub-step.
        applyForces();
        _b2World->Step(h, kVelocityIterations, kPositionIterations);
        applyVelocityLimits();
        finishStep();
    }
    placeNodes();
}

void PhysicsWorld::followNodes() {
    // Non-dynamic bodies also follow when an ancestor of their node moved.
    for (PhysicsBody* body : _bodies) {
        if (!body->_b2Body || body->_type == PhysicsBody::Type::DYNAMIC) continue;
        Vec2 position;
        float angle = 0.0f;
        if (!body->nodeWorldTransform(position, angle)) continue;
        const b2Vec2 target = toMetres(position + body->_positionOffset);
        const b2Vec2& now = body->_b2Body->GetPosition();
        // Small differences are ignored because converting to metres and back rounds, and a body
        // at rest would otherwise be placed anew on each frame.
        if (std::fabs(target.x - now.x) > kFollowSlack || std::fabs(target.y - now.y) > kFollowSlack ||
            std::fabs(angle - body->_b2Body->GetAngle()) > kFollowAngleSlack)
            body->placeFromNode();
    }
}

void PhysicsWorld::applyForces() {
    for (PhysicsBody* body : _bodies) {
        b2Body* b2 = body->_b2Body;
        // Skipping bodies without force also lets them sleep, since the calls below wake a body.
        if (!b2 || (body->_force == Vec2() && body->_forceMoment == 0.0f)) continue;
        const b2Vec2 force = toMetres(body->_force);
        b2->ApplyForceToCenter(force, true);
        // The force is meant to act at the body's origin, but Box2D applies it at the centre of
        // mass. The torque arm x force makes up the difference: with the centre 1 m to the right
        // of the origin, the arm is (-1, 0), and a force of (0, 10) adds -10.
        const b2Vec2 arm = b2->GetPosition() - b2->GetWorldCenter();
        // A moment holds points squared, so it is scaled to metres twice.
        b2->ApplyTorque(body->_forceMoment * physics::kMetresPerPoint * physics::kMetresPerPoint + b2Cross(arm, force),
                        true);
    }
}

void PhysicsWorld::applyVelocityLimits() {
    for (PhysicsBody* body : _bodies) {
        b2Body* b2 = body->_b2Body;
        // FLT_MAX stands for no limit.
        if (!b2 || body->_velocityLimit == FLT_MAX) continue;
        const b2Vec2 v = b2->GetLinearVelocity();
        const float limit = body->_velocityLimit * physics::kMetresPerPoint;
        const float speed = v.Length();
        // Shortens the velocity and keeps its direction: (3, 4) has speed 5, and a limit of 3
        // makes it (1.8, 2.4).
        if (speed > limit) b2->SetLinearVelocity((limit / speed) * v);
    }
}

// Carries out what had to wait for the step to end. Each list is swapped out before it is worked
// through, so entries added meanwhile go to a fresh list instead of changing the one being walked.
void PhysicsWorld::finishStep() {
    if (!_deadFixtures.empty()) {
        std::vector<DeadFixtures> dead;
        dead.swap(_deadFixtures);
        for (DeadFixtures& entry : dead) {
            // Fixtures go before bodies, because destroying a body frees its fixtures and would
            // leave these pointers dangling.
            for (b2Fixture* fixture : entry.fixtures) fixture->GetBody()->DestroyFixture(fixture);
            entry.shape->release();
        }
    }
    if (!_deadBodies.empty()) {
        std::vector<DeadBody> dead;
        dead.swap(_deadBodies);
        for (DeadBody& entry : dead) {
            // The shapes are released after this call, while the fixtures pointing at them are
            // already gone.
            _b2World->DestroyBody(entry.body);
            for (PhysicsShape* shape : entry.shapes) shape->release();
            entry.owner->release();
        }
    }
    if (!_newBodies.empty()) {
        std::vector<PhysicsBody*> added;
        added.swap(_newBodies);
        // A body may have been dropped again since it was queued, or dropped and added twice. The
        // checks skip the first case, and in the second create it just once. References are
        // released in a separate loop so that a repeated entry stays valid.
        for (PhysicsBody* body : added)
            if (body->_world == this && !body->_b2Body) createB2Body(body);
        for (PhysicsBody* body : added) body->release();
    }
    if (!_dirtyBodies.empty()) {
        std::vector<PhysicsBody*> dirty;
        dirty.swap(_dirtyBodies);
        for (PhysicsBody* body : dirty)
            if (body->_world == this && body->_b2Body) body->applyPending();
        for (PhysicsBody* body : dirty) body->release();
    }
    // The next sub-step takes a new list, and so notices listeners added by handlers.
    releaseListeners();
}

void PhysicsWorld::placeNodes() {
    // The parent's inverse transform is kept between bodies, since neighbours often share a
    // parent. A separate flag is needed because null is a valid parent.
    const Node* parent = nullptr;
    AffineTransform toParent;
    float parentAngle = 0.0f;
    bool parentKnown = false;
    for (PhysicsBody* body : _bodies) {
        b2Body* b2 = body->_b2Body;
        Node* node = body->_node;
        if (!b2 || !node || body->_type == PhysicsBody::Type::STATIC) continue;
        const b2Vec2& p = b2->GetPosition();
        const float angle = b2->GetAngle();
        // Exact comparison is right here: a body that is resting or asleep keeps the very same
        // numbers, and its node is left alone.
        if (p.x == body->_syncedX && p.y == body->_syncedY && angle == body->_syncedAngle) continue;
        if (!parentKnown || node->getParent() != parent) {
            parent = node->getParent();
            const AffineTransform toWorld = parent ? parent->getNodeToWorldTransform() : AffineTransform::identity();
            toParent = toWorld.inverse();
            parentAngle = std::atan2(toWorld.b, toWorld.a);
            parentKnown = true;
        }
        // Raised around both setters, so that code they reach can tell this move from one made on
        // the node itself.
        body->_placingNode = true;
        // Undoes the offset that createB2Body() added, then goes from world to parent space.
        node->setPosition(toParent.apply(toPoints(p) - body->_positionOffset));
        // Box2D angles are counter-clockwise radians and node rotation is clockwise degrees, hence
        // the reversed subtraction. Under an unrotated parent, an angle of pi / 2 becomes -90.
        if (angle != body->_syncedAngle) node->setRotation((parentAngle - angle) * physics::kDegreesPerRadian);
        body->_placingNode = false;
        body->_syncedX = p.x;
        body->_syncedY = p.y;
        body->_syncedAngle = angle;
        // Its children's bodies see a parent that has just moved.
        if (node->getChildrenCount() > 0) parentKnown = false;
    }
}

// ---- contacts

bool PhysicsWorld::shouldCollide(PhysicsShape* a, PhysicsShape* b) const {
    // Box2D must make a contact for pairs that want events even if they do not collide; preSolve()
    // then lets them pass through each other.
    return a->collidesWith(*b) || a->testsContactWith(*b);
}

// The listeners are looked up on first need and kept for the rest of the sub-step. They are
// retained because a handler may remove one while the list is being walked.
const std::vector<EventListener*>& PhysicsWorld::listeners() {
    if (!_listenersTaken) {
        _listenersTaken = true;
        _listeners = Director::getInstance()->getEventDispatcher()->getSceneGraphListeners(
            _scene, EventListener::Type::PHYSICS_CONTACT);
        for (EventListener* l : _listeners) l->retain();
    }
    return _listeners;
}

void PhysicsWorld::releaseListeners() {
    if (!_listenersTaken) return;
    _listenersTaken = false;
    std::vector<EventListener*> old;
    // The state is reset before the releases, so anything they set off finds no half-released
    // list.
    old.swap(_listeners);
    for (EventListener* l : old) l->release();
}

namespace {

// Calls `call(listener)` for each listener able to hear it, in priority order,
// until one stops the event. The handler is copied: it may replace itself.
template <class Handler, class Call>
void forEachHandler(const std::vector<EventListener*>& listeners, PhysicsContact& contact,
                    Handler EventListenerPhysicsContact::*member, Call call) {
    for (EventListener* l : listeners) {
        // Checked at each turn, as an earlier handler may have removed or disabled this listener.
        if (!l->isRegistered() || !l->isEnabled()) continue;
        auto* listener = static_cast<EventListenerPhysicsContact*>(l);
        if (!(listener->*member)) continue;
        const Handler handler = listener->*member;
        contact.setCurrentTarget(l->getAssociatedNode());
        call(handler);
        if (contact.isStopped()) break;
    }
}

// Whether any listener able to hear it has a handler for it.
template <class Handler>
bool anyHandler(const std::vector<EventListener*>& listeners, Handler EventListenerPhysicsContact::*member) {
    for (EventListener* l : listeners)
        if (l->isRegistered() && l->isEnabled() && static_cast<EventListenerPhysicsContact*>(l)->*member) return true;
    return false;
}

}  // namespace

void PhysicsWorld::beginContact(b2Contact* c) {
    // Only Box2D's own step raises events; a contact Box2D drops when we
    // change a body outside it goes quietly.
    if (!isLocked()) return;
    PhysicsShape* a = liveShape(c->GetFixtureA());
    PhysicsShape* b = liveShape(c->GetFixtureB());
    if (!a || !b || !a->testsContactWith(*b)) return;
    const std::vector<EventListener*>& ls = listeners();
    // No PhysicsContact is made without listeners, so one added later hears nothing about this
    // touch, not even its end.
    if (ls.empty()) return;
    auto* contact = new PhysicsContact(a, b, c);
    _contacts[c] = contact;
    contact->prepare(PhysicsContact::EventCode::BEGIN);
    // One false from a handler rejects the contact for as long as the shapes touch. Later handlers
    // still run unless the event is stopped.
    bool proceed = true;
    forEachHandler(ls, *contact, &EventListenerPhysicsContact::onContactBegin,
                   [&](const std::function<bool(PhysicsContact&)>& handler) {
                       if (!handler(*contact)) proceed = false;
                   });
    contact->_rejected = !proceed;
    // This count tells preSolve() whether it has rejected contacts to look for.
    if (!proceed) ++_rejectedContacts;
}

// Contacts that raised no begin event are not in the map and end silently.
void PhysicsWorld::endContact(b2Contact* c) {
    auto it = _contacts.find(c);
    if (it == _contacts.end()) return;
    PhysicsContact* contact = it->second;
    _contacts.erase(it);
    if (contact->_rejected) --_rejectedContacts;
    // The lock test comes first: outside a step the event is skipped, yet the entry is still
    // erased above and the object deleted below. Rejected contacts do get their separate event.
    if (isLocked() && liveShape(c->GetFixtureA()) && liveShape(c->GetFixtureB())) {
        contact->prepare(PhysicsContact::EventCode::SEPARATE);
        forEachHandler(listeners(), *contact, &EventListenerPhysicsContact::onContactSeparate,
                       [&](const std::function<void(PhysicsContact&)>& handler) { handler(*contact); });
    }
    delete contact;
}

void PhysicsWorld::preSolve(b2Contact* c) {
    PhysicsShape* a = liveShape(c->GetFixtureA());
    PhysicsShape* b = liveShape(c->GetFixtureB());
    // Pairs kept only for their events touch without colliding.
    if (!a || !b || !a->collidesWith(*b)) {
        // Box2D enables a contact again on each step, so the refusal has to be repeated every
        // time.
        c->SetEnabled(false);
        return;
    }
    // The solver asks for every contact on every step: most have nothing to do.
    if (_contacts.empty() ||
        (_rejectedContacts == 0 && !anyHandler(listeners(), &EventListenerPhysicsContact::onContactPreSolve)))
        return;
    auto it = _contacts.find(c);
    if (it == _contacts.end()) return;
    PhysicsContact* contact = it->second;
    // A rejection in the begin event lasts, so the pair is switched off without asking the
    // handlers again.
    if (contact->_rejected) {
        c->SetEnabled(false);
        return;
    }
    if (!a->testsContactWith(*b)) return;
    contact->prepare(PhysicsContact::EventCode::PRESOLVE);
    PhysicsContactPreSolve solve(c);
    bool proceed = true;
    forEachHandler(listeners(), *contact, &EventListenerPhysicsContact::onContactPreSolve,
                   [&](const std::function<bool(PhysicsContact&, PhysicsContactPreSolve&)>& handler) {
                       if (!handler(*contact, solve)) proceed = false;
                   });
    // Unlike a rejection at the start, this holds for the current step alone; the handlers are
    // asked again on the next.
    if (!proceed || solve._ignored) c->SetEnabled(false);
}

void PhysicsWorld::postSolve(b2Contact* c, const b2ContactImpulse* impulse) {
    // The cheap tests come first, as Box2D calls this for every solved contact.
    if (_contacts.empty() || !anyHandler(listeners(), &EventListenerPhysicsContact::onContactPostSolve)) return;
    auto it = _contacts.find(c);
    if (it == _contacts.end() || it->second->_rejected) return;
    PhysicsShape* a = liveShape(c->GetFixtureA());
    PhysicsShape* b = liveShape(c->GetFixtureB());
    if (!a || !b || !a->testsContactWith(*b)) return;
    PhysicsContact* contact = it->second;
    contact->prepare(PhysicsContact::EventCode::POSTSOLVE);
    // Const because the solver is done: handlers can read the result but not change it.
    const PhysicsContactPostSolve solve(c, impulse);
    forEachHandler(listeners(), *contact, &EventListenerPhysicsContact::onContactPostSolve,
                   [&](const std::function<void(PhysicsContact&, const PhysicsContactPostSolve&)>& handler) {
                       handler(*contact, solve);
                   });
}

}  // namespace engine

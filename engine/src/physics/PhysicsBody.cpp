/*
 * Keeps the wanted state of a body in points and hands it to a b2Body, which works in metres. A
 * setter stores its value and raises a PENDING flag through request(), which applies it at once,
 * marks the body with the world while that is locked, or just keeps the flag while there is no
 * b2Body. The getters for motion and place mirror this: a value still pending comes from the
 * stored copy or the node, otherwise from Box2D. Node callbacks bring the body into and out of the
 * scene's world and turn node moves into transform requests.
 */
#include "engine/PhysicsBody.h"

#include <cmath>

#include "PhysicsUnits.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PhysicsWorld.h"
#include "engine/Scene.h"

namespace engine {

using physics::toMetres;
using physics::toPoints;

namespace {

// Bits of _masksSet, which records the masks set on the body itself. addShape() copies just those
// to a new shape, so the others keep the shape's own values.
constexpr unsigned kCategoryBit = 1u << 0;
constexpr unsigned kCollisionBit = 1u << 1;
constexpr unsigned kContactTestBit = 1u << 2;
// A turning impulse is mass times points squared per second, so its length scale goes in twice,
// where a linear impulse needs it once.
constexpr float kMetresSquaredPerPointSquared = physics::kMetresPerPoint * physics::kMetresPerPoint;

b2BodyType toB2(PhysicsBody::Type type) {
    switch (type) {
        case PhysicsBody::Type::STATIC: return b2_staticBody;
        case PhysicsBody::Type::KINEMATIC: return b2_kinematicBody;
        default: return b2_dynamicBody;
    }
}

// Mass, centre and inertia (about the body origin) of the fixtures; with
// `unitDensity` as if every fixture had density 1.
b2MassData massOfFixtures(b2Body* body, bool unitDensity) {
    b2MassData total;
    total.mass = 0.0f;
    total.center.SetZero();
    total.I = 0.0f;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData m;
        f->GetShape()->ComputeMass(&m, unitDensity ? 1.0f : f->GetDensity());
        total.mass += m.mass;
        // Centres are summed weighted by mass and divided at the end: mass 1 at x = 0 and mass 3
        // at x = 4 give 12 / 4 = 3. Inertias simply add, since ComputeMass gives them all about
        // the same origin.
        total.center += m.mass * m.center;
        total.I += m.I;
    }
    // Edges have no mass at any density, so a body of edges alone ends here with zero mass and its
    // centre left at the origin.
    if (total.mass > 0.0f) total.center *= 1.0f / total.mass;
    return total;
}

}  // namespace

PhysicsBody::PhysicsBody() = default;

PhysicsBody::~PhysicsBody() {
    // The world retains what it simulates, so a body that dies has left it.
    for (PhysicsShape* shape : _shapes) {
        // A shape retained elsewhere can outlive the body, and its back pointer would then dangle.
        shape->_body = nullptr;
        shape->_fixtures.clear();
    }
}

PhysicsBody* PhysicsBody::create() { return createAutoreleased<PhysicsBody>(); }

// The shape factories return null for bad sizes or points. The caller still gets a body then, just
// one without a shape, and can add another later.
PhysicsBody* PhysicsBody::withShape(PhysicsShape* shape, Type type) {
    PhysicsBody* body = create();
    body->_type = type;
    if (shape) body->addShape(shape);
    return body;
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
    return withShape(PhysicsShape::createCircle(radius, material, offset), Type::DYNAMIC);
}

PhysicsBody* PhysicsBody::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    return withShape(PhysicsShape::createBox(size, material, offset), Type::DYNAMIC);
}

PhysicsBody* PhysicsBody::createPolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                        const Vec2& offset) {
    return withShape(PhysicsShape::createPolygon(points, material, offset), Type::DYNAMIC);
}

PhysicsBody* PhysicsBody::createEdgeSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& material) {
    return withShape(PhysicsShape::createEdgeSegment(a, b, material), Type::STATIC);
}

PhysicsBody* PhysicsBody::createEdgeBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    return withShape(PhysicsShape::createEdgeBox(size, material, offset), Type::STATIC);
}

PhysicsBody* PhysicsBody::createEdgeChain(const std::vector<Vec2>& points, bool closed,
                                          const PhysicsMaterial& material) {
    return withShape(PhysicsShape::createEdgeChain(points, closed, material), Type::STATIC);
}

// ---- shapes

void PhysicsBody::addShape(PhysicsShape* shape) {
    if (!shape) {
        log("PhysicsBody::addShape: no shape given");
        return;
    }
    // Adding a shape twice is harmless: it neither lists the shape again nor makes a second set of
    // fixtures.
    if (shape->_body == this) return;
    // A shape has one _body and one fixture list, so it cannot serve two bodies. It has to be
    // removed from the first before it is added here.
    if (shape->_body) {
        log("PhysicsBody::addShape: the shape belongs to another body; refused");
        return;
    }
    _shapes.pushBack(shape);
    shape->_body = this;
    if (_masksSet & kCategoryBit) shape->_category = _category;
    if (_masksSet & kCollisionBit) shape->_collision = _collision;
    if (_masksSet & kContactTestBit) shape->_contactTest = _contactTest;
    request(PENDING_FIXTURES);
}

// Detaches the shape from the b2Body first and from this body second. A shape that belongs
// elsewhere is ignored.
void PhysicsBody::removeShape(PhysicsShape* shape) {
    if (!shape || shape->_body != this) return;
    // Keeps the shape alive until it is fully unlinked, even if the list holds the last reference.
    shape->retain();
    if (!shape->_fixtures.empty()) {
        // Box2D cannot destroy fixtures during a step, so the world takes them over. This must
        // come before the clear below, while the shape still lists them.
        if (_world->isLocked()) {
            _world->orphanFixture(shape);
        } else {
            std::vector<b2Fixture*> fixtures;
            // DestroyFixture can report the end of a touching contact to the listener. By then the
            // shape's list is already empty, so it shows no half-destroyed fixtures, while _body
            // is still set and the contact can name its body.
            fixtures.swap(shape->_fixtures);
            for (b2Fixture* fixture : fixtures) _b2Body->DestroyFixture(fixture);
        }
        shape->_fixtures.clear();
    }
    shape->_body = nullptr;
    _shapes.eraseObject(shape);
    shape->release();
    // Destroying a fixture makes Box2D recompute the mass from the densities, so a mass given by
    // setMass() has to be put back.
    request(PENDING_MASS);
}

// Builds the Box2D fixtures of one shape and records them in it. CreateFixture clones the shape it
// is given, which is why the local shapes below may go out of scope. The world must not be locked,
// and applyPending() calls this just for shapes whose list is empty.
void PhysicsBody::createFixture(PhysicsShape* shape) {
    b2FixtureDef def;
    def.friction = shape->_material.friction;
    def.restitution = shape->_material.restitution;
    // Density is mass per square point and Box2D wants it per square metre, hence the ratio twice.
    // An area shrinks by the same factor, so the mass stays the same.
    def.density = shape->isEdge() ? 0.0f : shape->_material.density * PhysicsWorld::PTM_RATIO * PhysicsWorld::PTM_RATIO;
    // Leads from a fixture back to its shape.
    def.userData.pointer = reinterpret_cast<uintptr_t>(shape);
    const std::vector<Vec2>& points = shape->_points;
    switch (shape->_type) {
        case PhysicsShape::Type::CIRCLE: {
            b2CircleShape circle;
            circle.m_radius = shape->_radius * physics::kMetresPerPoint;
            circle.m_p = toMetres(points.front());
            def.shape = &circle;
            shape->_fixtures.push_back(_b2Body->CreateFixture(&def));
            break;
        }
        case PhysicsShape::Type::BOX: {
            // Box2D's own box: the same corner order and centre as a box made without us.
            b2PolygonShape box;
            // Corners 0 and 2 are opposite, lower left and upper right, so half their difference
            // is the half size: a 40 x 20 box gives (20, 10). This relies on the corner order set
            // in makeBox().
            const Vec2 half = (points[2] - points[0]) * 0.5f;
            box.SetAsBox(half.x * physics::kMetresPerPoint, half.y * physics::kMetresPerPoint,
                         toMetres(shape->_offset), 0.0f);
            def.shape = &box;
            shape->_fixtures.push_back(_b2Body->CreateFixture(&def));
            break;
        }
        case PhysicsShape::Type::POLYGON: {
            // The array cannot overflow, because createPolygon() refuses hulls with more corners
            // than this.
            b2Vec2 corners[b2_maxPolygonVertices];
            const int count = static_cast<int>(points.size());
            for (int i = 0; i < count; ++i) corners[i] = toMetres(points[static_cast<size_t>(i)]);
            b2PolygonShape polygon;
            polygon.Set(corners, count);
            def.shape = &polygon;
            shape->_fixtures.push_back(_b2Body->CreateFixture(&def));
            break;
        }
        default: {
            // Edges as two-sided segments: Box2D's chains collide from one side only.
            const size_t segments = shape->_closed ? points.size() : points.size() - 1;
            // A closed outline of 4 points gives 4 segments, the last from point 3 back to point 0
            // through the modulo; an open one gives 3.
            for (size_t i = 0; i < segments; ++i) {
                b2EdgeShape edge;
                edge.SetTwoSided(toMetres(points[i]), toMetres(points[(i + 1) % points.size()]));
                def.shape = &edge;
                shape->_fixtures.push_back(_b2Body->CreateFixture(&def));
            }
            break;
        }
    }
}

// ---- handing changes to Box2D

void PhysicsBody::request(unsigned pending) {
    // Flags already set mean the body was marked earlier, so several setters during one step mark
    // it once.
    const bool queued = _pending != 0;
    _pending |= pending;
    if (!_b2Body) return;  // all of it goes over when the body is made
    if (_world->isLocked()) {
        if (!queued) _world->markPending(this);
        return;
    }
    applyPending();
}

// Hands over what the flags name, in a fixed order whatever the order of the calls. Fixtures and
// type come before mass, because both reset it, and impulses come last, because they need the
// final mass and add to the velocity. With velocity 100 and impulse 50 both pending on a mass of
// 5, the body ends at 100 + 50 / 5 = 110.
void PhysicsBody::applyPending() {
    const unsigned pending = _pending;
    _pending = 0;
    if (!_b2Body) return;
    // Shapes that already have fixtures are skipped, so one flag can stand for several added
    // shapes without doubling the older ones.
    if (pending & PENDING_FIXTURES)
        for (PhysicsShape* shape : _shapes)
            if (shape->_fixtures.empty()) createFixture(shape);
    if (pending & PENDING_TYPE) _b2Body->SetType(toB2(_type));
    // Fixtures, type and fixed rotation all make Box2D recompute the mass.
    if (pending & (PENDING_FIXTURES | PENDING_TYPE | PENDING_MASS)) {
        // Must precede applyMass(): a change here resets the mass data and would wipe out a mass
        // set by hand.
        _b2Body->SetFixedRotation(!_rotationEnabled);
        applyMass();
    }
    if (pending & PENDING_GRAVITY) _b2Body->SetGravityScale(_gravityEnabled ? 1.0f : 0.0f);
    // Box2D wakes a body for new velocities and impulses, not for these.
    if ((pending & (PENDING_TYPE | PENDING_MASS | PENDING_GRAVITY)) && _type != Type::STATIC) _b2Body->SetAwake(true);
    if (pending & PENDING_FILTER) {
        // Existing contacts are checked against the masks again after a Refilter. Without it, a
        // pair already in contact would keep its old verdict.
        for (PhysicsShape* shape : _shapes)
            for (b2Fixture* fixture : shape->_fixtures) fixture->Refilter();
        if (_type != Type::STATIC) _b2Body->SetAwake(true);
    }
    if (pending & PENDING_TRANSFORM) placeFromNode();
    // Velocities follow the type change, since turning static zeroes them and a static body
    // ignores new ones.
    if (pending & PENDING_VELOCITY) _b2Body->SetLinearVelocity(toMetres(_velocity));
    if (pending & PENDING_ANGULAR_VELOCITY) _b2Body->SetAngularVelocity(_angularVelocity);
    if (pending & PENDING_IMPULSE) {
        _b2Body->ApplyLinearImpulseToCenter(toMetres(_impulse), true);
        _b2Body->ApplyAngularImpulse(_impulseMoment * kMetresSquaredPerPointSquared, true);
        // The totals are spent. Left in place, they would be applied again with the next impulse.
        _impulse = Vec2();
        _impulseMoment = 0.0f;
    }
}

// Gives a dynamic body the mass from setMass(), or lets Box2D derive it from the densities when
// none is set. It must run again after anything that makes Box2D recompute the mass.
void PhysicsBody::applyMass() {
    if (_type != Type::DYNAMIC) return;  // Box2D keeps non-dynamic bodies massless
    if (!(_mass > 0.0f)) {
        _b2Body->ResetMassData();
        return;
    }
    // The densities still say how the mass is spread; without any, as if even.
    b2MassData spread = massOfFixtures(_b2Body, false);
    if (!(spread.mass > 0.0f)) spread = massOfFixtures(_b2Body, true);
    b2MassData data;
    data.mass = _mass;
    data.center = spread.center;
    // Inertia grows in proportion to mass: fixtures of mass 4 and inertia 8 under a set mass of 10
    // give 8 * 10 / 4 = 20. Without any area it is 0.
    data.I = spread.mass > 0.0f ? spread.I * (_mass / spread.mass) : 0.0f;
    _b2Body->SetMassData(&data);
}

// ---- kind and mass

void PhysicsBody::setType(Type type) {
    if (type == _type) return;
    _type = type;
    request(PENDING_TYPE);
}

void PhysicsBody::setGravityEnable(bool enable) {
    _gravityEnabled = enable;
    request(PENDING_GRAVITY);
}

void PhysicsBody::setRotationEnable(bool enable) {
    _rotationEnabled = enable;
    // Fixed rotation shares the mass flag because changing it resets the mass, so applyPending()
    // handles the two together.
    request(PENDING_MASS);
}

// Zero means no mass of its own, and the densities decide. Negative, infinite and NaN values are
// logged and treated as zero.
void PhysicsBody::setMass(float mass) {
    if (!std::isfinite(mass) || mass < 0.0f) {
        log("PhysicsBody::setMass: %g is not a mass; the densities decide", static_cast<double>(mass));
        mass = 0.0f;
    }
    _mass = mass;
    request(PENDING_MASS);
}

float PhysicsBody::getMass() const {
    if (_mass > 0.0f) return _mass;
    float mass = 0.0f;
    // Works in points and needs no b2Body: a 10 x 20 box of density 2 weighs 400. Edges have no
    // area and add nothing, and overlapping shapes count in full.
    for (const PhysicsShape* shape : _shapes) mass += shape->getArea() * shape->getDensity();
    return mass;
}

// ---- motion

void PhysicsBody::setVelocity(const Vec2& velocity) {
    _velocity = velocity;
    request(PENDING_VELOCITY);
}

Vec2 PhysicsBody::getVelocity() const {
    // While the flag is up Box2D still holds the old velocity, so the caller gets back what was
    // just set.
    if (_b2Body && !(_pending & PENDING_VELOCITY)) return toPoints(_b2Body->GetLinearVelocity());
    return _velocity;
}

void PhysicsBody::setVelocityLimit(float limit) {
    // Written as a negated test so that NaN is refused too; infinity passes.
    if (!(limit >= 0.0f)) {
        log("PhysicsBody::setVelocityLimit: %g is not a speed; ignored", static_cast<double>(limit));
        return;
    }
    _velocityLimit = limit;
}

void PhysicsBody::setAngularVelocity(float radiansPerSecond) {
    _angularVelocity = radiansPerSecond;
    request(PENDING_ANGULAR_VELOCITY);
}

float PhysicsBody::getAngularVelocity() const {
    if (_b2Body && !(_pending & PENDING_ANGULAR_VELOCITY)) return _b2Body->GetAngularVelocity();
    return _angularVelocity;
}

void PhysicsBody::applyImpulse(const Vec2& impulse, const Vec2& offset) {
    // Turning is about the centre of mass; before simulation the origin stands in.
    Vec2 arm = offset;
    // The offset is measured from the body's position, so the arm is shifted to start at the
    // centre of mass. With the centre 10 points right of the position, offset (10, 0) gives a zero
    // arm and no spin, while offset (0, 0) with impulse (0, 5) gives a moment of -10 * 5 = -50.
    if (_b2Body) arm += toPoints(_b2Body->GetPosition() - _b2Body->GetWorldCenter());
    _impulse += impulse;
    _impulseMoment += physics::cross(arm, impulse);
    request(PENDING_IMPULSE);
}

// Forces add up until resetForces() and raise no flag. The moment is taken with the offset as
// given, without the shift to the centre of mass that applyImpulse() makes.
void PhysicsBody::applyForce(const Vec2& force, const Vec2& offset) {
    _force += force;
    _forceMoment += physics::cross(offset, force);
}

void PhysicsBody::resetForces() {
    _force = Vec2();
    _forceMoment = 0.0f;
}

// ---- masks

void PhysicsBody::setShapeMasks(int PhysicsShape::*mask, int bitmask, unsigned bit) {
    // Remembers that the body has a say in this mask, so that shapes added later receive it as
    // well. Present shapes are overwritten, even where they had a value of their own.
    _masksSet |= bit;
    for (PhysicsShape* shape : _shapes) shape->*mask = bitmask;
    request(PENDING_FILTER);
}

void PhysicsBody::setCategoryBitmask(int bitmask) {
    _category = bitmask;
    setShapeMasks(&PhysicsShape::_category, bitmask, kCategoryBit);
}

void PhysicsBody::setCollisionBitmask(int bitmask) {
    _collision = bitmask;
    setShapeMasks(&PhysicsShape::_collision, bitmask, kCollisionBit);
}

void PhysicsBody::setContactTestBitmask(int bitmask) {
    _contactTest = bitmask;
    setShapeMasks(&PhysicsShape::_contactTest, bitmask, kContactTestBit);
}

// ---- place

void PhysicsBody::setPositionOffset(const Vec2& offset) {
    _positionOffset = offset;
    request(PENDING_TRANSFORM);
}

// Finds where the node is in the world, as a position in points and a counter-clockwise angle in
// radians. Without a node it returns false and leaves both outputs untouched.
bool PhysicsBody::nodeWorldTransform(Vec2& position, float& angle) const {
    if (!_node) return false;
    const Node* parent = _node->getParent();
    const AffineTransform t = parent ? parent->getNodeToWorldTransform() : AffineTransform::identity();
    position = t.apply(_node->getPosition());
    // Node rotation is in clockwise degrees, hence the minus: a node turned by 90 under an
    // unturned parent gives -pi / 2. The parent's own turn is read from its matrix.
    angle = std::atan2(t.b, t.a) - _node->getRotation() * physics::kRadiansPerDegree;
    return true;
}

void PhysicsBody::placeFromNode() {
    Vec2 position;
    float angle = 0.0f;
    if (!_b2Body || !nodeWorldTransform(position, angle)) return;
    // The offset is added along the world axes and does not turn with the node.
    _b2Body->SetTransform(toMetres(position + _positionOffset), angle);
    if (_type != Type::STATIC) _b2Body->SetAwake(true);
    noteSynced();
}

void PhysicsBody::noteSynced() {
    // Read back from the body, so the record holds exactly what Box2D has, in metres and radians.
    const b2Vec2& p = _b2Body->GetPosition();
    _syncedX = p.x;
    _syncedY = p.y;
    _syncedAngle = _b2Body->GetAngle();
}

Vec2 PhysicsBody::getPosition() const {
    if (_b2Body && !(_pending & PENDING_TRANSFORM)) return toPoints(_b2Body->GetPosition());
    Vec2 position;
    float angle = 0.0f;
    if (nodeWorldTransform(position, angle)) return position + _positionOffset;
    return _positionOffset;
}

float PhysicsBody::getRotation() const {
    // Flips the sign back to the node's clockwise degrees: -pi / 2 in Box2D reads as 90.
    if (_b2Body && !(_pending & PENDING_TRANSFORM)) return -_b2Body->GetAngle() * physics::kDegreesPerRadian;
    Vec2 position;
    float angle = 0.0f;
    nodeWorldTransform(position, angle);
    return -angle * physics::kDegreesPerRadian;
}

// ---- world and node

void PhysicsBody::removeFromWorld() {
    if (_node) {
        retain();  // the node may hold the last reference
        _node->setPhysicsBody(nullptr);
        release();
    } else if (_world) {
        // A body without a node has no owner to detach from, so it leaves the world directly.
        _world->dropBody(this);
    }
}

// Called with the new node, or with null when the body is taken off. Taking it off also drops it
// from its world.
void PhysicsBody::setNode(Node* node) {
    if (node == _node) return;
    if (node && _node) {
        log("PhysicsBody::setNode: the body leaves its node for another");
        _node->setPhysicsBody(nullptr);  // comes back here with null
    }
    if (!node && _world) _world->dropBody(this);
    _node = node;
}

void PhysicsBody::onNodeEnter() {
    if (!_node) return;
    Scene* scene = _node->getScene();
    PhysicsWorld* world = scene ? scene->getPhysicsWorld() : nullptr;
    // Already in the right world, so the b2Body and its motion are kept.
    if (world == _world) return;
    if (_world) _world->dropBody(this);
    if (world) world->addBody(this);
}

void PhysicsBody::onNodeExit() {
    if (_world) _world->dropBody(this);
}

void PhysicsBody::onNodeTransformChanged() {
    // Moves made while _placingNode is set must not come back as a SetTransform. Without a b2Body
    // no flag is needed, because getPosition() then reads the node itself.
    if (_placingNode || !_b2Body) return;
    request(PENDING_TRANSFORM);
}

}  // namespace engine

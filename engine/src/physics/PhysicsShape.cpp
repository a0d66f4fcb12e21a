/*
 * Checks and builds collision shapes, in points, before Box2D sees them. Each factory refuses
 * unusable input with a log line and null, so PhysicsBody::createFixture() can rely on the corner
 * order, corner count and spacing found here. Offsets are already added into the stored points.
 * Later material changes are written to live fixtures directly, while mass and filter updates go
 * through the owning body's request(), which can wait out a step.
 */
#include "engine/PhysicsShape.h"

#include <algorithm>
#include <cmath>

#include "PhysicsUnits.h"
#include "engine/Log.h"
#include "engine/PhysicsBody.h"

namespace engine {

namespace {

// Shorter sides and spacings than this fall below Box2D's tolerances.
constexpr float kMinLength = 0.5f;
// Catches slivers whose corners are far enough apart: (0, 0), (10, 0), (5, 0.04) passes the
// spacing test, but its area is just 0.2.
constexpr float kMinArea = 0.25f;

bool finite(const Vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Counter-clockwise convex hull without repeated or collinear points.
std::vector<Vec2> convexHull(std::vector<Vec2> points) {
    // Sorted from left to right, the points are walked once for the lower side and once back for
    // the upper one. A corner that does not turn left is dropped, so (0, 0), (2, 0), (4, 0), (4,
    // 4), (0, 4) loses (2, 0).
    std::sort(points.begin(), points.end(),
              [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Too few for a hull; createPolygon() refuses the result by its size.
    if (points.size() < 3) return points;
    std::vector<Vec2> hull(2 * points.size());
    size_t k = 0;
    auto turn = [](const Vec2& o, const Vec2& a, const Vec2& b) { return physics::cross(a - o, b - o); };
    for (const Vec2& p : points) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // Stops the way back from removing corners of the finished lower side.
    const size_t lower = k + 1;
    for (size_t i = points.size() - 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The way back ends on the starting point, which is already first in the hull, so the repeat
    // is cut off.
    hull.resize(k - 1);
    return hull;
}

float polygonArea(const std::vector<Vec2>& points) {
    float twice = 0.0f;
    // Shoelace sum: a 4 x 4 square at the origin gives 32, halved to 16. The absolute value makes
    // the winding irrelevant.
    for (size_t i = 0; i < points.size(); ++i) twice += physics::cross(points[i], points[(i + 1) % points.size()]);
    return std::fabs(twice) * 0.5f;
}

bool spacedApart(const std::vector<Vec2>& points, bool closed) {
    for (size_t i = 0; i + 1 < points.size(); ++i)
        if (points[i].distance(points[i + 1]) < kMinLength) return false;
    // The gap from last to first counts just for closed outlines. A closed chain that repeats its
    // first point at the end is therefore refused.
    return !closed || points.back().distance(points.front()) >= kMinLength;
}

}  // namespace

PhysicsShape::PhysicsShape() = default;

PhysicsShape::~PhysicsShape() = default;

PhysicsShape* PhysicsShape::make(Type type, const PhysicsMaterial& material, const Vec2& offset) {
    PhysicsShape* shape = createAutoreleased<PhysicsShape>();
    shape->_type = type;
    shape->_material = material;
    shape->_offset = offset;
    // Corrects a bad density from the start. The new shape has no fixtures yet, so nothing else
    // happens.
    shape->materialChanged();
    return shape;
}

PhysicsShape* PhysicsShape::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
    // The negated test also refuses NaN.
    if (!(radius > 0.0f) || !std::isfinite(radius) || !finite(offset)) {
        log("PhysicsShape::createCircle: radius %g is not a positive size; no shape", static_cast<double>(radius));
        return nullptr;
    }
    PhysicsShape* shape = make(Type::CIRCLE, material, offset);
    shape->_radius = radius;
    shape->_points = {offset};
    return shape;
}

PhysicsShape* PhysicsShape::makeBox(Type type, const char* who, const Size& size, const PhysicsMaterial& material,
                                    const Vec2& offset) {
    const bool sized = std::isfinite(size.width) && std::isfinite(size.height) && size.width >= kMinLength &&
                       size.height >= kMinLength;
    if (!sized || !finite(offset)) {
        log("PhysicsShape::%s: size %g x %g is too small; no shape", who, static_cast<double>(size.width),
            static_cast<double>(size.height));
        return nullptr;
    }
    PhysicsShape* shape = make(type, material, offset);
    const float hw = size.width * 0.5f, hh = size.height * 0.5f;
    // Counter-clockwise from the lower left; createFixture() takes the half size from corners 0
    // and 2. Size 40 x 20 at offset (5, 0) gives (-15, -10), (25, -10), (25, 10), (-15, 10).
    shape->_points = {offset + Vec2(-hw, -hh), offset + Vec2(hw, -hh), offset + Vec2(hw, hh), offset + Vec2(-hw, hh)};
    // Makes createFixture() add the fourth side for an edge box.
    shape->_closed = type == Type::EDGE_BOX;
    return shape;
}

PhysicsShape* PhysicsShape::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    return makeBox(Type::BOX, "createBox", size, material, offset);
}

PhysicsShape* PhysicsShape::createPolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                          const Vec2& offset) {
    // Non-finite points are left out before the hull, since NaN would break the sort. The size
    // comparison below then refuses the whole outline rather than build it from the rest.
    std::vector<Vec2> moved;
    for (const Vec2& p : points)
        if (finite(p)) moved.push_back(p + offset);
    std::vector<Vec2> hull = convexHull(moved);
    if (moved.size() != points.size() || hull.size() < 3 || !spacedApart(hull, true) || polygonArea(hull) < kMinArea) {
        log("PhysicsShape::createPolygon: %zu points make no polygon; no shape", points.size());
        return nullptr;
    }
    // The limit applies to the hull, so an outline with more points passes if enough of them lie
    // inside or along a side.
    if (hull.size() > static_cast<size_t>(b2_maxPolygonVertices)) {
        log("PhysicsShape::createPolygon: %zu corners, at most %d; no shape", hull.size(), b2_maxPolygonVertices);
        return nullptr;
    }
    if (hull.size() != points.size()) log("PhysicsShape::createPolygon: the outline is not convex; its hull is used");
    PhysicsShape* shape = make(Type::POLYGON, material, offset);
    shape->_points = hull;
    return shape;
}

PhysicsShape* PhysicsShape::createEdgeSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& material) {
    if (!finite(a) || !finite(b) || a.distance(b) < kMinLength) {
        log("PhysicsShape::createEdgeSegment: the ends are too close; no shape");
        return nullptr;
    }
    PhysicsShape* shape = make(Type::EDGE_SEGMENT, material, Vec2());
    shape->_points = {a, b};
    return shape;
}

PhysicsShape* PhysicsShape::createEdgeBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    return makeBox(Type::EDGE_BOX, "createEdgeBox", size, material, offset);
}

PhysicsShape* PhysicsShape::createEdgeChain(const std::vector<Vec2>& points, bool closed,
                                            const PhysicsMaterial& material) {
    const size_t needed = closed ? 3 : 2;
    const bool allFinite = std::all_of(points.begin(), points.end(), finite);
    if (points.size() < needed || !allFinite || !spacedApart(points, closed)) {
        log("PhysicsShape::createEdgeChain: %zu points make no chain; no shape", points.size());
        return nullptr;
    }
    PhysicsShape* shape = make(Type::EDGE_CHAIN, material, Vec2());
    shape->_points = points;
    shape->_closed = closed;
    return shape;
}

// In square points. Edges enclose nothing as far as mass goes, so even a closed chain gives 0.
float PhysicsShape::getArea() const {
    switch (_type) {
        case Type::CIRCLE: return physics::kPi * _radius * _radius;
        case Type::BOX:
        case Type::POLYGON: return polygonArea(_points);
        default: return 0.0f;
    }
}

void PhysicsShape::setMaterial(const PhysicsMaterial& material) {
    _material = material;
    materialChanged();
}

void PhysicsShape::setDensity(float density) {
    _material.density = density;
    materialChanged();
}

void PhysicsShape::setRestitution(float restitution) {
    _material.restitution = restitution;
    materialChanged();
}

void PhysicsShape::setFriction(float friction) {
    _material.friction = friction;
    materialChanged();
}

void PhysicsShape::materialChanged() {
    // A NaN is not below zero, so it needs the second test.
    if (_material.density < 0.0f || !std::isfinite(_material.density)) {
        log("PhysicsShape: density %g is not usable; 0 is used", static_cast<double>(_material.density));
        _material.density = 0.0f;
    }
    // Without fixtures the stored material is enough: createFixture() reads it later.
    if (_fixtures.empty()) return;
    // Plain fields: safe inside a step. Contacts made already keep their mix.
    for (b2Fixture* fixture : _fixtures) {
        fixture->SetFriction(_material.friction);
        fixture->SetRestitution(_material.restitution);
        fixture->SetDensity(isEdge() ? 0.0f : _material.density * PhysicsWorld::PTM_RATIO * PhysicsWorld::PTM_RATIO);
    }
    // SetDensity leaves the body's mass as it was, so the body has to recompute it.
    if (_body) _body->request(PhysicsBody::PENDING_MASS);
}

void PhysicsShape::setCategoryBitmask(int bitmask) {
    _category = bitmask;
    masksChanged();
}

void PhysicsShape::setCollisionBitmask(int bitmask) {
    _collision = bitmask;
    masksChanged();
}

void PhysicsShape::setContactTestBitmask(int bitmask) {
    _contactTest = bitmask;
    masksChanged();
}

void PhysicsShape::masksChanged() {
    // A shape without a body just keeps its masks. On joining one, they are replaced by whichever
    // masks were set on that body.
    if (_body) _body->request(PhysicsBody::PENDING_FILTER);
}

}  // namespace engine

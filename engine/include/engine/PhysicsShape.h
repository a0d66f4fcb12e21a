#pragma once
// One piece of a body's outline, in points, relative to the body's origin.
// Solid shapes (circle, box, polygon) have area and mass; edges (segment, box
// outline, chain) are thin and meant for static walls and floors.
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

class b2Fixture;

namespace engine {

class PhysicsBody;

struct PhysicsMaterial {
    // Mass per square point.
    float density = 1.0f;
    float restitution = 0.0f;
    float friction = 0.5f;

    constexpr PhysicsMaterial() = default;
    constexpr PhysicsMaterial(float d, float r, float f) : density(d), restitution(r), friction(f) {}
};

class PhysicsShape : public Ref {
public:
    enum class Type { CIRCLE, BOX, POLYGON, EDGE_SEGMENT, EDGE_BOX, EDGE_CHAIN };

    // Null (logged) for a shape with no extent: radius or size not positive,
    // too few or too many points.
    static PhysicsShape* createCircle(float radius, const PhysicsMaterial& material = PhysicsMaterial(),
                                      const Vec2& offset = Vec2());
    static PhysicsShape* createBox(const Size& size, const PhysicsMaterial& material = PhysicsMaterial(),
                                   const Vec2& offset = Vec2());
    // Convex, 3 to 8 points; a concave outline is replaced by its hull (logged).
    static PhysicsShape* createPolygon(const std::vector<Vec2>& points,
                                       const PhysicsMaterial& material = PhysicsMaterial(),
                                       const Vec2& offset = Vec2());
    static PhysicsShape* createEdgeSegment(const Vec2& a, const Vec2& b,
                                           const PhysicsMaterial& material = PhysicsMaterial());
    // The four sides of a box centred on the origin (plus offset): a container.
    static PhysicsShape* createEdgeBox(const Size& size, const PhysicsMaterial& material = PhysicsMaterial(),
                                       const Vec2& offset = Vec2());
    // A run of segments through the points; `closed` joins the last to the first.
    static PhysicsShape* createEdgeChain(const std::vector<Vec2>& points, bool closed,
                                         const PhysicsMaterial& material = PhysicsMaterial());

    PhysicsShape();
    ~PhysicsShape() override;
    bool init() { return true; }

    Type getType() const { return _type; }
    bool isEdge() const { return _type >= Type::EDGE_SEGMENT; }
    // Null until added to a body.
    PhysicsBody* getBody() const { return _body; }
    // Circle: radius; others 0.
    float getRadius() const { return _radius; }
    // Outline points relative to the body (circle: its centre).
    const std::vector<Vec2>& getPoints() const { return _points; }
    Vec2 getOffset() const { return _offset; }
    // Square points; 0 for edges.
    float getArea() const;

    const PhysicsMaterial& getMaterial() const { return _material; }
    void setMaterial(const PhysicsMaterial& material);
    float getDensity() const { return _material.density; }
    void setDensity(float density);
    void setRestitution(float restitution);
    void setFriction(float friction);

    // Two shapes collide when each one's category meets the other's collision
    // mask; they raise contact events when either one's category meets the
    // other's contact-test mask. Defaults: every category, collide with all,
    // test none. Changes made during a world step take effect when it ends.
    void setCategoryBitmask(int bitmask);
    int getCategoryBitmask() const { return _category; }
    void setCollisionBitmask(int bitmask);
    int getCollisionBitmask() const { return _collision; }
    void setContactTestBitmask(int bitmask);
    int getContactTestBitmask() const { return _contactTest; }

    bool collidesWith(const PhysicsShape& other) const {
        return (_category & other._collision) != 0 && (other._category & _collision) != 0;
    }
    bool testsContactWith(const PhysicsShape& other) const {
        return (_category & other._contactTest) != 0 || (other._category & _contactTest) != 0;
    }

    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;

    static PhysicsShape* make(Type type, const PhysicsMaterial& material, const Vec2& offset);
    static PhysicsShape* makeBox(Type type, const char* who, const Size& size, const PhysicsMaterial& material,
                                 const Vec2& offset);
    void masksChanged();
    void materialChanged();

    Type _type = Type::CIRCLE;
    PhysicsMaterial _material;
    Vec2 _offset;
    float _radius = 0.0f;
    std::vector<Vec2> _points;
    bool _closed = false;

    int _category = ~0;
    int _collision = ~0;
    int _contactTest = 0;
    int _tag = 0;

    PhysicsBody* _body = nullptr;  // not retained: the body holds us
    // While the body is simulated: one per segment for edges (two-sided), else one.
    std::vector<b2Fixture*> _fixtures;
};

}  // namespace engine

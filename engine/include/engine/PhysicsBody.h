#pragma once
// A rigid body given to a node. Units are the design resolution's: points,
// seconds, degrees clockwise for rotations (as nodes use), radians per second
// counter-clockwise for angular velocity.
//
// The body sits at the node's position (the anchor point, in world space) plus
// the position offset. It is simulated while its node is in the running tree of
// a scene made with physics; before that it keeps what it is told and waits.
// After each world step a moving body places its node; when code moves the node
// (or, for a non-dynamic body, any ancestor) the body is moved to it.
#include <cfloat>
#include <string>
#include <vector>

#include "engine/PhysicsShape.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "engine/Vector.h"

class b2Body;

namespace engine {

class Node;
class PhysicsWorld;

class PhysicsBody : public Ref {
public:
    // Kinematic bodies move only by velocity or by their node; neither they nor
    // static bodies meet each other (only a dynamic body meets anything).
    enum class Type { STATIC, KINEMATIC, DYNAMIC };

    // Dynamic, no shapes.
    static PhysicsBody* create();
    // Dynamic bodies of one shape. Bad geometry is logged and leaves the body
    // without a shape, never null.
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = PhysicsMaterial(),
                                     const Vec2& offset = Vec2());
    static PhysicsBody* createBox(const Size& size, const PhysicsMaterial& material = PhysicsMaterial(),
                                  const Vec2& offset = Vec2());
    static PhysicsBody* createPolygon(const std::vector<Vec2>& points,
                                      const PhysicsMaterial& material = PhysicsMaterial(),
                                      const Vec2& offset = Vec2());
    // Static bodies of one edge shape.
    static PhysicsBody* createEdgeSegment(const Vec2& a, const Vec2& b,
                                          const PhysicsMaterial& material = PhysicsMaterial());
    static PhysicsBody* createEdgeBox(const Size& size, const PhysicsMaterial& material = PhysicsMaterial(),
                                      const Vec2& offset = Vec2());
    static PhysicsBody* createEdgeChain(const std::vector<Vec2>& points, bool closed,
                                        const PhysicsMaterial& material = PhysicsMaterial());

    PhysicsBody();
    ~PhysicsBody() override;
    bool init() { return true; }

    // --- shapes. A shape belongs to one body; the body's masks set since
    // creation are given to shapes added later.
    void addShape(PhysicsShape* shape);
    void removeShape(PhysicsShape* shape);
    const Vector<PhysicsShape*>& getShapes() const { return _shapes; }
    PhysicsShape* getFirstShape() const { return _shapes.empty() ? nullptr : _shapes.front(); }

    // --- kind
    void setType(Type type);
    Type getType() const { return _type; }
    // False makes the body kinematic: code and velocity move it, forces do not.
    void setDynamic(bool dynamic) { setType(dynamic ? Type::DYNAMIC : Type::KINEMATIC); }
    bool isDynamic() const { return _type == Type::DYNAMIC; }
    void setGravityEnable(bool enable);
    bool isGravityEnabled() const { return _gravityEnabled; }
    // Off: the body never turns (the node keeps its rotation).
    void setRotationEnable(bool enable);
    bool isRotationEnabled() const { return _rotationEnabled; }

    // --- mass. Set directly it wins over the shapes' densities (which keep
    // deciding how the mass is spread). Not positive: back to the densities.
    void setMass(float mass);
    float getMass() const;

    // --- motion (points per second)
    void setVelocity(const Vec2& velocity);
    Vec2 getVelocity() const;
    // The speed the body never exceeds after a world step; FLT_MAX for none.
    void setVelocityLimit(float limit);
    float getVelocityLimit() const { return _velocityLimit; }
    void setAngularVelocity(float radiansPerSecond);
    float getAngularVelocity() const;
    // At the body's origin plus `offset` (world orientation).
    void applyImpulse(const Vec2& impulse, const Vec2& offset = Vec2());
    // A force that keeps acting in every step until resetForces().
    void applyForce(const Vec2& force, const Vec2& offset = Vec2());
    void resetForces();

    // --- masks of every shape (see PhysicsShape). Getters read the body's own
    // value, the one its shapes were last given.
    void setCategoryBitmask(int bitmask);
    int getCategoryBitmask() const { return _category; }
    void setCollisionBitmask(int bitmask);
    int getCollisionBitmask() const { return _collision; }
    void setContactTestBitmask(int bitmask);
    int getContactTestBitmask() const { return _contactTest; }

    // --- place
    void setPositionOffset(const Vec2& offset);
    const Vec2& getPositionOffset() const { return _positionOffset; }
    // World space. Before the body is simulated: where its node puts it.
    Vec2 getPosition() const;
    // World rotation in degrees clockwise.
    float getRotation() const;

    // --- identity
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }

    Node* getNode() const { return _node; }
    // The world simulating the body, or null.
    PhysicsWorld* getWorld() const { return _world; }
    // Leaves the world and its node (which then has no body).
    void removeFromWorld();

    // --- the scene graph's calls (Node keeps and tells the body)
    void setNode(Node* node);
    virtual void onNodeEnter();
    virtual void onNodeExit();
    virtual void onNodeTransformChanged();

private:
    friend class PhysicsWorld;
    friend class PhysicsShape;

    // What is to be handed to Box2D: at once, or when the step ends when asked
    // for while Box2D steps (it refuses most changes then).
    enum Pending : unsigned {
        PENDING_FIXTURES = 1u << 0,
        PENDING_TYPE = 1u << 1,
        PENDING_MASS = 1u << 2,  // and fixed rotation
        PENDING_GRAVITY = 1u << 3,
        PENDING_FILTER = 1u << 4,
        PENDING_TRANSFORM = 1u << 5,
        PENDING_VELOCITY = 1u << 6,
        PENDING_ANGULAR_VELOCITY = 1u << 7,
        PENDING_IMPULSE = 1u << 8,
    };

    static PhysicsBody* withShape(PhysicsShape* shape, Type type);
    void request(unsigned pending);
    void applyPending();
    void applyMass();
    void createFixture(PhysicsShape* shape);
    void placeFromNode();
    bool nodeWorldTransform(Vec2& position, float& angle) const;
    void noteSynced();
    void setShapeMasks(int PhysicsShape::*mask, int bitmask, unsigned bit);

    Vector<PhysicsShape*> _shapes;
    Type _type = Type::DYNAMIC;
    bool _gravityEnabled = true;
    bool _rotationEnabled = true;
    float _mass = 0.0f;  // 0: from the densities
    float _velocityLimit = FLT_MAX;
    // Continuous: the sum, and its turning moment about the body's origin.
    Vec2 _force;
    float _forceMoment = 0.0f;

    // Box2D's when simulated; ours before and while a change waits.
    Vec2 _velocity;
    float _angularVelocity = 0.0f;
    Vec2 _impulse;
    float _impulseMoment = 0.0f;

    int _category = ~0;
    int _collision = ~0;
    int _contactTest = 0;
    unsigned _masksSet = 0;  // bits of the masks set on the body itself

    Vec2 _positionOffset;
    int _tag = 0;
    std::string _name;

    Node* _node = nullptr;  // not retained: the node holds us
    PhysicsWorld* _world = nullptr;
    b2Body* _b2Body = nullptr;
    unsigned _pending = 0;
    bool _placingNode = false;  // the world is moving our node: do not follow it back
    // The Box2D transform our node was last matched with.
    float _syncedX = 0.0f, _syncedY = 0.0f, _syncedAngle = 0.0f;
};

}  // namespace engine

#pragma once
// The physics world of a scene made with physics, stepped by the director while
// the scene runs. Simulated time is the frame's time times the speed, cut into
// equal sub-steps of at most 1/60 s: the same frames give the same motion.
// Inside, Box2D works in metres: PTM_RATIO points make one.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Types.h"

class b2Body;
class b2Contact;
class b2Fixture;
class b2World;
struct b2ContactImpulse;

namespace engine {

class ContactBridge;
class EventListener;
class PhysicsBody;
class PhysicsContact;
class PhysicsShape;
class Scene;

class PhysicsWorld {
public:
    static constexpr float PTM_RATIO = 32.0f;
    // Points per second squared.
    static constexpr Vec2 DEFAULT_GRAVITY{0.0f, -98.0f};
    static constexpr float MAX_SUB_STEP = 1.0f / 60.0f;

    explicit PhysicsWorld(Scene* scene);
    virtual ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void step(float dt);

    void setGravity(const Vec2& gravity);
    const Vec2& getGravity() const { return _gravity; }
    // Scales simulated time: 0.35 runs the world at about a third of real time.
    // Negative values are refused (logged).
    void setSpeed(float speed);
    float getSpeed() const { return _speed; }
    Scene* getScene() const { return _scene; }

    // Bodies simulated or about to be, in the order they entered.
    const std::vector<PhysicsBody*>& getAllBodies() const { return _bodies; }
    // The first with the tag, or null.
    PhysicsBody* getBody(int tag) const;
    // Takes the body out of the world and off its node.
    void removeBody(PhysicsBody* body);

    // True while Box2D steps (contact callbacks run then): changes wait.
    bool isLocked() const;

private:
    friend class PhysicsBody;
    friend class PhysicsShape;
    friend class ContactBridge;

    void addBody(PhysicsBody* body);
    void dropBody(PhysicsBody* body);
    void createB2Body(PhysicsBody* body);
    void destroyB2Body(PhysicsBody* body);
    void orphanFixture(PhysicsShape* shape);
    void markPending(PhysicsBody* body);
    void finishStep();
    void followNodes();
    void placeNodes();
    void applyForces();
    void applyVelocityLimits();

    // Contact plumbing (called by the Box2D listener).
    bool shouldCollide(PhysicsShape* a, PhysicsShape* b) const;
    void beginContact(b2Contact* contact);
    void endContact(b2Contact* contact);
    void preSolve(b2Contact* contact);
    void postSolve(b2Contact* contact, const b2ContactImpulse* impulse);
    static PhysicsShape* liveShape(b2Fixture* fixture);
    const std::vector<EventListener*>& listeners();
    void releaseListeners();

    Scene* _scene;
    Vec2 _gravity = DEFAULT_GRAVITY;
    float _speed = 1.0f;

    std::unique_ptr<b2World> _b2World;
    std::unique_ptr<ContactBridge> _bridge;

    std::vector<PhysicsBody*> _bodies;          // retained
    // Work left for the end of the Box2D step, each entry retained.
    std::vector<PhysicsBody*> _newBodies;       // entered while locked
    std::vector<PhysicsBody*> _dirtyBodies;     // changes asked for while locked
    struct DeadBody {
        b2Body* body;
        PhysicsBody* owner;
        std::vector<PhysicsShape*> shapes;      // their fixtures still point at them
    };
    std::vector<DeadBody> _deadBodies;
    struct DeadFixtures {
        std::vector<b2Fixture*> fixtures;
        PhysicsShape* shape;                    // retained until its fixtures are gone
    };
    std::vector<DeadFixtures> _deadFixtures;

    std::unordered_map<b2Contact*, PhysicsContact*> _contacts;  // owned; pairs that raise events
    int _rejectedContacts = 0;                  // of those, the ones a begin handler refused
    std::vector<EventListener*> _listeners;     // retained for one Box2D step
    bool _listenersTaken = false;
};

}  // namespace engine

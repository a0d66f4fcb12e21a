#pragma once
// The root of a tree the director runs. Window-sized; may own a physics world,
// which the director steps while the scene runs.
#include "engine/Node.h"

namespace engine {

class PhysicsWorld;

class Scene : public Node {
public:
    static Scene* create();
    static Scene* createWithPhysics();
    Scene();
    ~Scene() override;

    bool init() override;
    bool initWithPhysics();

    // Null for a scene made without physics.
    PhysicsWorld* getPhysicsWorld() const { return _physicsWorld; }

private:
    PhysicsWorld* _physicsWorld = nullptr;
};

}  // namespace engine

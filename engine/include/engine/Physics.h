#pragma once
// PLACEHOLDER until the Box2D-backed physics lands; it replaces this file and
// PhysicsPlaceholder.cpp. The scene graph calls only these:
//   Scene::initWithPhysics()      new PhysicsWorld(scene); Scene::~Scene() deletes it
//   Director::step()              PhysicsWorld::step(dt) for each running scene with a world
//   Node::setPhysicsBody()        PhysicsBody::setNode(node) (and setNode(nullptr) when replaced or the node dies)
//   Node::onEnter()/onExit()      PhysicsBody::onNodeEnter() / onNodeExit()
//   Node position/rotation/scale  PhysicsBody::onNodeTransformChanged()
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Node;
class Scene;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene* scene);
    virtual ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void step(float dt);

    void setGravity(const Vec2& gravity) { _gravity = gravity; }
    const Vec2& getGravity() const { return _gravity; }
    void setSpeed(float speed) { _speed = speed; }
    float getSpeed() const { return _speed; }
    Scene* getScene() const { return _scene; }

private:
    Scene* _scene;
    Vec2 _gravity{0.0f, -98.0f};
    float _speed = 1.0f;
};

class PhysicsBody : public Ref {
public:
    static PhysicsBody* create();
    bool init() { return true; }

    void setNode(Node* node) { _node = node; }
    Node* getNode() const { return _node; }

    virtual void onNodeEnter() {}
    virtual void onNodeExit() {}
    virtual void onNodeTransformChanged() {}

private:
    Node* _node = nullptr;
};

}  // namespace engine

// PLACEHOLDER: replaced with the Box2D-backed physics. See Physics.h.
#include "engine/Physics.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Scene* scene) : _scene(scene) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float) {}

PhysicsBody* PhysicsBody::create() { return createAutoreleased<PhysicsBody>(); }

}  // namespace engine

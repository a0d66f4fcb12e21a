#pragma once
// Physics on Box2D: worlds of scenes made with physics, bodies given to nodes,
// their shapes, and contact events. The scene graph's calls into it:
//   Scene::initWithPhysics()      new PhysicsWorld(scene); Scene::~Scene() deletes it
//   Director::step()              PhysicsWorld::step(dt) for each running scene with a world
//   Node::setPhysicsBody()        PhysicsBody::setNode(node) (and setNode(nullptr) when replaced or the node dies)
//   Node::onEnter()/onExit()      PhysicsBody::onNodeEnter() / onNodeExit()
//   Node position/rotation/scale  PhysicsBody::onNodeTransformChanged()
#include "engine/PhysicsBody.h"
#include "engine/PhysicsContact.h"
#include "engine/PhysicsShape.h"
#include "engine/PhysicsWorld.h"

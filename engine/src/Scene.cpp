#include "engine/Scene.h"

#include "engine/Director.h"
#include "engine/Physics.h"

namespace engine {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

Scene* Scene::createWithPhysics() {
    Scene* scene = new Scene();
    if (scene->initWithPhysics()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

Scene::Scene() = default;

Scene::~Scene() {
    // Children (and their bodies) go first, while the world they live in still exists.
    removeAllChildrenWithCleanup(true);
    delete _physicsWorld;
}

bool Scene::init() {
    if (!Node::init()) return false;
    // Placed by its corner like a layer, scaled about its centre.
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

bool Scene::initWithPhysics() {
    if (!init()) return false;
    if (!_physicsWorld) _physicsWorld = new PhysicsWorld(this);
    return true;
}

}  // namespace engine

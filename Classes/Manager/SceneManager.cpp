/*
 * Builds scenes and switches between them by fade or iris. Both ways go through scene(), which
 * looks up the content layer's factory by type, puts the layer in a new physics scene and records
 * the two. The record changes when a scene is built, not when it is shown, so during a fade
 * getCurrentScene already gives the incoming layer. Physics contacts travel from the scene's
 * listener through the manager to the running PlayScreen. A type's factory has to be registered
 * before scene() is called for it.
 */
#include "Manager/SceneManager.h"

#include <map>

#include "Common/PlayScreen.h"
#include "Common/RunAfter.h"
#include "Common/Scene.h"
#include "Manager/Animator.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/EventDispatcher.h"
#include "engine/Physics.h"
#include "engine/PhysicsContact.h"
#include "engine/Scene.h"

namespace {

SceneManager* s_instance = nullptr;

using ContentLayerFactory = SceneManager::ContentLayerFactory;

// Filled at start-up; a type missing here takes the unknown-type path.
std::map<int, ContentLayerFactory>& contentLayers() {
    static std::map<int, ContentLayerFactory> table;
    return table;
}

std::map<int, ContentLayerFactory>& testContentLayers() {
    static std::map<int, ContentLayerFactory> table;
    return table;
}

// Null takes the type out.
void setIn(std::map<int, ContentLayerFactory>& table, int type, ContentLayerFactory factory) {
    // Erasing on null keeps null factories out of the tables, so finding a key is enough to know
    // the type can be built.
    if (factory)
        table[type] = factory;
    else
        table.erase(type);
}

ContentLayerFactory contentLayerFor(int type) {
    // The test table is asked first, so an entry there hides the start-up one, and taking it out
    // brings that one back.
    auto test = testContentLayers().find(type);
    if (test != testContentLayers().end()) return test->second;
    auto found = contentLayers().find(type);
    return found == contentLayers().end() ? nullptr : found->second;
}

}  // namespace

SceneManager* SceneManager::getInstance() {
    if (!s_instance) s_instance = new SceneManager();
    return s_instance;
}

void SceneManager::setContentLayer(int type, ContentLayerFactory factory) { setIn(contentLayers(), type, factory); }

void SceneManager::setContentLayerForTests(int type, ContentLayerFactory factory) {
    setIn(testContentLayers(), type, factory);
}

void SceneManager::destroyInstanceForTests() {
    testContentLayers().clear();
    SceneManager* old = s_instance;
    // Cleared before the release, so getInstance cannot hand out the old manager while it is being
    // destroyed.
    s_instance = nullptr;
    PlayScreen::setCurrentScene(nullptr);
    if (old) old->release();
}

engine::Scene* SceneManager::scene(int type) {
    engine::Scene* physicsScene = engine::Scene::createWithPhysics();
    // Recorded before the factory runs, so a layer that calls setGravity while being built reaches
    // its own world. getCurrentScene still gives the previous layer until the factory has
    // returned.
    _physicsScene = physicsScene;

    Vantor::Scene* layer = nullptr;
    if (ContentLayerFactory factory = contentLayerFor(type)) {
        layer = factory();
    } else {
        ENGINE_ASSERT(false, UNKNOWN_SCENE);
    }
    if (layer) physicsScene->addChild(layer);

    _sceneType = type;
    _currentScene = layer;
    PlayScreen::setCurrentScene(layer);

    // The callbacks capture nothing and ask getInstance at each contact, so they hold no pointer
    // to a manager that may have been replaced.
    auto* contacts = engine::EventListenerPhysicsContact::create();
    contacts->onContactBegin = [](engine::PhysicsContact& contact) {
        return SceneManager::getInstance()->onContactBegin(contact);
    };
    contacts->onContactPostSolve = [](engine::PhysicsContact& contact, const engine::PhysicsContactPostSolve&) {
        SceneManager::getInstance()->onContactPostSolve(contact);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(contacts,
                                                                                                  physicsScene);
    return physicsScene;
}

void SceneManager::sceneWithFade(int type) { sceneWithFade(type, FADE_SECONDS, engine::Color3B::white()); }

void SceneManager::sceneWithFade(int type, float seconds) { sceneWithFade(type, seconds, engine::Color3B::white()); }

void SceneManager::sceneWithFade(int type, const engine::Color3B& color) { sceneWithFade(type, FADE_SECONDS, color); }

void SceneManager::sceneWithFade(int type, float seconds, const engine::Color3B& color) {
    engine::Director::getInstance()->replaceSceneWithFade(scene(type), seconds, color);
}

void SceneManager::sceneWithClipping(int type, float seconds) {
    // Captures by value because it normally runs after sceneWithClipping has returned. scene() has
    // to come before getCurrentScene here, so that the iris opens over the new layer and not the
    // old one.
    auto switchScene = [type, seconds] {
        SceneManager* manager = SceneManager::getInstance();
        engine::Director::getInstance()->replaceScene(manager->scene(type));
        Animator::getInstance()->clipping(true, false, seconds, manager->getCurrentScene());
    };
    engine::Node* current = getCurrentScene();
    if (!current) {
        // Nothing to close the iris over, and nothing to run the wait on.
        engine::log("SceneManager: no current scene for the iris; switching to scene %d at once", type);
        switchScene();
        return;
    }
    Animator::getInstance()->clipping(false, true, seconds, current);
    // The wait starts together with the closing, so the extra second is the covered time: with
    // seconds at 0.5 the iris is shut at 0.5 and the switch comes at 1.5.
    RunAfter::on(current, seconds + 1.0f, switchScene);
}

bool SceneManager::onContactBegin(engine::PhysicsContact& contact) {
    if (PlayScreen* screen = PlayScreen::running()) screen->onContactBegin(contact);
    return true;
}

bool SceneManager::onContactPostSolve(engine::PhysicsContact& contact) {
    if (PlayScreen* screen = PlayScreen::running()) screen->onContactSolve(contact);
    return true;
}

void SceneManager::setGravity(const engine::Vec2& gravity, float speed) {
    engine::Scene* physicsScene = getPhysicsScene();
    // This is the scene built last, which during a fade is the incoming one.
    engine::PhysicsWorld* world = physicsScene ? physicsScene->getPhysicsWorld() : nullptr;
    if (!world) {
        engine::log("SceneManager::setGravity: no physics scene");
        return;
    }
    world->setGravity(gravity);
    world->setSpeed(speed);
}

#pragma once
// Builds every scene (an engine scene with a physics world holding one content
// layer) and keeps the content layer of the one built last as the current scene:
// overlays are added to it and delayed steps run on it, so they die with it. The
// content layers come from a table the application fills at start-up, so the
// manager knows no scene.
#include "engine/Node.h"
#include "engine/Types.h"
#include "engine/WeakHandle.h"

namespace engine {
class PhysicsContact;
class Scene;
}
namespace Vantor {
class Scene;
}

class SceneManager : private engine::Node {
public:
    enum SceneType : int { TITLE = 0, GAME = 1, CLEAR = 2, CREDIT = 3, SPLASH = 4 };

    static constexpr float FADE_SECONDS = 2.0f;
    static constexpr const char* UNKNOWN_SCENE = "error::未定義のシーンです。";

    static SceneManager* getInstance();

    // A new physics scene of the type, not yet running. A type without a content
    // layer is reported and gives an empty physics scene with no current scene.
    engine::Scene* scene(int type);
    // Replaces the running scene through a fade (2 s through white by default).
    void sceneWithFade(int type);
    void sceneWithFade(int type, float seconds);
    void sceneWithFade(int type, const engine::Color3B& color);
    // The iris: closes over t, stays covered 1 s, switches, opens over t.
    void sceneWithClipping(int type, float seconds);

    int getSceneType() const { return _sceneType; }
    // The content layer of the scene built last; null when it had none or is gone.
    engine::Node* getCurrentScene() const { return _currentScene.get(); }
    // The physics scene built last, while it exists.
    engine::Scene* getPhysicsScene() const { return _physicsScene.get(); }

    void setGravity(const engine::Vec2& gravity, float speed);

    // The physics scene's contacts, passed to the running play screen, which hands
    // them to its top view. Both let the world go on with the contact (true).
    bool onContactBegin(engine::PhysicsContact& contact);
    bool onContactPostSolve(engine::PhysicsContact& contact);

    using ContentLayerFactory = Vantor::Scene* (*)();
    // `type` builds its content layer with `factory` from now on (null: none, the
    // unknown-type path). The table outlives the instance.
    static void setContentLayer(int type, ContentLayerFactory factory);
    // For tests only: `type` builds its content layer with `factory` (null takes the
    // table again) until the instance is destroyed.
    static void setContentLayerForTests(int type, ContentLayerFactory factory);
    // For tests only: the next getInstance() starts with no scene built.
    static void destroyInstanceForTests();

private:
    SceneManager() = default;
    ~SceneManager() override = default;
    void sceneWithFade(int type, float seconds, const engine::Color3B& color);

    engine::WeakHandle<engine::Scene> _physicsScene;
    int _sceneType = 0;
    engine::WeakHandle<engine::Node> _currentScene;
};

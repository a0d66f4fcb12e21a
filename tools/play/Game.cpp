#include "Game.h"

#include "engine/Application.h"
#include "engine/Node.h"

#if __has_include("Platform/GameApplication.h")
#define PLAY_HAS_GAME_APPLICATION 1
#include "Common/BaseLayer.h"
#include "Manager/SceneManager.h"
#include "Platform/GameApplication.h"
#endif

namespace play {

std::unique_ptr<engine::ApplicationDelegate> Game::createApplication() {
#ifdef PLAY_HAS_GAME_APPLICATION
    return std::make_unique<GameApplication>();
#else
    return nullptr;
#endif
}

int Game::sceneType() {
#ifdef PLAY_HAS_GAME_APPLICATION
    return SceneManager::getInstance()->getSceneType();
#else
    return -1;
#endif
}

engine::Node* Game::currentScene() {
#ifdef PLAY_HAS_GAME_APPLICATION
    return SceneManager::getInstance()->getCurrentScene();
#else
    return nullptr;
#endif
}

std::vector<engine::Node*> Game::openLayers() {
    std::vector<engine::Node*> layers;
#ifdef PLAY_HAS_GAME_APPLICATION
    // Overlays: the base layers on the current scene (message box, hint card, blockers...).
    if (engine::Node* current = currentScene())
        for (engine::Node* child : current->getChildren())
            if (dynamic_cast<BaseLayer*>(child) && child->isVisibleInTree()) layers.push_back(child);
    // Room views: the game scene's view stack joins here once the game scene keeps one.
#endif
    return layers;
}

}  // namespace play

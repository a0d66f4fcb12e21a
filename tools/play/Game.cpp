#include "Game.h"

#include "Common/BaseLayer.h"
#include "Manager/SceneManager.h"
#include "Platform/GameApplication.h"
#include "engine/Node.h"

namespace play {

std::unique_ptr<engine::ApplicationDelegate> Game::createApplication() { return std::make_unique<GameApplication>(); }

int Game::sceneType() { return SceneManager::getInstance()->getSceneType(); }

engine::Node* Game::currentScene() { return SceneManager::getInstance()->getCurrentScene(); }

std::vector<engine::Node*> Game::openLayers() {
    std::vector<engine::Node*> layers;
    // Overlays: the base layers on the current scene (message box, hint card, blockers...).
    if (engine::Node* current = currentScene())
        for (engine::Node* child : current->getChildren())
            if (dynamic_cast<BaseLayer*>(child) && child->isVisibleInTree()) layers.push_back(child);
    // Room views: the game scene's view stack joins here, top first, once the game scene keeps one.
    return layers;
}

}  // namespace play

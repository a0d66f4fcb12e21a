/*
 * Hands the managers the functions that build the concrete scenes and layers, so they need not
 * know those classes. fill() only registers functions; a view is created when a manager calls one.
 */
#include "Platform/ViewTable.h"

#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Scene/ClearScene.h"
#include "Scene/CreditScene.h"
#include "Scene/GameScene.h"
#include "Scene/HintViewLayer.h"
#include "Scene/MemoLayer.h"
#include "Scene/SplashScene.h"
#include "Scene/TitleScene.h"
#include "Scene/TutorialLayer.h"

namespace {

// Gives every layer class the same function type, returning the base pointer, so one table can
// hold them all: makeContentLayer<GameScene> runs GameScene::create() and returns it as a
// Vantor::Scene*.
template <class Layer>
Vantor::Scene* makeContentLayer() {
    return Layer::create();
}

}  // namespace

void ViewTable::fill() {
    SceneManager::setContentLayer(SceneManager::TITLE, &makeContentLayer<TitleScene>);
    SceneManager::setContentLayer(SceneManager::GAME, &makeContentLayer<GameScene>);
    SceneManager::setContentLayer(SceneManager::CLEAR, &makeContentLayer<ClearScene>);
    SceneManager::setContentLayer(SceneManager::CREDIT, &makeContentLayer<CreditScene>);
    SceneManager::setContentLayer(SceneManager::SPLASH, &makeContentLayer<SplashScene>);
    // The stated return type converts the layer pointer to the engine::Node* the factory returns.
    GameManager::setTutorialFactory([]() -> engine::Node* { return TutorialLayer::create(); });
    ProgressManager::setHintCardFactory([](Hint* hint) -> engine::Node* { return HintViewLayer::create(hint); });
    MemoManager::setPadOpener(&MemoLayer::openOn);
}

/*
 * Freezes input with invisible layers on the current scene, passes a few operations on to the
 * running play screen and picks the label font. Both kinds of blocker come from layBlocker(): one
 * is held in a weak handle and shared by the begin and end calls, the others belong to their own
 * timers. The scene is looked up at each call, and without one the request is dropped. The
 * tutorial needs setTutorialFactory() to have run first.
 */
#include "Manager/GameManager.h"

#include "Common/BaseLayer.h"
#include "Common/DeviceLanguage.h"
#include "Common/RunAfter.h"
#include "Common/SharedInstance.h"
#include "Manager/SceneManager.h"
#include "Common/PlayScreen.h"
#include "engine/Application.h"
#include "engine/Log.h"

namespace {

// Claims every touch, wherever it lands: a window taller than the picture (or the
// desktop's letterbox) sends touches outside any box the blocker could have.
class TouchBlocker : public BaseLayer {
public:
    static TouchBlocker* create(const engine::Color4B& color) {
        return engine::createAutoreleased<TouchBlocker>(color);
    }
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
};

// Kept outside the instance, so it can be set before the manager exists and outlives
// destroyInstanceForTests().
GameManager::TutorialFactory s_tutorialFactory = nullptr;

}  // namespace

void GameManager::setTutorialFactory(TutorialFactory factory) { s_tutorialFactory = factory; }

GameManager* GameManager::getInstance() { return SharedInstance<GameManager>::get(); }

void GameManager::destroyInstanceForTests() { SharedInstance<GameManager>::drop(); }

GameManager* GameManager::create() { return engine::createAutoreleased<GameManager>(); }

BaseLayer* GameManager::layBlocker(const engine::Color4B& color, const char* caller) {
    engine::Node* scene = SceneManager::getInstance()->getCurrentScene();
    if (!scene) {
        engine::log("%s: no current scene to block input on", caller);
        return nullptr;
    }
    BaseLayer* blocker = TouchBlocker::create(color);
    blocker->changeWidthAndHeight(BLOCKER_SIZE, BLOCKER_SIZE);
    blocker->setPositionX(BLOCKER_X);
    // Both orders are needed: the local one ranks the blocker only among the scene's children, the
    // global one against nodes deeper in other branches.
    blocker->setGlobalZOrder(BLOCKER_Z);
    scene->addChild(blocker, BLOCKER_Z);
    return blocker;
}

void GameManager::beginIgnoringInteractionEvents() {
    // Begins do not add up: after two of them a single end frees the input.
    if (_interactionBlocker) return;
    _interactionBlocker = layBlocker(engine::Color4B(100, 0, 0, 0), "GameManager::beginIgnoringInteractionEvents");
}

void GameManager::beginIgnoringInteractionEvents(float seconds) {
    beginIgnoringInteractionEvents();
    engine::Node* scene = SceneManager::getInstance()->getCurrentScene();
    // The begin above may have found no scene either; it then only logged, and there is nothing to
    // hang a timer on.
    if (!scene) return;
    // The timer is not tied to the begin that started it. After begin(1) and at once begin(3),
    // input is free after 1 second and the later end finds nothing. The instance is fetched when
    // the timer fires, so no pointer to this one is kept.
    RunAfter::on(scene, seconds, [] { GameManager::getInstance()->endIgnoringInteractionEvents(); });
}

void GameManager::endIgnoringInteractionEvents() {
    BaseLayer* blocker = _interactionBlocker.get();
    // Let go before the removal, so code that runs during it already sees no held blocker.
    _interactionBlocker.reset();
    if (blocker) blocker->removeFromParent();
}

void GameManager::createTouchBlockLayer(float seconds) {
    BaseLayer* blocker = layBlocker(engine::Color4B(0, 0, 100, 0), "GameManager::createTouchBlockLayer");
    if (!blocker) return;
    // The layer can be gone before the time is up; a plain pointer in the callback would then
    // dangle.
    engine::WeakHandle<BaseLayer> handle(blocker);
    RunAfter::on(blocker->getParent(), seconds, [handle] {
        if (BaseLayer* layer = handle.get()) layer->removeFromParent();
    });
}

void GameManager::showTutorialLayer() {
    engine::Node* scene = SceneManager::getInstance()->getCurrentScene();
    if (!scene) {
        engine::log("GameManager::showTutorialLayer: no current scene to show the tutorial on");
        return;
    }
    if (!s_tutorialFactory) {
        engine::log("GameManager::showTutorialLayer: no tutorial was given at start-up");
        return;
    }
    // The factory may answer null, and then nothing is added. Each call makes another tutorial:
    // `_tutorialFlg` is neither checked nor set here.
    if (engine::Node* tutorial = s_tutorialFactory()) scene->addChild(tutorial);
}

void GameManager::setGameSceneTouchEnabled(bool enabled) {
    if (PlayScreen* scene = PlayScreen::running()) scene->setTouchBlockEnabled(enabled);
}

void GameManager::showParticle() {
    if (PlayScreen* scene = PlayScreen::running()) scene->showParticle();
}

void GameManager::hiddenParticle() {
    if (PlayScreen* scene = PlayScreen::running()) scene->hiddenParticle();
}

const char* GameManager::getFontName() {
    return Vantor::isJapaneseDevice() ? JAPANESE_FONT : OTHER_FONT;
}

/*
 * Loads the picture's scene file with both native banners hidden and queues one chain of actions
 * that ends by asking for the title. The chain runs on the picture, or on the scene itself when
 * the picture is not found. init() does all the work, and the scene keeps no state of its own.
 */
#include "Scene/SplashScene.h"

#include "Common/ChildLookup.h"
#include "Common/SceneFiles.h"
#include "Constants/Constants.h"
#include "Manager/SceneManager.h"
#include "Platform/NativeLauncher.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

SplashScene* SplashScene::create() { return engine::createAutoreleased<SplashScene>(); }

bool SplashScene::init() {
    if (!Vantor::Scene::init()) return false;
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();

    engine::Node* root = SceneFiles::load(this, Constants::SplashScene::NAME);
    if (root) addChild(root);
    auto* splash = ChildLookup::byName<engine::Widget>(root, Constants::SplashScene::SPLASH, this);

    // Without the picture the same timing still leads to the title.
    engine::Node* timer = splash ? static_cast<engine::Node*>(splash) : this;
    engine::FiniteTimeAction* fade = splash ? static_cast<engine::FiniteTimeAction*>(engine::FadeIn::create(FADE_IN_SECONDS))
                                            : engine::DelayTime::create(FADE_IN_SECONDS);
    // With 2 s of fade and 1 s of hold, the title is requested 3 s after the chain starts.
    timer->runAction(engine::Sequence::create(fade, engine::DelayTime::create(HOLD_SECONDS), engine::CallFunc::create([] {
        SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
    }), nullptr));
    return true;
}

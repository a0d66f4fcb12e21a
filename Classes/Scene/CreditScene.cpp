/*
 * Shows the credits text and turns a tap on it into the way back to the title. init builds the
 * scene and then hides both banners; createButtons finds the text, opens it to touches after a
 * delay and binds the tap through setWidgetEvent.
 */
#include "Scene/CreditScene.h"

#include "Common/ChildLookup.h"
#include "Common/RunAfter.h"
#include "Common/SceneFiles.h"
#include "Constants/Constants.h"
#include "Manager/SceneManager.h"
#include "Platform/NativeLauncher.h"
#include "engine/Log.h"
#include "engine/Widget.h"

CreditScene* CreditScene::create() { return engine::createAutoreleased<CreditScene>(); }

bool CreditScene::init() {
    if (!Vantor::Scene::init()) return false;
    createButtons();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    return true;
}

void CreditScene::createButtons() {
    engine::Node* root = SceneFiles::load(this, Constants::CreditScene::NAME);
    if (!root) return;
    addChild(root);
    _sentence = ChildLookup::byName<engine::Widget>(root, Constants::CreditScene::SENTENCE, this);
    if (!_sentence) return;

    engine::Widget* sentence = _sentence;
    // The delay hangs on the text itself and both lambdas hold its pointer, not the scene's, so
    // these steps depend on the widget alone.
    RunAfter::on(sentence, TOUCH_DELAY, [sentence] { sentence->setTouchEnabled(true); });
    setWidgetEvent(sentence, [sentence] {
        // One fade only: the text takes no second tap while the title comes in.
        sentence->setTouchEnabled(false);
        SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
    });
}

void CreditScene::setWidgetEvent(engine::Widget* widget, const std::function<void()>& action) {
    if (!widget) {
        engine::log("CreditScene::setWidgetEvent: no widget to bind");
        return;
    }
    widget->addTouchEventListener([action](engine::Ref*, engine::Widget::TouchEventType type) {
        // A press that begins, moves or is cancelled does nothing, and an empty function is
        // skipped, since calling one would throw.
        if (type == engine::Widget::TouchEventType::ENDED && action) action();
    });
}

/*
 * Shows the tutorial pages one at a time, driven by taps and fades. init() collects the pages that
 * exist into _pages; a tap fades out the page at _pageIndex, showNextPage() moves on, and past the
 * last one finish() fades the layer and leave() removes it. The constructor and destructor hold
 * the game's tutorial flag for exactly the layer's lifetime, so it is cleared however the layer
 * goes.
 */
#include "Scene/TutorialLayer.h"

#include "Common/DeviceLanguage.h"
#include "Common/FrameLayer.h"
#include "Common/ChildLookup.h"
#include "Common/Records.h"
#include "Common/SceneFiles.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Platform/NativeLauncher.h"
#include "Common/PlayScreen.h"
#include "engine/Actions.h"
#include "engine/Application.h"
#include "engine/ImageView.h"
#include "engine/Log.h"

namespace Names = Constants::TutorialLayer;

namespace {

struct Page {
    const char* child;
    const char* englishPicture;
};
// The order here is the order of the pages. Fewer entries than PAGE_COUNT would still compile and
// leave null names for the loops below.
constexpr Page PAGES[TutorialLayer::PAGE_COUNT] = {
    {Names::TAP, TutorialLayer::EN_SINGLE_TOUCH_ICON},   {Names::PRESS_HOLD, TutorialLayer::EN_DOUBLE_TOUCH_ICON},
    {Names::SWIPE, TutorialLayer::EN_LONG_TOUCH_ICON},   {Names::MUSIC, TutorialLayer::EN_MUSIC_ICON},
    {Names::MEMO, TutorialLayer::EN_MEMO_ICON},          {Names::HINT, TutorialLayer::EN_HINT_ICON},
};

}  // namespace

TutorialLayer* TutorialLayer::create() { return engine::createAutoreleased<TutorialLayer>(); }

TutorialLayer::TutorialLayer() { GameManager::getInstance()->setTutorialFlg(true); }

TutorialLayer::~TutorialLayer() {
    GameManager::getInstance()->setTutorialFlg(false);
    // The banners and the play screen's ads come back here rather than in leave(), so they also
    // return when the layer is destroyed another way.
    NativeLauncher::showHeaderBanner();
    NativeLauncher::showFooterBanner();
    if (PlayScreen* game = PlayScreen::running()) game->setVisibleAds();
}

bool TutorialLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;

    engine::Node* root = SceneFiles::load(this, Names::NAME);
    if (root) {
        addChild(root);
        setContentSize(root->getContentSize());
    }
    // Recorded before any page is looked up, so a tutorial without pages or one broken off early
    // counts as seen too.
    Records::complete(ProgressManager::TUTORIAL_SEEN);

    for (const Page& page : PAGES) {
        if (auto* view = findChild<engine::ImageView>(root, page.child)) _pages.push_back(view);
    }

    if (_pages.empty()) {
        // Nothing to show must not leave a touch-taking layer over the play screen.
        finish();
    } else {
        _pages.front()->runAction(engine::Sequence::create(engine::DelayTime::create(FIRST_PAGE_DELAY),
                                                           engine::FadeIn::create(PAGE_FADE_SECONDS), nullptr));
        // The veil goes from clear to 204 of 255, or 80 % black, in the second before the first
        // page begins to appear.
        runAction(engine::FadeTo::create(LAYER_FADE_IN_SECONDS, VEIL_OPACITY));
    }
    if (!Vantor::isJapaneseDevice()) localize();
    return true;
}

// Matches by name, not by index, because missing pages make _pages shorter than PAGES.
void TutorialLayer::localize() {
    for (const Page& page : PAGES) {
        for (engine::ImageView* view : _pages) {
            if (view->getName() == page.child) view->loadTexture(page.englishPicture);
        }
    }
}

bool TutorialLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    const int count = static_cast<int>(_pages.size());
    // Opacity 255 means the page has finished fading in. _turning is needed as well, because the
    // opacity is still 255 until the fade-out has made its first step, and a second touch then
    // would skip a page. After a tap the next one counts 2.5 s later: 1 s out, 0.5 s wait, 1 s in.
    if (_pageIndex < count && !_turning && _pages[static_cast<size_t>(_pageIndex)]->getOpacity() == 255) {
        _turning = true;
        GameManager::getInstance()->beginIgnoringInteractionEvents(PAGE_FADE_SECONDS);
        _pages[static_cast<size_t>(_pageIndex)]->runAction(
            engine::Sequence::create(engine::FadeOut::create(PAGE_FADE_SECONDS),
                                     engine::CallFunc::create([this] { showNextPage(); }), nullptr));
    }
    return true;
}

void TutorialLayer::showNextPage() {
    _turning = false;
    ++_pageIndex;
    // After the last of six pages the index is 6, which also makes onTouchBegan() ignore taps
    // while the layer fades.
    if (_pageIndex >= static_cast<int>(_pages.size())) {
        finish();
        return;
    }
    _pages[static_cast<size_t>(_pageIndex)]->runAction(engine::Sequence::create(
        engine::DelayTime::create(NEXT_PAGE_DELAY), engine::FadeIn::create(PAGE_FADE_SECONDS), nullptr));
}

void TutorialLayer::finish() {
    runAction(engine::Sequence::create(engine::FadeOut::create(LAYER_FADE_OUT_SECONDS),
                                       engine::CallFunc::create([this] { leave(); }), nullptr));
}

void TutorialLayer::leave() {
    removeFromParent();  // destroys this layer
    // The layer is gone by now, so nothing after the removal may use a member; this line touches
    // only the manager.
    MemoManager::getInstance()->enabled = true;
}

void TutorialLayer::showFrameLayer() {
    FrameLayer* box = FrameLayer::createWithText(FrameLayer::OK_BUTTON, MessageConstants::FrameLayer::HINT_MENU,
                                                 FrameLayer::fileName::HINT);
    if (!box) return;
    // The box has shown itself on the current scene; it moves here, so it goes
    // with the tutorial. A node is never given a second parent.
    box->retain();
    // Without the retain above, removal could destroy the box. Passing false keeps its running
    // actions alive through the move.
    box->removeFromParentAndCleanup(false);
    addChild(box);
    // addChild() now holds the box, so the temporary reference is given back.
    box->release();
    box->setTouchEvent([this] { runAfter(FRAME_CLOSE_DELAY, [this] { leave(); }); });
}

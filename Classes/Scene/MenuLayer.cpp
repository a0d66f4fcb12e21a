/*
 * Puts a dark veil with the menu's buttons over the screen and takes it away again. The
 * constructor raises GameManager's menu flag and hides the ads, and the destructor lowers the flag
 * and brings the ads back as far as the play scene and the layer's tag allow. In between, init()
 * loads the scene file, looks the buttons up and has setupButtons() give each its action. close()
 * fades everything out and removes the layer, which leads to the destructor.
 */
#include "Scene/MenuLayer.h"

#include <iterator>

#include "Common/DeviceLanguage.h"
#include "Common/FrameLayer.h"
#include "Common/ChildLookup.h"
#include "Common/SceneFiles.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Platform/AdManager.h"
#include "Common/PlayScreen.h"
#include "Scene/SettingLayer.h"
#include "engine/Actions.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Log.h"

namespace Names = Constants::MenuLayer;

namespace {

// Empty until set, and shared by all menus; while it is empty jumpUrl() goes to NativeLauncher.
MenuLayer::UrlOpener& urlOpener() {
    static MenuLayer::UrlOpener opener;
    return opener;
}

void playYes() { SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, MenuLayer::YES_BTN_VOLUME); }

}  // namespace

void MenuLayer::setUrlOpenerForTests(const UrlOpener& opener) { urlOpener() = opener; }

MenuLayer* MenuLayer::create() { return engine::createAutoreleased<MenuLayer>(); }

MenuLayer::MenuLayer() {
    // Set here and not in init(), so the destructor's reset has its match even for a menu whose
    // init() fails.
    GameManager::getInstance()->setMenuLayerFlg(true);
    AdManager::getInstance()->hideAllPanelView();
    NativeLauncher::hideHeaderBanner();
}

MenuLayer::~MenuLayer() {
    GameManager::getInstance()->setMenuLayerFlg(false);
    // After "back" or a new game the play scene is already gone: leave it alone.
    if (PlayScreen* game = PlayScreen::running()) {
        NativeLauncher::showHeaderBanner();
        game->setVisibleAds(false, false);
    }
    // The back button sets this tag, so the panel ad stays hidden on the way to the title.
    if (getTag() != LEFT_TAG) AdManager::getInstance()->showPanelView();
}

bool MenuLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;

    _root = SceneFiles::load(this, Names::NAME);
    // A veil that takes every touch must never stand without its close button.
    if (!_root) return false;
    addChild(_root);
    _close = button(Names::CLOSE);
    if (!_close) {
        engine::log("%s: the menu has no close button; it is not shown", Names::NAME);
        return false;
    }
    setTag(OPEN_TAG);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, YES_BTN_VOLUME);

    _back = button(Names::BACK);
    _hint = button(Names::HINT);
    _otherApp = button(Names::OTHER_APP);
    _share = button(Names::SHARE);
    _review = button(Names::REVIEW);
    _retry = button(Names::RETRY);
    _help = button(Names::HELP);
    _aboutAs = button(Names::ABOUT_AS);
    _setting = button(Names::SETTING);
    _memo = button(Names::MEMO);
    _line = button(LINE);

    // The buttons fade in while the veil darkens from fully clear; input is ignored for the same
    // time.
    _root->setOpacity(0);
    _root->runAction(engine::FadeIn::create(FADE_SECONDS));
    AdManager::getInstance()->hideAllPanelView();
    GameManager::getInstance()->beginIgnoringInteractionEvents(FADE_SECONDS);
    runAction(engine::FadeTo::create(FADE_SECONDS, VEIL_OPACITY));
    setupButtons();
    if (!Vantor::isJapaneseDevice()) localize();
    return true;
}

// Replaces the scene file's own titles, which stand as they are on a Japanese device. The font is
// set along with each text.
void MenuLayer::localize() {
    for (const Title& title : EN_TITLES) {
        // A button the scene file lacks was logged when looked up.
        auto* found = _root->getChildByName<engine::Button*>(title.button);
        if (!found) continue;
        found->setTitleText(title.english);
        found->setTitleFontName(GameManager::getFontName());
    }
}

engine::Button* MenuLayer::button(const char* name) const {
    return findChild<engine::Button>(_root, name);
}

void MenuLayer::setupButtons() {
    setWidgetEvent(_close, [this] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, NO_BTN_VOLUME);
        close();
        runAfter(MOVIE_HIDE_DELAY, [] { AdManager::getInstance()->hideNativeMovie(); });
    });
    setWidgetEvent(_back, [this] {
        // Off at once, so a second tap cannot start the scene change again.
        _back->setTouchEnabled(false);
        SoundManager::getInstance()->stopMusic();
        SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
        playYes();
        AdManager::getInstance()->hideAllPanelView();
        setTag(LEFT_TAG);
    });
    setWidgetEvent(_hint, [] {
        playYes();
        ProgressManager::getInstance()->provideIncentive();
    });
    setWidgetEvent(_retry, [this] { showNewGameConfirmation(); });
    setWidgetEvent(_setting, [this] { showSettings(); });
    setWidgetEvent(_memo, [] { MemoManager::getInstance()->show(); });

    // The order must follow LINKS entry by entry: the assertion below compares just the lengths,
    // so two swapped buttons would still compile and open each other's page.
    engine::Button* const linkButtons[] = {_otherApp, _share, _review, _aboutAs, _line};
    static_assert(std::size(linkButtons) == std::size(LINKS), "one button per link");
    for (size_t i = 0; i < std::size(LINKS); ++i) {
        // Copied into the listener, which runs long after the loop.
        const Link link = LINKS[i];
        setWidgetEvent(linkButtons[i], [this, link] {
            jumpUrl(link.url);
            if (link.sound) playYes();
        });
    }
}

// Runs the action on an ended touch and drops the other phases. A null widget is skipped, so a
// button the scene file lacks costs just its own entry.
void MenuLayer::setWidgetEvent(engine::Widget* widget, const std::function<void()>& action) {
    if (!widget) return;
    widget->addTouchEventListener([action](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::ENDED) action();
    });
}

void MenuLayer::jumpUrl(const std::string& url) {
    if (urlOpener()) {
        urlOpener()(url);
    } else {
        NativeLauncher::jumpUrl(url);
    }
}

void MenuLayer::showNewGameConfirmation() {
    playYes();
    GameManager::getInstance()->beginIgnoringInteractionEvents(NEW_GAME_BLOCK_SECONDS);
    FrameLayer* box = FrameLayer::createWithText(FrameLayer::YES_NO_BUTTONS, MessageConstants::FrameLayer::NEW_GAME,
                                                 FrameLayer::fileName::WARNING);
    if (!box) {
        engine::log("%s: no confirmation can be shown; no new game", Names::NAME);
        return;
    }
    // The reset happens solely in this listener, so without a box nothing is lost. It captures
    // nothing, and so does not depend on this menu still being alive.
    box->setTouchEvent([] {
        ProgressManager::getInstance()->resetAllData();
        SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
        SoundManager::getInstance()->stopMusic();
    });
    if (!Vantor::isJapaneseDevice()) {
        // The text given at creation is replaced before the box is shown.
        box->setMessage(MessageConstants::FrameLayer::EN_NEW_GAME);
    }
    box->show();
}

void MenuLayer::showSettings() {
    AdManager::getInstance()->hideNativeMovie();
    engine::Node* scene = SceneManager::getInstance()->getCurrentScene();
    SettingLayer* settings = SettingLayer::create();
    if (scene && settings) {
        // Added to the scene and not to the menu, so the settings do not fade or go with it.
        scene->addChild(settings);
    } else {
        engine::log("%s: the sound settings cannot be shown", Names::NAME);
    }
    playYes();
}

void MenuLayer::close() {
    // Called without a time, so input stays off until the matching end call below.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    if (_root) _root->runAction(engine::FadeOut::create(FADE_SECONDS));
    runAction(engine::Sequence::create(engine::FadeOut::create(FADE_SECONDS), engine::CallFunc::create([this] {
                                           // This may destroy the menu, so nothing after it
                                           // touches a member.
                                           removeFromParent();
                                           GameManager::getInstance()->endIgnoringInteractionEvents();
                                       }),
                                       nullptr));
}

// After the delay the tutorial is asked for first, and only then does the menu start its fade.
void MenuLayer::showTutorialLayer() {
    runAfter(TUTORIAL_DELAY, [this] {
        GameManager::getInstance()->showTutorialLayer();
        close();
    });
}

/*
 * Builds the phone's home screen and turns progress conditions into what it shows and lets the
 * player tap. init loads the scene, lays the lock over it while the phone is locked, binds the
 * icons and ends in loadLayer. That method is also the refresh: it sets the icons from the
 * conditions, starts a pending installation and plays a reward that is due. Both shows run on
 * delayed callbacks and actions, so their conditions are completed before anything has played.
 */
#include "Phone/SmartPhoneLayer.h"

#include <string>

#include "Common/ChildLookup.h"
#include "Common/Common.h"
#include "Common/DeviceLanguage.h"
#include "Common/SceneFiles.h"
#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Phone/GameLayer.h"
#include "Phone/PassCodeDisplay.h"
#include "Phone/StoreInput.h"
#include "engine/Actions.h"
#include "engine/ImageView.h"
#include "engine/LoadingBar.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

namespace {

// Icon 3's colour is also state: its tap handler opens the game only at exactly this white and
// otherwise brings up the store entry, so tinting the icon changes what a tap does.
const engine::Color3B WHITE_ICON(255, 255, 255);
const engine::Color3B GREY_ICON(SmartPhoneLayer::GREY, SmartPhoneLayer::GREY, SmartPhoneLayer::GREY);
constexpr const char* PERCENT = "%";

std::string numbered(const char* name, int n) { return name + Vantor::Common::to_string(n); }

// The English title picture of an app, over the Japanese one of the scene file.
void localizeTitle(engine::Widget* title, const char* picture, float scale) {
    auto* image = dynamic_cast<engine::ImageView*>(title);
    if (!image) return;
    image->loadTexture(picture);
    image->setScale(scale);
}

}  // namespace

SmartPhoneLayer* SmartPhoneLayer::create() { return engine::createAutoreleased<SmartPhoneLayer>(); }

bool SmartPhoneLayer::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    if (!done(ProgressManager::PHONE_UNLOCKED)) {
        PassCodeDisplay* lock = PassCodeDisplay::create();
        if (lock) {
            addChild(lock);
            passCodeDisplay = lock;
        }
    }
    icon2 = child(numbered(Name::ICON, 2));
    icon3 = child(numbered(Name::ICON, 3));
    gauge = child(Name::GAUGE);
    if (!Vantor::isJapaneseDevice()) {
        if (icon2) localizeTitle(child(icon2, Name::LABEL), Constants::ImageFileName::GAME_TITLE_EN_1, 0.44f);
        if (icon3) localizeTitle(child(icon3, Name::LABEL), Constants::ImageFileName::GAME_TITLE_EN_2, 0.5f);
    }
    setupIcons();
    // The status bar has to exist before loadLayer runs, because a reward due at that point starts
    // a fade on it.
    createStatusBar();
    scheduleUpdate();
    loadLayer();
    return true;
}

void SmartPhoneLayer::update(float) {}

void SmartPhoneLayer::setupIcons() {
    bindTap(icon2, [this] { openGame(GameLayer::FIRST_GAME); });
    bindTap(icon3, [this] {
        // White only once installed: from a refresh after 2008, or at the end of the brightening.
        if (icon3->getColor() == WHITE_ICON) {
            openGame(GameLayer::SECOND_GAME);
            return;
        }
        if (StoreInput* entry = StoreInput::create()) addChild(entry);
    });
}

void SmartPhoneLayer::openGame(int game) { showNextLayer(GameLayer::createWithItemType(game)); }

void SmartPhoneLayer::createStatusBar() {
    statusBar = SceneFiles::load(this, STATUS_BAR);
    if (!statusBar) statusBar = engine::Node::create();  // placed and faded in all the same, empty
    statusBar->setPositionY(VIEW_HEIGHT - STATUS_BAR_HEIGHT);
    statusBar->setOpacity(0);
    statusBar->runAction(engine::FadeIn::create(STATUS_BAR_FADE));
    addChild(statusBar);
}

// One forwarder for the three touch events; the caller names the lock's method by member pointer.
// Once the lock has gone the handle gives null and the touch is dropped.
void SmartPhoneLayer::handOn(void (PassCodeDisplay::*operation)(const engine::Vec2&), const engine::Vec2& point) {
    if (done(ProgressManager::PHONE_UNLOCKED)) return;
    if (PassCodeDisplay* lock = passCodeDisplay.get()) (lock->*operation)(point);
}

void SmartPhoneLayer::touch(const engine::Vec2& point) { handOn(&PassCodeDisplay::touch, point); }

void SmartPhoneLayer::touchMoved(const engine::Vec2& point) { handOn(&PassCodeDisplay::touchMoved, point); }

void SmartPhoneLayer::touchEnded(const engine::Vec2& point) { handOn(&PassCodeDisplay::touchEnded, point); }

void SmartPhoneLayer::loadLayer() {
    const bool cleared = isSecondPlaythrough();
    setTouchable(icon2, !done(ProgressManager::FIRST_GAME_CLEARED) || cleared);
    setTouchable(icon3, !done(ProgressManager::SECOND_GAME_CLEARED) || cleared);
    if (icon3) {
        const bool installed = done(ProgressManager::SECOND_APP_INSTALLED);
        icon3->setColor(installed ? WHITE_ICON : GREY_ICON);
        icon3->setOpacity(installed ? 255 : GREY);
    }
    // The icon was painted grey just above, from the condition as it stood, and the installation
    // brightens it from there. Completing the condition first keeps a later refresh from starting
    // the installation again.
    if (!done(ProgressManager::SECOND_APP_INSTALLED) && done(ProgressManager::STORE_PASSWORD_ACCEPTED)) {
        complete(ProgressManager::SECOND_APP_INSTALLED);
        startInstall();
    }
    engine::Node* reward = takeReward(front(), this);
    if (!reward) return;
    playReward(reward);
    // Mirrors the picture's sequence in playReward: the bar starts to fade at 1.5 s, is gone from
    // 2.5 to 5.5 s and is back at 6.5 s, when the touch block ends.
    statusBar->runAction(engine::Sequence::create(
        engine::DelayTime::create(REWARD_DELAY), engine::FadeOut::create(REWARD_FADE),
        engine::DelayTime::create(REWARD_HOLD), engine::FadeIn::create(REWARD_FADE), nullptr));
}

engine::Node* SmartPhoneLayer::takeReward(const engine::Node* front, const engine::Node* owner) {
    int shown = 0;
    int number = 0;
    if (done(ProgressManager::FIRST_GAME_CLEARED) && !done(ProgressManager::FIRST_REWARD_SHOWN)) {
        shown = ProgressManager::FIRST_REWARD_SHOWN;
        number = 1;
    } else if (done(ProgressManager::SECOND_GAME_CLEARED) && !done(ProgressManager::SECOND_REWARD_SHOWN)) {
        shown = ProgressManager::SECOND_REWARD_SHOWN;
        number = 2;
    }
    if (!shown) return nullptr;
    // Marked before the lookup, so a picture missing from the scene uses up its turn instead of
    // being looked for at every refresh.
    complete(shown);
    return ChildLookup::byName<engine::Node>(front, numbered(Name::ACTION_, number), owner);
}

// Block and sound come before the null test, so they happen even without a picture. Delay, fade,
// hold and fade add up to 1.5 + 1 + 3 + 1 = 6.5 s, the length of the block; change them together.
void SmartPhoneLayer::playReward(engine::Node* picture) {
    GameManager::getInstance()->createTouchBlockLayer(REWARD_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, 1.0f, REWARD_SOUND_DELAY);
    if (!picture) return;
    picture->runAction(engine::Sequence::create(
        engine::DelayTime::create(REWARD_DELAY), engine::FadeIn::create(REWARD_FADE),
        engine::DelayTime::create(REWARD_HOLD), engine::FadeOut::create(REWARD_FADE), nullptr));
}

void SmartPhoneLayer::startInstall() {
    if (!icon3 || !gauge) {
        engine::log("SmartPhoneLayer: no icon or gauge to install with");
        return;
    }
    auto* percent = findChild<engine::Text>(gauge, PERCENT);
    auto* bar = findChild<engine::LoadingBar>(gauge, Name::GAUGE);
    engine::Widget* title = child(icon3, Name::LABEL);
    if (title) title->setOpacity(0);

    // Gauge times count from inside this callback, 0.5 s in, while the brightening below counts
    // from the call of startInstall. The gauge is fully visible at 0.5 + 0.2 = 0.7 s, just when
    // its first step fires.
    runAfter(INSTALL_START, [this, percent, bar] {
        GameManager::getInstance()->beginIgnoringInteractionEvents(INSTALL_BLOCK);
        icon3->setColor(GREY_ICON);
        icon3->runAction(engine::ScaleTo::create(ICON_SHRINK, ICON_SHRUNK_SCALE));
        gauge->runAction(engine::Sequence::create(engine::DelayTime::create(GAUGE_DELAY),
                                                  engine::FadeIn::create(GAUGE_FADE), nullptr));
        for (int n = 0; n < GAUGE_STEPS; ++n)
            runAfter(GAUGE_FIRST_STEP + GAUGE_STEP * static_cast<float>(n), [percent, bar, n] {
                if (percent) percent->setString(Vantor::Common::to_string(n + 1) + PERCENT);
                if (bar) bar->setPercent(static_cast<float>(n + 1));
            });
    });
    runAfter(BRIGHTEN_START, [this, title] {
        gauge->setVisible(false);
        for (int i = 0; i < BRIGHTEN_STEPS; ++i)
            runAfter(BRIGHTEN_STEP * static_cast<float>(i), [this, title, i] {
                // The level runs from 128 + 0 to 128 + 127 = 255, so it fits the byte and the last
                // step lands on exact white, from which a tap opens the game. The title's opacity
                // climbs from 0 to 254.
                const auto level = static_cast<uint8_t>(GREY + i);
                icon3->setColor(engine::Color3B(level, level, level));
                icon3->setOpacity(level);
                if (title) title->setOpacity(static_cast<uint8_t>(2 * i));
            });
    });
}

// A lock still on the phone is closed along with it; the base class then closes the layer and
// takes the callback.
void SmartPhoneLayer::close(const std::function<void()>& callback) {
    if (statusBar) statusBar->runAction(engine::FadeOut::create(CLOSE_FADE));
    if (!done(ProgressManager::PHONE_UNLOCKED))
        if (PassCodeDisplay* lock = passCodeDisplay.get()) lock->close();
    ObjectLayer::close(callback);
}

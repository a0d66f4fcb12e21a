/*
 * Checks the phone view once its pattern lock is solved: which icons react, what a tap on them
 * opens, how the installation and the game rewards play out over time, and how the view closes.
 * SetUp completes LOCK_SOLVED, so a pushed phone carries no lock; the tests that want one call
 * newGame() first, which opens that condition again. Conditions are set before pushPhone() or
 * loadLayer(), because that is when the phone acts on them. The timed tests step by the difference
 * to the next checkpoint, so the times in their tables count from the push.
 */
#include "Phone/SmartPhoneLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhoneFixture.h"
#include "Phone/GameLayer.h"
#include "engine/LoadingBar.h"
#include "engine/Log.h"
#include "engine/Widget.h"

namespace {

// The phone completes these itself when it shows a game's reward picture; completing them
// beforehand keeps the picture from playing.
constexpr int FIRST_REWARD = 2016;
constexpr int SECOND_REWARD = 2017;
const engine::Color3B WHITE(255, 255, 255);
// The look of icon3 before the installation: 128 is its grey, its opacity too, and the value the
// brightening starts from.
const engine::Color3B GREY(128, 128, 128);

class SmartPhoneLayerTest : public PhoneViewTest {
protected:
    void SetUp() override {
        PhoneViewTest::SetUp();
        complete(LOCK_SOLVED);
    }
    // The reward pictures hang below the view's first point, not directly on the phone.
    engine::Widget* inFront(const char* name) const { return phone->getPoints().at(0)->getChildByName<engine::Widget*>(name); }
    engine::Text* percentLabel() const { return phone->getGauge()->getChildByName<engine::Text*>("%"); }
    engine::LoadingBar* gaugeBar() const { return phone->getGauge()->getChildByName<engine::LoadingBar*>("gauge"); }
    engine::Node* iconTitle() const { return phone->getIcon3()->getChildByName("label"); }
};

TEST_F(SmartPhoneLayerTest, ALockIsLaidOnlyWhileThePatternIsUnsolved) {
    pushPhone();
    EXPECT_EQ(phone->getPassCodeDisplay(), nullptr);
    EXPECT_EQ(childrenOfType<PassCodeDisplay>(phone), 0u);
    // Its touch operations then do nothing (and reach no lock).
    phone->touch(engine::Vec2(140, 760));
    phone->touchMoved(engine::Vec2(320, 760));
    phone->touchEnded(engine::Vec2(320, 760));
}

TEST_F(SmartPhoneLayerTest, TheStatusBarFadesInAtTheTopOfTheView) {
    pushPhone();
    ASSERT_NE(phone->getStatusBar(), nullptr);
    EXPECT_FLOAT_EQ(phone->getStatusBar()->getPositionY(), 706.0f);
    // Read before any frame is stepped, so this is the start of the fade; 0.25 s later the bar is
    // opaque.
    EXPECT_EQ(phone->getStatusBar()->getOpacity(), 0);
    stepFor(0.25f);
    EXPECT_EQ(phone->getStatusBar()->getOpacity(), 255);
}

TEST_F(SmartPhoneLayerTest, TheIconsFollowTheClearsTheSecondPlaythroughAndTheInstallation) {
    struct Case {
        std::vector<int> conditions;
        bool icon2Touchable;
        bool icon3Touchable;
        bool installed;  // icon3 white and opaque, else grey at 128
    };
    // A cleared game makes its icon untouchable until CLEARED is complete: the last two rows
    // differ only in CLEARED, and both icons turn from dead to touchable. Each cleared game comes
    // with its reward condition, otherwise the push would start the reward picture as well.
    const Case cases[] = {
        {{}, true, true, false},
        {{INSTALLED}, true, true, true},
        {{FIRST_GAME_CLEARED, FIRST_REWARD}, false, true, false},
        {{INSTALLED, FIRST_GAME_CLEARED, SECOND_GAME_CLEARED, FIRST_REWARD, SECOND_REWARD}, false, false, true},
        {{CLEARED, INSTALLED, FIRST_GAME_CLEARED, SECOND_GAME_CLEARED, FIRST_REWARD, SECOND_REWARD}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.conditions));
        // Drops the conditions of the previous row, LOCK_SOLVED among them, so the lock has to be
        // solved again before the push.
        newGame();
        complete(LOCK_SOLVED);
        for (int condition : c.conditions) complete(condition);
        pushPhone();
        EXPECT_EQ(phone->getIcon2()->isTouchEnabled(), c.icon2Touchable);
        EXPECT_EQ(phone->getIcon3()->isTouchEnabled(), c.icon3Touchable);
        EXPECT_EQ(phone->getIcon3()->getColor(), c.installed ? WHITE : GREY);
        EXPECT_EQ(phone->getIcon3()->getOpacity(), c.installed ? 255 : 128);
        pop();
        stepFor(0.3f);
    }
}

TEST_F(SmartPhoneLayerTest, AGreyIconOpensTheStorePasswordOnThePhoneAndAWhiteOneTheGame) {
    pushPhone();
    stepFor(0.3f);
    tapOn(phone->getIcon3());
    EXPECT_EQ(childrenOfType<StoreInput>(phone), 1u);
    // The phone and the one layer below it: the store password is a child of the phone and is not
    // pushed onto the stack.
    EXPECT_EQ(stackSize(), 2u);
    newGame();
    complete(LOCK_SOLVED);
    complete(INSTALLED);
    // The open phone was built before INSTALLED was complete, so a fresh one is pushed to get the
    // white icon.
    pop();
    stepFor(0.3f);
    pushPhone();
    tapOn(phone->getIcon3());
    EXPECT_EQ(childrenOfType<StoreInput>(phone), 0u);
    auto* host = dynamic_cast<GameLayer*>(top());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->getItemType(), 2);
    // Takes the game away again, which leaves the same phone on top for the tap on icon2.
    pop();
    stepFor(0.3f);
    tapOn(phone->getIcon2());
    host = dynamic_cast<GameLayer*>(top());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->getItemType(), 1);
}

TEST_F(SmartPhoneLayerTest, TheInstallationRunsTheGaugeThenBrightensTheIconToWhite) {
    complete(ACCEPTED);
    pushPhone();
    // The condition is complete as soon as the phone is pushed, before the gauge has moved, so it
    // does not depend on the animation reaching its end.
    EXPECT_TRUE(done(INSTALLED));
    EXPECT_EQ(iconTitle()->getOpacity(), 0);
    EXPECT_FALSE(ignoringInput());
    stepFinely(0.51f);
    EXPECT_TRUE(ignoringInput());
    EXPECT_EQ(phone->getIcon3()->getColor(), GREY);
    // Step n of the gauge shows n + 1 per cent 1.2 + 0.04 n s after the start.
    struct Point {
        float at;
        std::string text;
        float percent;
    };
    float now = 0.51f;
    // Each time lies just past a step. For 50%, n = 49 and the step falls at 1.2 + 0.04 * 49 =
    // 3.16 s, so 3.17 s already shows it; 1.19 s is still before step 0.
    for (const Point& p : {Point{1.19f, "0%", 0}, Point{1.21f, "1%", 1}, Point{1.25f, "2%", 2},
                           Point{3.17f, "50%", 50}, Point{4.99f, "95%", 95}}) {
        SCOPED_TRACE(p.at);
        stepFinely(p.at - now);
        now = p.at;
        EXPECT_EQ(shown(percentLabel()), p.text);
        EXPECT_FLOAT_EQ(gaugeBar()->getPercent(), p.percent);
    }
    EXPECT_EQ(phone->getGauge()->getOpacity(), 255);
    EXPECT_TRUE(phone->getGauge()->isVisible());
    // The gauge never shows 100%: by the same formula 97% would be due at 5.04 s, and it is
    // already hidden at 5.02 s.
    stepFinely(5.02f - now);
    EXPECT_FALSE(phone->getGauge()->isVisible());
    // Then a step every 0.01 s: the colour and opacity rise from 128, the title from 0.
    stepFinely(5.505f - 5.02f);
    // 50 steps after 5 s: 128 + 50 = 178 for colour and opacity, while the title gains 2 a step
    // and stands at 100.
    EXPECT_EQ(phone->getIcon3()->getColor(), engine::Color3B(178, 178, 178));
    EXPECT_EQ(phone->getIcon3()->getOpacity(), 178);
    EXPECT_EQ(iconTitle()->getOpacity(), 100);
    EXPECT_NE(phone->getIcon3()->getColor(), WHITE);
    stepFinely(6.3f - 5.505f);
    EXPECT_EQ(phone->getIcon3()->getColor(), WHITE);
    EXPECT_EQ(phone->getIcon3()->getOpacity(), 255);
    // White is reached after 127 steps (128 + 127 = 255), when the title has gained 127 * 2 = 254;
    // it ends there, not at 255.
    EXPECT_EQ(iconTitle()->getOpacity(), 254);
    EXPECT_FLOAT_EQ(phone->getIcon3()->getScale(), 0.8f);
    EXPECT_FALSE(ignoringInput());
    // A later refresh does not install again.
    phone->loadLayer();
    // Longer than the 0.51 s after which the first installation was ignoring input, so a second
    // run would show here.
    stepFinely(0.6f);
    EXPECT_FALSE(ignoringInput());
    EXPECT_EQ(phone->getIcon3()->getColor(), WHITE);
}

// INSTALLED is complete since the push, yet at 5.6 s the icon is still short of white. The
// completed condition alone must not turn the tap over to the game.
TEST_F(SmartPhoneLayerTest, WhileTheIconBrightensATapStillOpensTheStorePassword) {
    complete(ACCEPTED);
    pushPhone();
    stepFinely(5.6f);
    tapOn(phone->getIcon3());
    EXPECT_EQ(childrenOfType<StoreInput>(phone), 1u);
}

TEST_F(SmartPhoneLayerTest, EachRewardShowsOnceOneARefreshTheFirstGamesFirst) {
    complete(FIRST_GAME_CLEARED);
    complete(SECOND_GAME_CLEARED);
    pushPhone();
    EXPECT_TRUE(done(FIRST_REWARD));
    EXPECT_FALSE(done(SECOND_REWARD));
    engine::Node* first = inFront("action_1");
    engine::Node* second = inFront("action_2");
    engine::Node* bar = phone->getStatusBar();
    EXPECT_EQ(blockers(), 1u);
    struct Point {
        float at;
        int picture;
        int statusBar;
    };
    float now = 0;
    // The picture and the status bar swap: the bar is gone while the picture stands, from 2.5 s to
    // 5.5 s, and is back at 6.5 s. The second picture stays at 0 throughout, although its game is
    // cleared too.
    for (const Point& p : {Point{1.5f, 0, 255}, Point{2.5f, 255, 0}, Point{5.5f, 255, 0}, Point{6.5f, 0, 255}}) {
        SCOPED_TRACE(p.at);
        stepFor(p.at - now);
        now = p.at;
        EXPECT_EQ(first->getOpacity(), p.picture);
        EXPECT_EQ(bar->getOpacity(), p.statusBar);
        EXPECT_EQ(second->getOpacity(), 0);
    }
    // effectVolume() gives -1 for an effect that never started, so this also proves that the sound
    // was played.
    EXPECT_EQ(effectVolume("door_open_light.mp3") > 0, true);
    stepFor(0.1f);
    EXPECT_EQ(blockers(), 0u);

    phone->loadLayer();
    EXPECT_TRUE(done(SECOND_REWARD));
    stepFor(2.6f);
    EXPECT_EQ(second->getOpacity(), 255);
    EXPECT_EQ(first->getOpacity(), 0);
    stepFor(4.0f);
    // Empties the list of played effects, so that the third refresh, with both rewards done, has
    // to leave it empty.
    takeEffects();
    phone->loadLayer();
    stepFor(4.0f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{});
}

TEST_F(SmartPhoneLayerTest, OnTheJapaneseDeviceTheTitlesKeepTheirPictures) {
    for (auto language : {engine::LanguageType::JAPANESE, engine::LanguageType::ENGLISH}) {
        // Set before the push, since each phone built takes its titles for the language of that
        // moment.
        setLanguage(language);
        pushPhone();
        auto* title = dynamic_cast<engine::ImageView*>(phone->getIcon2()->getChildByName("label"));
        ASSERT_NE(title, nullptr);
        const bool japanese = language == engine::LanguageType::JAPANESE;
        EXPECT_EQ(title->getTextureFile(), japanese ? "phone_title_jp_1.png" : "title_en_1.png");
        EXPECT_FLOAT_EQ(title->getScale(), japanese ? 1.0f : 0.44f);
        pop();
        stepFor(0.3f);
    }
}

TEST_F(SmartPhoneLayerTest, ClosingFadesTheStatusBarAndTheUnsolvedLockThenRunsTheRemoval) {
    newGame();
    pushPhone();
    stepFor(0.3f);
    PassCodeDisplay* lock = phone->getPassCodeDisplay();
    ASSERT_NE(lock, nullptr);
    int removals = 0;
    phone->close([&removals] { ++removals; });
    // The removal runs at once, before any frame is stepped; the fades go on after it.
    EXPECT_EQ(removals, 1);
    stepFor(0.25f);
    EXPECT_EQ(phone->getStatusBar()->getOpacity(), 0);
    EXPECT_EQ(lock->getRoot()->getOpacity(), 0);
}

TEST_F(SmartPhoneLayerTest, ANewGameFromAnOpenPhoneLeavesItNoLockToReach) {
    newGame();
    pushPhone();
    // Draws the right pattern. Tags count from 1 and the dots from 0, so tag 1 is dot 0; the first
    // dot is pressed and the others are reached by moving.
    for (int tag : PassCodeDisplay::PASSWORD) {
        engine::Widget* dot = phone->getPassCodeDisplay()->getDots().at(static_cast<size_t>(tag - 1));
        if (tag == PassCodeDisplay::PASSWORD.front())
            press(onScreen(dot->getPosition()));
        else
            moveTo(onScreen(dot->getPosition()));
    }
    release(onScreen(engine::Vec2(500, 200)));
    stepFor(0.6f);
    ASSERT_EQ(phone->getPassCodeDisplay(), nullptr);
    // The new game opens the lock's condition again while this phone still stands.
    newGame();
    EXPECT_FALSE(done(LOCK_SOLVED));
    // A stroke on the phone where the lock was: the condition is open again but the display is
    // gone, so the touches must pass without it and the phone must still pop.
    press(onScreen(engine::Vec2(140, 560)));
    moveTo(onScreen(engine::Vec2(320, 560)));
    release(onScreen(engine::Vec2(320, 560)));
    pop();
    stepFor(0.3f);
    EXPECT_EQ(stackSize(), 1u);
}

}  // namespace

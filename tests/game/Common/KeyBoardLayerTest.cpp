/*
 * Drives an on-screen keypad through injected touches and stepped time, checking what it has
 * entered, whether it shows and where its panel stands. The fixture lays a fresh keypad over a
 * running content layer that also holds a touch probe, so the tests can tell whether a touch got
 * past the keypad. Sliding and wiping take time, so the checks depend on how many seconds are
 * stepped between actions. Table-driven tests open a new keypad per case, which keeps digits and
 * pending wipes from leaking into the next one.
 */
#include "Common/KeyBoardLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "FrameTestFixture.h"
#include "Touching.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Widget.h"

namespace {

using engine::Vec2;

class KeyBoardLayerTest : public ProbedContentTest {
protected:
    void SetUp() override {
        ProbedContentTest::SetUp();
        openNew();
    }
    // A new keypad in place of the one there, shown and slid in.
    void openNew() {
        // Null only on the first call, from SetUp; later calls take the old keypad out first so
        // that two never overlap and compete for taps.
        if (keypad) keypad->removeFromParent();
        keypad = KeyBoardLayer::create();
        content->addChild(keypad);
        keypad->show();
        // Long enough for the slide-in to finish and input to be unblocked; keys tapped earlier
        // could be lost.
        stepFor(0.25f);
    }
    engine::Widget* key(const std::string& name) const {
        return keypad->getKeyPanel()->getChildByName<engine::Widget*>(name);
    }
    engine::Widget* closeWidget() const {
        return keypad->getChildren().at(0)->getChildByName<engine::Widget*>("close");
    }
    // Each character a key: digits, "<" back, "!" ok.
    void press(const std::string& keys) {
        // "28<!" taps the widgets "2", "8", "back" and "ok" in turn; any other character must be
        // the name of a key.
        for (char c : keys) tapOn(key(c == '<' ? "back" : c == '!' ? "ok" : std::string(1, c)));
    }

    KeyBoardLayer* keypad = nullptr;
};

TEST_F(KeyBoardLayerTest, ShowSlidesThePanelUpWithInputBlockedMeanwhile) {
    // The fixture's keypad is already slid in, so a second one is needed to see the panel at its
    // starting height of 0.
    KeyBoardLayer* other = KeyBoardLayer::create();
    content->addChild(other);
    EXPECT_EQ(other->getKeyPanel()->getPositionY(), 0.0f);
    other->show();
    EXPECT_TRUE(other->isShownNow());
    EXPECT_NE(GameManager::getInstance()->getInteractionBlocker(), nullptr);
    stepFor(0.25f);
    EXPECT_EQ(GameManager::getInstance()->getInteractionBlocker(), nullptr);
    EXPECT_EQ(other->getKeyPanel()->getPosition(), Vec2(320, other->getKeyPanel()->getContentSize().height));
}

TEST_F(KeyBoardLayerTest, KeysEnterDigitsUpToSixAndBackDeletes) {
    struct Case {
        const char* keys;
        const char* entered;
    };
    // In "12345678<9" the 7 and 8 are dropped at the six-digit limit, back removes the 6, and 9
    // takes its place: "123459". Back on an empty entry does nothing.
    const Case cases[] = {
        {"", ""},          {"2", "2"},          {"28<", "2"},       {"<", ""},        {"<<1", "1"},
        {"1234567", "123456"}, {"12345678<9", "123459"}, {"0909", "0909"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        openNew();
        press(c.keys);
        EXPECT_EQ(keypad->getInputText(), c.entered);
    }
}

TEST_F(KeyBoardLayerTest, ClosingKeepsTheRightCodeAndShortCodesAndWipesAWrongOneASecondLater) {
    struct Case {
        const char* keys;  // closed with ok
        const char* afterClose;
        const char* aSecondLater;
    };
    // Only a full six-digit entry that is wrong gets wiped; five digits or none stay as they were.
    const Case cases[] = {
        {"284936!", "284936", "284936"},
        {"123456!", "123456", ""},
        {"28493!", "28493", "28493"},
        {"!", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        openNew();
        press(c.keys);
        EXPECT_FALSE(keypad->isShownNow());
        stepFor(0.1f);
        EXPECT_EQ(keypad->getInputText(), c.afterClose);
        EXPECT_TRUE(keypad->isVisible());
        stepFor(0.15f);
        EXPECT_FALSE(keypad->isVisible());
        EXPECT_EQ(keypad->getKeyPanel()->getPositionY(), 0.0f);
        // The steps since the ok add up to 0.1 + 0.15 + 0.7 = 0.95 s, just short of the wipe; the
        // next 0.1 s goes past it.
        stepFor(0.7f);
        EXPECT_EQ(keypad->getInputText(), c.afterClose) << "0.95 s after the ok";
        stepFor(0.1f);
        EXPECT_EQ(keypad->getInputText(), c.aSecondLater);
    }
}

TEST_F(KeyBoardLayerTest, AReopenBeforeAWrongCodesWipeStartsEmptyAndKeepsTheNewDigits) {
    struct Case {
        float reopenAfter;  // seconds after the wrong code was closed with ok
        const char* keys;   // typed once the keypad is in again
    };
    // The reopen falls, in order, after the slide-out but before the wipe, during the slide-out,
    // just before the wipe, and after it.
    const Case cases[] = {{0.5f, "28"}, {0.1f, "2849"}, {0.95f, "7"}, {1.5f, "93"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reopenAfter);
        openNew();
        press("123456!");
        stepFor(c.reopenAfter);
        keypad->show();
        EXPECT_EQ(keypad->getInputText(), "");
        stepFor(0.25f);
        press(c.keys);
        // Outlasts the one-second delay of the old wipe, so a wipe that show() failed to call off
        // would erase the new digits here.
        stepFor(1.5f);
        EXPECT_EQ(keypad->getInputText(), c.keys);
    }
}

TEST_F(KeyBoardLayerTest, APressShadesTheKeyWithASoundAndSlidingOffEntersNothing) {
    engine::Widget* five = key("5");
    engine::Node* shade = five->getChildByName("black");
    // Drops sounds from earlier steps, so the count of one below belongs to this press alone.
    engine::Audio::getInstance()->clearPlayedEffects();
    engine::TouchInjector::began(centreOf(five));
    stepFor(0.15f);
    EXPECT_EQ(shade->getOpacity(), KeyBoardLayer::SHADE_OPACITY);
    ASSERT_EQ(engine::Audio::getInstance()->getPlayedEffects().size(), 1u);
    EXPECT_EQ(engine::Audio::getInstance()->getPlayedEffects().back().name, SoundManager::fileName::VANITY_BTN);
    engine::TouchInjector::moved(Vec2(320, 900));
    engine::TouchInjector::ended(Vec2(320, 900));
    EXPECT_EQ(shade->getOpacity(), 0);
    EXPECT_EQ(keypad->getInputText(), "");

    tapOn(five);
    EXPECT_EQ(shade->getOpacity(), 0);
    EXPECT_EQ(keypad->getInputText(), "5");
}

TEST_F(KeyBoardLayerTest, CloseWidgetClosesButIgnoresTapsWhileTheInputFlagIsSetUnlikeTheKeys) {
    // With the flag set the close widget ignores its tap, while the digit and ok keys still work.
    GameManager::isTouch = true;
    tapOn(closeWidget());
    EXPECT_TRUE(keypad->isShownNow());
    press("7");
    EXPECT_EQ(keypad->getInputText(), "7");
    press("!");
    EXPECT_FALSE(keypad->isShownNow());
    GameManager::isTouch = false;

    keypad->show();
    stepFor(0.25f);
    tapOn(closeWidget());
    EXPECT_FALSE(keypad->isShownNow());
    stepFor(0.25f);
    EXPECT_FALSE(keypad->isVisible());
    // The short code has survived both closes and the reopen between them, unlike a wrong
    // six-digit code, which show() clears.
    EXPECT_EQ(keypad->getInputText(), "7");
}

TEST_F(KeyBoardLayerTest, TheShownKeypadSwallowsTouchesAndAReopenDuringTheSlideOutStaysShown) {
    tap(Vec2(320, 800));
    EXPECT_EQ(probe->began, 0);
    keypad->close();
    // Stops partway through the slide-out, so show() has to overrule a close still in progress;
    // the 0.3 s after it would let a leftover hide take effect.
    stepFor(0.1f);
    keypad->show();
    stepFor(0.3f);
    EXPECT_TRUE(keypad->isVisible());
    EXPECT_EQ(keypad->getKeyPanel()->getPositionY(), keypad->getKeyPanel()->getContentSize().height);
    keypad->close();
    stepFor(0.25f);
    tap(Vec2(320, 800));
    EXPECT_EQ(probe->began, 1);
}

TEST_F(KeyBoardLayerTest, WithoutItsSceneFileTheKeypadSaysSoAndStillOpensAndCloses) {
    // Must come before create(), which loads the scene file; the log capture also has to exist by
    // then to catch the message.
    engine::FileUtils::getInstance()->setSearchPaths({});
    engine::LogCapture log;
    KeyBoardLayer* empty = KeyBoardLayer::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(log.contains("KeyBoardLayer: KeyBoardLayer.csb could not be loaded"));
    content->addChild(empty);
    empty->show();
    empty->close();
    // No time is stepped after close(): without a loaded panel the keypad hides at once instead of
    // after a slide.
    EXPECT_FALSE(empty->isVisible());
}

}  // namespace

/*
 * Exercises the result board from its hidden start to its close: show() rolls three values, each
 * accepted tap stops the next one on its stored counter, and the third brings applause and later
 * the OK button. Most checks bracket a moment in time by stepping to just before and just after
 * it, so the step lengths depend on each other. A touch probe beneath the board tells whether the
 * board let a tap through, and the counters saved in SetUp supply the expected texts.
 */
#include "Scene/ResultLayer.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "OverlayTestFixture.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"

namespace {

class ResultLayerTest : public OverlayTest {
protected:
    // The counters are saved before the board is created. The probe is added ahead of the board
    // and so lies beneath it, and the last call empties the list of effects, so that each test
    // sees only the sounds it causes.
    void SetUp() override {
        OverlayTest::SetUp();
        DataManager* data = DataManager::getInstance();
        data->saveTime(3725);
        data->saveTouchCount(57);
        data->saveHintCount(4);
        probe = TouchProbe::create();
        content->addChild(probe);
        board = ResultLayer::create();
        content->addChild(board);
        effectsPlayed();
    }
    // Shown, and past the 6 s without input.
    void showAndWait() {
        board->show();
        stepFor(6.05f);
    }
    void tapScreen() { tap(engine::Vec2(320, 100)); }
    std::vector<std::string> values() const {
        return {board->getTimeValue()->getString(), board->getTouchValue()->getString(),
                board->getHintValue()->getString()};
    }
    // Each stopped value adds one particle system as a direct child of the board, so this counts
    // the bursts that have not yet been removed.
    size_t stars() const { return childrenOfType<engine::ParticleSystem>(board); }

    TouchProbe* probe = nullptr;
    ResultLayer* board = nullptr;
};

TEST_F(ResultLayerTest, TheSceneFileHoldsEveryChildAndStartsTransparent) {
    ASSERT_NE(board->getRoot(), nullptr);
    for (const char* name : {"timeCount", "touchCount", "hintCount", "timeLabel", "touchLabel", "hintLabel"})
        EXPECT_NE(board->getRoot()->getChildByName<engine::Text*>(name), nullptr) << name;
    ASSERT_NE(board->getOkButton(), nullptr);
    EXPECT_EQ(board->getRoot()->getOpacity(), 0);
    EXPECT_EQ(board->getOkButton()->getOpacity(), 0);
    EXPECT_EQ(board->getOpacity(), 0);
}

TEST_F(ResultLayerTest, BeforeShowTheBoardTakesNoTouchAndRevealsNothing) {
    tapScreen();
    EXPECT_EQ(probe->began, 1);
    EXPECT_EQ(board->getStep(), 0);
    EXPECT_EQ(stars(), 0u);
}

TEST_F(ResultLayerTest, ShowRollsTheThreeValuesUnderAVeilWithADrumRoll) {
    board->show();
    EXPECT_TRUE(board->isShown());
    EXPECT_TRUE(inputBlocked());
    stepFor(1.05f);
    EXPECT_EQ(board->getRoot()->getOpacity(), 255);
    EXPECT_EQ(board->getOpacity(), ResultLayer::VEIL_OPACITY);
    const std::vector<std::string> started = effectsPlayed();
    ASSERT_EQ(started, std::vector<std::string>{SoundManager::fileName::DRUM_ROLL_START});

    // A rolling text can't be mistaken for a stored one: rolled minutes and seconds run from 10 to
    // 99 while 1:02:05 has leading zeros, and rolled touches have four digits and hints two,
    // against the stored 57 and 4.
    const std::regex time("[0-8]:[1-9][0-9]:[1-9][0-9]"), touches("[1-9][0-9]{3}"), hints("[1-9][0-9]");
    std::vector<std::string> last = values();
    int changes = 0;
    for (int roll = 0; roll < 20; ++roll) {
        stepFor(0.1f);
        const std::vector<std::string> now = values();
        EXPECT_TRUE(std::regex_match(now[0], time)) << now[0];
        EXPECT_TRUE(std::regex_match(now[1], touches)) << now[1];
        EXPECT_TRUE(std::regex_match(now[2], hints)) << now[2];
        // Counts a sample as changed when at least one of the three texts differs from the sample
        // before. The limit of 15 out of 20 leaves room for repeats.
        changes += now != last;
        last = now;
    }
    EXPECT_GT(changes, 15);
}

TEST_F(ResultLayerTest, TapsInTheFirstSixSecondsDoNothing) {
    board->show();
    stepFor(5.9f);
    tapScreen();
    EXPECT_EQ(board->getStep(), 0);
    // The tap is swallowed rather than passed on: the probe beneath sees nothing even while the
    // board ignores input.
    EXPECT_EQ(probe->began, 0);
}

TEST_F(ResultLayerTest, EachTapStopsTheNextValueOnItsStoredCounter) {
    struct Stop {
        int value;
        const char* shows;
    };
    // The first field is the index into values(); the step after the tap is one higher. The saved
    // 3725 s are 1 x 3600 + 2 x 60 + 5, hence 1:02:05.
    const Stop stops[] = {{0, "1:02:05"}, {1, "57"}, {2, "4"}};
    showAndWait();
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.shows);
        effectsPlayed();
        tapScreen();
        EXPECT_EQ(board->getStep(), stop.value + 1);
        EXPECT_EQ(values()[static_cast<size_t>(stop.value)], stop.shows);
        EXPECT_EQ(stars(), 1u);
        EXPECT_EQ(effectsPlayed(), std::vector<std::string>{SoundManager::fileName::DRUM_ROLL_END});
        // The value stays; the ones after it still roll.
        const std::vector<std::string> before = values();
        stepFor(0.55f);
        tapScreen();  // blocked for 1 s
        EXPECT_EQ(board->getStep(), stop.value + 1);
        EXPECT_EQ(values()[static_cast<size_t>(stop.value)], stop.shows);
        // Index 2, the hints, keeps rolling after the first two stops. At the third stop it is the
        // value just fixed, so the check is left out.
        if (stop.value < 2) {
            EXPECT_NE(values()[2], before[2]);
        }
        // Brings the time since the counted tap to 1.05 s, past the block, and the next step to
        // 2.55 s, by which the stars are gone.
        stepFor(0.5f);
        stepFor(1.5f);
        EXPECT_EQ(stars(), 0u);
    }
    EXPECT_EQ(probe->began, 0);
}

TEST_F(ResultLayerTest, AfterTheThirdTapApplauseAndTheOkButtonTakesTapsFromEightSeconds) {
    showAndWait();
    for (int n = 0; n < 3; ++n) {
        tapScreen();
        stepFor(1.05f);
    }
    EXPECT_EQ(board->getStep(), 3);
    const std::vector<std::string> played = effectsPlayed();
    EXPECT_NE(std::find(played.begin(), played.end(), SoundManager::fileName::CLAP), played.end());
    EXPECT_TRUE(inputBlocked());  // 7 s after the third tap

    // The loop already ran 1.05 s past the third tap, so this reaches 6.95 s, just before the
    // button begins to appear. The next step lands at 7.45 s, halfway through its fade, where a
    // tap must not close the board.
    stepFor(5.9f);  // 7 s after the third tap
    EXPECT_EQ(board->getOkButton()->getOpacity(), 0);
    stepFor(0.5f);
    EXPECT_GT(board->getOkButton()->getOpacity(), 0);
    EXPECT_LT(board->getOkButton()->getOpacity(), 255);
    tapOn(board->getOkButton());
    EXPECT_FALSE(board->isClosed());
    stepFor(0.6f);  // 8.1 s
    EXPECT_EQ(board->getOkButton()->getOpacity(), 255);
    // The board still covers the screen: nothing beneath it is tapped.
    tapScreen();
    EXPECT_EQ(probe->began, 0);
    EXPECT_EQ(board->getStep(), 3);

    tapOn(board->getOkButton());
    // The stored counters are cleared at the tap itself, while the board is still fading and input
    // is blocked.
    DataManager* data = DataManager::getInstance();
    EXPECT_EQ(data->getTime(), 0);
    EXPECT_EQ(data->getTouchCount(), 0);
    EXPECT_EQ(data->getHintCount(), 0);
    EXPECT_TRUE(inputBlocked());
    stepFor(1.45f);
    EXPECT_FALSE(board->isClosed());
    stepFor(0.1f);
    EXPECT_TRUE(board->isClosed());
    EXPECT_EQ(board->getOpacity(), 0);
    EXPECT_EQ(board->getRoot()->getOpacity(), 0);
    // Closing hides the board but leaves it on its parent. It must then stop taking touches, which
    // the final tap proves by reaching the probe for the first time.
    EXPECT_EQ(board->getParent(), content);
    EXPECT_FALSE(board->getOkButton()->isTouchEnabled());
    tapScreen();
    EXPECT_EQ(probe->began, 1);
}

TEST_F(ResultLayerTest, AStoredPlayTimeShowsAsHoursMinutesAndSeconds) {
    // Covers zero, a time below one minute, and 360000 / 3600 = 100 hours, which shows that hours
    // are neither padded nor limited to two digits.
    const std::pair<int, const char*> times[] = {{0, "0:00:00"}, {45, "0:00:45"}, {360000, "100:00:00"}};
    for (const auto& [seconds, shown] : times) {
        DataManager::getInstance()->saveTime(seconds);
        ResultLayer* other = ResultLayer::create();
        content->addChild(other);
        other->show();
        stepFor(6.05f);
        tap(engine::Vec2(320, 100));
        EXPECT_EQ(other->getTimeValue()->getString(), shown);
        // Removed before the next pass so that only one shown board takes the tap; the step after
        // it outlasts the one-second block which the tap started.
        other->removeFromParent();
        stepFor(1.05f);
    }
}

TEST_F(ResultLayerTest, WithoutItsSceneFileTheBoardStillShowsAndClosesAndSaysSo) {
    engine::FileUtils::getInstance()->setSearchPaths({});
    engine::LogCapture log;
    ResultLayer* empty = ResultLayer::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(log.contains("ResultLayer: ResultLayer.csb could not be loaded"));
    content->addChild(empty);
    empty->show();
    stepFor(6.05f);
    for (int n = 0; n < 3; ++n) {
        tapScreen();
        stepFor(1.05f);
    }
    EXPECT_EQ(empty->getStep(), 3);
    // Closes by a direct call instead of a tap on the OK button, and takes the same 1.5 s.
    empty->close();
    stepFor(1.55f);
    EXPECT_TRUE(empty->isClosed());
}

}  // namespace

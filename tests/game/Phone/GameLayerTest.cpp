/*
 * Checks the host that lays one of the phone's two games over the play screen: which game an item
 * type selects, which touches get through to it, and how the music changes when a host is pushed
 * and removed. The fixture starts a running play screen for each test; the tests put a host on it,
 * step the clock and then read the music, the layer stack or the game's nodes. For the touches the
 * host holds a recording game instead of a real one, so its list shows exactly what was handed on.
 */
#include "Phone/GameLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MiniGameFixture.h"
#include "Phone/FirstGameLayer.h"
#include "Phone/SecondGameLayer.h"

namespace {

// A game that writes down the points the host hands it.
class RecordingGame : public BaseLayer {
public:
    static RecordingGame* create() { return engine::createAutoreleased<RecordingGame>(); }
    void touch(const engine::Vec2& p) override { record("began", p); }
    void touchMoved(const engine::Vec2& p) override { record("moved", p); }
    void touchEnded(const engine::Vec2& p) override { record("ended", p); }
    std::vector<std::string> seen;

private:
    void record(const char* what, const engine::Vec2& p) {
        // Keeps only y, cut to a whole number, which gives entries such as "began 201". The
        // touches in the test share one x, so y is enough to tell them apart.
        seen.push_back(std::string(what) + " " + std::to_string(static_cast<int>(p.y)));
    }
};

using RecordingHost = TestHost<RecordingGame>;

}  // namespace

using GameLayerTest = MiniGameTest;

TEST_F(GameLayerTest, ItemTypeTwoHoldsTheTapToWalkGameAndAnyOtherTheFallingBlockGame) {
    // Of these values 2 alone gives the second game; 0, 3 and -1 fall back to the first as 1 does,
    // while the host still reports the type it was given.
    for (int type : {2, 1, 0, 3, -1}) {
        GameLayer* host = GameLayer::createWithItemType(type);
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(host->getItemType(), type);
        EXPECT_EQ(dynamic_cast<SecondGameLayer*>(host->getGame()) != nullptr, type == 2) << type;
        EXPECT_EQ(dynamic_cast<FirstGameLayer*>(host->getGame()) != nullptr, type != 2) << type;
        EXPECT_EQ(host->getGame()->getParent(), host);
        EXPECT_EQ(host->getPoints().size(), 1u);
        EXPECT_EQ(host->getContentSize(), engine::Size(640, 736));
    }
}

TEST_F(GameLayerTest, ATouchBeginsForTheGameOnlyStrictlyInsideTheViewsBand) {
    RecordingHost* host = push(RecordingHost::create());
    // The band is 736 points high and starts 200 above the bottom, so 200 and 936 are its edges. A
    // touch on an edge has no "began", yet its moves and its end still arrive: a game can be
    // handed these without a start.
    for (float y : {200.0f, 201.0f, 935.0f, 936.0f}) {
        scene->touch(engine::Vec2(320, y));
        scene->touchMoved(engine::Vec2(320, y));
        scene->touchEnded(engine::Vec2(320, y));
    }
    EXPECT_EQ(host->hosted()->seen,
              (std::vector<std::string>{"moved 200", "ended 200", "began 201", "moved 201", "ended 201", "began 935",
                                        "moved 935", "ended 935", "moved 936", "ended 936"}));
}

TEST_F(GameLayerTest, EachGameChangesTheMusicAndClosingBringsThePlayMusicBack) {
    stepFor(2.0f);  // the play screen's own music
    for (int type : {1, 2}) {
        GameLayer* host = push(GameLayer::createWithItemType(type));
        stepFor(1.1f);
        EXPECT_EQ(music(), type == 1 ? "bgm_game1.mp3" : "bgm_game2.mp3");
        EXPECT_FLOAT_EQ(SoundManager::getInstance()->getDefaultBgmVolume(), SoundManager::BGM_MINI_GAME_VOLUME);
        scene->removeObjectLayer();
        EXPECT_FALSE(onStack(host));
        stepFor(1.1f);
        EXPECT_EQ(music(), SoundManager::fileName::BGM_GAME);
        EXPECT_FLOAT_EQ(SoundManager::getInstance()->getDefaultBgmVolume(), SoundManager::BGM_GAME_VOLUME);
    }
    EXPECT_FALSE(isComplete(2003));
    EXPECT_FALSE(isComplete(2004));
}

TEST_F(GameLayerTest, BackRightAfterThePushStillLeavesThePlayMusicOn) {
    stepFor(2.0f);
    // The delays run from no frame at all to 0.2 s, so the removal meets the push's change of
    // music at different early moments. Three seconds later the play music must have won each
    // time.
    for (float after : {0.0f, 1.0f / 60, 0.05f, 0.1f, 0.2f}) {
        push(GameLayer::createWithItemType(1));
        stepFor(after);
        scene->removeObjectLayer();
        stepFor(3.0f);
        EXPECT_EQ(music(), SoundManager::fileName::BGM_GAME) << "back " << after << " s after the push";
    }
}

// Two bodies that meet in the play screen's world, as the walker's objects would.
TEST_F(GameLayerTest, AContactWhileTheFallingBlockGameIsHostedChangesNothing) {
    GameLayer* host = push(GameLayer::createWithItemType(1));
    auto* game = static_cast<FirstGameLayer*>(host->getGame());
    stepFor(0.5f);
    engine::Node* ball = addBallOverGround(game, -1).ball;
    // The ball and the ground hang on the game itself, not on getObj(), so this number covers the
    // game's own blocks alone.
    const int blocks = static_cast<int>(game->getObj()->getChildren().size());
    stepFor(1.0f);
    // The ground edge lies at y 600 and the ball's radius is 10, so its centre rests near 610.
    // Having fallen there from 700 also proves that the contact took place.
    EXPECT_LT(ball->getPositionY(), 615.0f) << "fell onto the ground";
    EXPECT_GT(ball->getPositionY(), 605.0f) << "and rests on it";
    EXPECT_EQ(ball->getOpacity(), 255);
    EXPECT_EQ(static_cast<int>(game->getObj()->getChildren().size()), blocks);
    EXPECT_FALSE(inputHeld());
}

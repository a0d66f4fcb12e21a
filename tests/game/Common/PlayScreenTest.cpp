/*
 * Checks that PlayScreen::running() follows the current scene, and that a bonus animal handed over
 * without a counter is logged and not counted. The first tests swap, drop or never run the game
 * scene and ask again. The last one runs a game scene whose counter is null and takes a table of
 * hand-overs through it, each from a newly seeded game.
 */
#include "Common/PlayScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../Room/Closeup/CornerFixture.h"
#include "../Room/RoomTestFixture.h"
#include "Manager/SceneManager.h"
#include "Room/Closeup/Crocodile.h"
#include "Room/Closeup/CrocodileMouth.h"
#include "Room/Closeup/Horse.h"
#include "Room/Closeup/MerryGoRound.h"
#include "Room/Closeup/Sheep.h"
#include "Room/Closeup/TrashBox.h"
#include "engine/Log.h"

namespace {

constexpr int STAGE_3 = 2053;
constexpr int STAGE_3_AGAIN = 2106;

class PlayScreenTest : public RoomTest {};

TEST_F(PlayScreenTest, TheRunningPlayScreenIsTheGameSceneWhileItIsCurrentAndNothingElse) {
    EXPECT_EQ(PlayScreen::running(), nullptr);  // no scene at all

    GameScene* game = runGameScene();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(PlayScreen::running(), static_cast<PlayScreen*>(game));

    director()->replaceScene(SceneManager::getInstance()->scene(SceneManager::TITLE));
    stepFor(0.1f);
    // A scene is current here, so the null below comes from its kind and not from the lack of a
    // scene as at the start.
    ASSERT_NE(SceneManager::getInstance()->getCurrentScene(), nullptr);
    EXPECT_EQ(PlayScreen::running(), nullptr);
}

TEST_F(PlayScreenTest, APlayScreenThatGoesAndADroppedSceneManagerLeaveNoneRunning) {
    // Built and current, but never run: it goes at the end of the step.
    SceneManager::setContentLayerForTests(SceneManager::GAME, []() -> Vantor::Scene* { return GameScene::create(); });
    SceneManager::getInstance()->scene(SceneManager::GAME);
    EXPECT_NE(PlayScreen::running(), nullptr);
    // The director was never given this scene, so one frame is enough for it to go, and running()
    // must not return the stale pointer.
    stepFor(1.0f / 60);
    EXPECT_EQ(PlayScreen::running(), nullptr);

    ASSERT_NE(runGameScene(), nullptr);
    // The game scene was running until here; without the manager that held it as current,
    // running() must answer null.
    SceneManager::destroyInstanceForTests();
    EXPECT_EQ(PlayScreen::running(), nullptr);
}

// The play screen with its bonus counter lost.
class CounterlessGameScene : public GameScene {
public:
    BonusListLayer* getBonusListLayer() const override { return nullptr; }
};

class CounterlessPlayScreenTest : public CornerTest {
protected:
    // The replacement content is set after the base set-up and before the scene is requested, so
    // the new GAME scene is the counterless one. The inherited game pointer is then read again, as
    // it must refer to this scene.
    void SetUp() override {
        CornerTest::SetUp();
        SceneManager::setContentLayerForTests(SceneManager::GAME, []() -> Vantor::Scene* {
            return engine::createAutoreleased<CounterlessGameScene>();
        });
        director()->replaceScene(SceneManager::getInstance()->scene(SceneManager::GAME));
        stepFor(0.1f);
        game = dynamic_cast<GameScene*>(SceneManager::getInstance()->getCurrentScene());
        ASSERT_NE(game, nullptr);
    }
};

TEST_F(CounterlessPlayScreenTest, EveryBonusAnimalHandedOverWithoutACounterIsLoggedNotCounted) {
    struct Case {
        const char* name;
        Seed seed;
        std::function<void()> handOver;
        const char* line;
    };
    const Case cases[] = {
        {"crocodile", {{CLEARED}}, [this] { push(Crocodile::create())->close(); },
         "Crocodile: no bonus counter on the play screen; bonus animal 1108 is not counted"},
        {"crocodile's mouth", {{CLEARED}},
         [this] {
             // The mouth is opened on top of the crocodile, so only the upper view is closed here
             // and the cleanup at the loop's end deals with what remains.
             push(Crocodile::create());
             push(CrocodileMouth::create())->close();
         },
         "CrocodileMouth: no bonus counter on the play screen; bonus animal 1108 is not counted"},
        {"horse", {{CLEARED}}, [this] { push(Horse::create())->close(); },
         "Horse: no bonus counter on the play screen; bonus animal 1102 is not counted"},
        {"merry-go-round", {{CLEARED, STAGE_3, STAGE_3_AGAIN}},
         [this] { tapPart(push(MerryGoRound::create()), "3"); },
         "MerryGoRound: no bonus counter on the play screen; bonus animal 1102 is not counted"},
        {"sheep", {{CLEARED}}, [this] { push(Sheep::create())->close(); },
         "Sheep::close: no bonus counter on the play screen; bonus animal 1101 is not counted"},
        {"rabbit", {{CLEARED, 2049, 2105}},
         [this] { tapPart(push(TrashBox::create()), "bonus"); },
         "ObjectLayer::setBonusGameItem: no bonus counter on the play screen; bonus animal 1106 is not counted"},
    };
    for (const Case& c : cases) {
        // All cases share the same expectations, so the trace tells which one failed.
        SCOPED_TRACE(c.name);
        newGame(c.seed);
        // Capturing starts after newGame(), so lines logged while seeding cannot satisfy the
        // check.
        engine::LogCapture log;
        c.handOver();
        // Gives the hand-over time to finish before the log and the count are read.
        stepFor(1.0f);
        EXPECT_TRUE(log.contains(c.line));
        EXPECT_EQ(counter(), 0);
        while (stackSize() > 1) pop();
        // Lets the popped views settle before the next case seeds its game.
        stepFor(0.5f);
    }
}

}  // namespace

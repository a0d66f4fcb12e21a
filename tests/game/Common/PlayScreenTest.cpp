#include "Common/PlayScreen.h"

#include <gtest/gtest.h>

#include "../Room/RoomTestFixture.h"
#include "Manager/SceneManager.h"

namespace {

class PlayScreenTest : public RoomTest {};

TEST_F(PlayScreenTest, TheRunningPlayScreenIsTheGameSceneWhileItIsCurrentAndNothingElse) {
    EXPECT_EQ(PlayScreen::running(), nullptr);  // no scene at all

    GameScene* game = runGameScene();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(PlayScreen::running(), static_cast<PlayScreen*>(game));

    director()->replaceScene(SceneManager::getInstance()->scene(SceneManager::TITLE));
    stepFor(0.1f);
    ASSERT_NE(SceneManager::getInstance()->getCurrentScene(), nullptr);
    EXPECT_EQ(PlayScreen::running(), nullptr);
}

TEST_F(PlayScreenTest, APlayScreenThatGoesAndADroppedSceneManagerLeaveNoneRunning) {
    // Built and current, but never run: it goes at the end of the step.
    SceneManager::setContentLayerForTests(SceneManager::GAME, []() -> Vantor::Scene* { return GameScene::create(); });
    SceneManager::getInstance()->scene(SceneManager::GAME);
    EXPECT_NE(PlayScreen::running(), nullptr);
    stepFor(1.0f / 60);
    EXPECT_EQ(PlayScreen::running(), nullptr);

    ASSERT_NE(runGameScene(), nullptr);
    SceneManager::destroyInstanceForTests();
    EXPECT_EQ(PlayScreen::running(), nullptr);
}

}  // namespace

/*
 * Steps simulated time through the splash scene, checking that its picture fades in over about two
 * seconds and that the title takes over at three seconds without a tap. Both tests enter through
 * runSplash, where the scene manager builds the scene and the director runs it, and then read the
 * manager's scene type as time passes. The second test removes the search paths first, so the same
 * hand-over is checked without a scene file.
 */
#include "Scene/SplashScene.h"

#include <gtest/gtest.h>

#include "../Common/FrameTestFixture.h"
#include "engine/Log.h"
#include "engine/Widget.h"

namespace {

class SplashSceneTest : public CountedTitleTest {
protected:
    static SplashScene* runSplash() {
        director()->runWithScene(SceneManager::getInstance()->scene(SceneManager::SPLASH));
        return dynamic_cast<SplashScene*>(SceneManager::getInstance()->getCurrentScene());
    }
    static engine::Widget* picture(SplashScene* splash) {
        return splash->getChildren().at(0)->getChildByName<engine::Widget*>(Constants::SplashScene::SPLASH);
    }
};

TEST_F(SplashSceneTest, ThePictureFadesInAndTheTitleFollowsAfterThreeSecondsWithoutInput) {
    engine::LogCapture log;
    SplashScene* splash = runSplash();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::SPLASH);
    ASSERT_NE(picture(splash), nullptr);
    EXPECT_EQ(picture(splash)->getOpacity(), 0);
    EXPECT_FALSE(log.contains("missing"));

    stepFor(1.0f);
    EXPECT_GT(picture(splash)->getOpacity(), 100);
    EXPECT_LT(picture(splash)->getOpacity(), 160);
    stepFor(1.05f);
    EXPECT_EQ(picture(splash)->getOpacity(), 255);
    stepFor(0.9f);  // 2.95 s
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::SPLASH);

    stepFor(0.1f);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    EXPECT_EQ(titlesBuilt, 1);
    // The scene type changes when the white fade begins, not when it ends, so the title is already
    // current while the director is still in transition for about two more seconds.
    EXPECT_TRUE(director()->isInTransition());
    EXPECT_EQ(director()->getTransitionColor(), engine::Color3B::white());
    stepFor(2.05f);
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_EQ(titlesBuilt, 1);
    EXPECT_EQ(director()->getRunningScene(), SceneManager::getInstance()->getCurrentScene()->getParent());
}

TEST_F(SplashSceneTest, WithoutItsSceneFileTheSplashStillLeadsToTheTitle) {
    engine::FileUtils::getInstance()->setSearchPaths({});
    engine::LogCapture log;
    ASSERT_NE(runSplash(), nullptr);
    EXPECT_TRUE(log.contains("SplashScene.csb"));
    stepFor(3.05f);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
}

}  // namespace

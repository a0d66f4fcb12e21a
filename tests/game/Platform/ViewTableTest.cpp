/*
 * Checks that ViewTable connects the managers with the screens and overlays they create. Each test
 * takes entries out by setting null, watches the manager log and create nothing, then calls
 * ViewTable::fill() and sees the real classes appear.
 */
#include "Platform/ViewTable.h"

#include <gtest/gtest.h>

#include "../Common/FrameTestFixture.h"
#include "Scene/ClearScene.h"
#include "Scene/CreditScene.h"
#include "Scene/GameScene.h"
#include "Scene/HintViewLayer.h"
#include "Scene/MemoLayer.h"
#include "Scene/SplashScene.h"
#include "Scene/TitleScene.h"
#include "Scene/TutorialLayer.h"
#include "engine/Log.h"

namespace {

class ViewTableTest : public FrameTest {
protected:
    // Builds the scene through the manager, then tests the class of the content it holds; with no
    // current content the cast gives null and the result is false.
    template <class Layer>
    static bool builtAs(int type) {
        SceneManager::getInstance()->scene(type);
        return dynamic_cast<Layer*>(SceneManager::getInstance()->getCurrentScene()) != nullptr;
    }
};

TEST_F(ViewTableTest, EverySceneTypeBuildsItsOwnContentLayer) {
    // Plain numbers pin the value of each scene type as well as its class.
    EXPECT_TRUE(builtAs<TitleScene>(0));
    EXPECT_TRUE(builtAs<GameScene>(1));
    EXPECT_TRUE(builtAs<ClearScene>(2));
    EXPECT_TRUE(builtAs<CreditScene>(3));
    EXPECT_TRUE(builtAs<SplashScene>(4));
}

TEST_F(ViewTableTest, ATypeTakenOutOfTheTableIsUnknownUntilItIsFilledAgain) {
    SceneManager::setContentLayer(SceneManager::CREDIT, nullptr);
    engine::LogCapture log;
    SceneManager::getInstance()->scene(SceneManager::CREDIT);
    EXPECT_EQ(SceneManager::getInstance()->getCurrentScene(), nullptr);
    EXPECT_EQ(log.count("error::未定義のシーンです。"), 1u);

    ViewTable::fill();
    EXPECT_TRUE(builtAs<CreditScene>(3));
}

TEST_F(ViewTableTest, TheManagersMakeTheGamesOverlaysFromItAndWithoutItOnlyLog) {
    RecordingContent* content = runContent();
    MemoManager::getInstance()->enabled = true;
    auto makeAll = [] {
        GameManager::getInstance()->showTutorialLayer();
        ProgressManager::getInstance()->provideIncentive();
        MemoManager::getInstance()->show();
    };

    GameManager::setTutorialFactory(nullptr);
    ProgressManager::setHintCardFactory(nullptr);
    MemoManager::setPadOpener(nullptr);
    engine::LogCapture log;
    // With the three makers gone, each call only logs its own line and the content gets no child.
    makeAll();
    EXPECT_EQ(content->getChildrenCount(), 0u);
    EXPECT_EQ(log.count("GameManager::showTutorialLayer: no tutorial was given at start-up"), 1u);
    EXPECT_EQ(log.count("Hint 3001 is open, but no hint card was given at start-up"), 1u);
    EXPECT_EQ(log.count("MemoManager::show: no memo pad was given at start-up"), 1u);

    ViewTable::fill();
    // The failed round used nothing up: the same calls, hint 3001 included, now give exactly one
    // overlay each.
    makeAll();
    EXPECT_EQ(childrenOfType<TutorialLayer>(content), 1u);
    EXPECT_EQ(childrenOfType<HintViewLayer>(content), 1u);
    EXPECT_EQ(childrenOfType<MemoLayer>(content), 1u);
}

}  // namespace

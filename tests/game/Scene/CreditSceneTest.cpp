/*
 * Checks the way out of the credit scene: its text takes taps from about 3 s on, and one tap fades
 * to the title. The scene manager names the title at the tap, while the director runs it when the
 * fade is over, so the tests look at both.
 */
#include "Scene/CreditScene.h"

#include <gtest/gtest.h>

#include "../Common/FrameTestFixture.h"
#include "Touching.h"
#include "engine/Log.h"
#include "engine/Widget.h"

namespace {

class CreditSceneTest : public CountedTitleTest {
protected:
    // Gives null if the current scene is of another type.
    static CreditScene* runCredit() {
        director()->runWithScene(SceneManager::getInstance()->scene(SceneManager::CREDIT));
        return dynamic_cast<CreditScene*>(SceneManager::getInstance()->getCurrentScene());
    }
};

TEST_F(CreditSceneTest, TheTextStartsUntouchableAndIgnoresTapsForThreeSeconds) {
    engine::LogCapture log;
    CreditScene* credit = runCredit();
    ASSERT_NE(credit, nullptr);
    ASSERT_NE(credit->getSentence(), nullptr);
    EXPECT_FALSE(log.contains("missing"));
    EXPECT_FALSE(credit->getSentence()->isTouchEnabled());

    stepFor(2.9f);
    tapOn(credit->getSentence());
    // Gives a tap wrongly accepted at 2.9 s time to show.
    stepFor(0.1f);
    EXPECT_EQ(titlesBuilt, 0);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::CREDIT);
}

TEST_F(CreditSceneTest, ATapAfterThreeSecondsFadesToTheTitleOnce) {
    CreditScene* credit = runCredit();
    stepFor(3.05f);
    EXPECT_TRUE(credit->getSentence()->isTouchEnabled());
    tapOn(credit->getSentence());
    EXPECT_EQ(titlesBuilt, 1);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    // The text takes no second tap while the title fades in.
    EXPECT_FALSE(credit->getSentence()->isTouchEnabled());
    stepFor(2.05f);
    EXPECT_EQ(titlesBuilt, 1);
    EXPECT_EQ(director()->getRunningScene(), SceneManager::getInstance()->getCurrentScene()->getParent());
}

TEST_F(CreditSceneTest, TheTapIgnoresTheGlobalInputFlag) {
    CreditScene* credit = runCredit();
    stepFor(3.05f);
    // Raised once the text is touchable, so nothing but this flag could stop the tap.
    GameManager::isTouch = true;
    tapOn(credit->getSentence());
    EXPECT_EQ(titlesBuilt, 1);
}

TEST_F(CreditSceneTest, WithoutItsSceneFileTheSceneIsEmptyAndSaysSo) {
    // Without search paths the file can't be found; the scene is still created, with a null
    // sentence.
    engine::FileUtils::getInstance()->setSearchPaths({});
    engine::LogCapture log;
    CreditScene* credit = runCredit();
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(credit->getSentence(), nullptr);
    EXPECT_TRUE(log.contains("CreditScene: CreditScene.csb could not be loaded"));
}

}  // namespace

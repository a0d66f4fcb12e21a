/*
 * Checks the title scene against simulated time: its opening fades and music, the moment taps are
 * accepted, the iris that leads to the play screen, and the pop-up, message box and picture that
 * can lie over it. Tests build the title with runTitle, as at launch, or with returnToTitle, which
 * adds a two second delay to the opening. Settings and conditions must be seeded before the title
 * is built. Tests that need a second launch swap in an empty scene, step one frame and drop the
 * managers before building again.
 */
#include "Scene/TitleScene.h"

#include <gtest/gtest.h>

#include "Common/FrameLayer.h"
#include "Common/LineAt.h"
#include "Constants/MessageConstants.h"
#include "PlayScreenFixture.h"
#include "engine/Text.h"

namespace {

using engine::Vec2;

class TitleSceneTest : public PlayScreenTest {
protected:
    void SetUp() override {
        PlayScreenTest::SetUp();
        // With the tutorial counted as seen, a play screen opened from the title comes up without
        // the tutorial layer over it.
        seedConditions({TUTORIAL_SEEN});
        // The messenger pop-up was shown on an earlier launch.
        settings()->setBoolForKey(DataManager::LINE, true);
    }
    // The first child holds the scene file's nodes. The pop-up, message box and shown picture are
    // added beside it, directly on the title, which is why their lookups walk the title's own
    // children.
    engine::Node* root() const { return title->getChildren().at(0); }
    engine::ImageView* image(const char* name) const { return root()->getChildByName<engine::ImageView*>(name); }
    engine::ImageView* cover() const { return title->getCover(); }
    LineAt* popUp() const {
        for (engine::Node* node : title->getChildren())
            if (auto* found = dynamic_cast<LineAt*>(node)) return found;
        return nullptr;
    }
    FrameLayer* messageBox() const {
        for (engine::Node* node : title->getChildren())
            if (auto* found = dynamic_cast<FrameLayer*>(node)) return found;
        return nullptr;
    }
    // The title built while another scene is the current one, as on every return.
    TitleScene* returnToTitle() {
        // Running the game scene first gives the scene manager a current scene, and that is what
        // makes the new title start with its two second delay instead of none.
        runContent(SceneManager::GAME);
        SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
        return dynamic_cast<TitleScene*>(SceneManager::getInstance()->getCurrentScene());
    }

    TitleScene* title = nullptr;
};

TEST_F(TitleSceneTest, TheSceneFileHoldsEveryChildTheTitleLooksUp) {
    // The capture starts before the title is built, because missing children are counted from what
    // the lookups log.
    engine::LogCapture log;
    title = runTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(missingChildren(log), 0u);
    for (const char* name : {"new", "load", "credit"}) EXPECT_NE(root()->getChildByName<engine::Button*>(name), nullptr);
    for (const char* name : {"name", "title", "titleChange", "fade", "challenge", "obj"})
        EXPECT_NE(image(name), nullptr) << name;
    // The cover is on top and starts untouchable; the name and challenge start transparent.
    EXPECT_EQ(root()->getChildren().back(), cover());
    EXPECT_FALSE(cover()->isTouchEnabled());
    EXPECT_EQ(image("name")->getOpacity(), 0);
    EXPECT_EQ(image("challenge")->getOpacity(), 0);
}

TEST_F(TitleSceneTest, AtLaunchMusicAndCoverStartAtOnceAndTheCoverTakesTapsFrom5Point4Seconds) {
    title = runTitle();
    EXPECT_EQ(title->getOpeningDelay(), 0.0f);
    EXPECT_EQ(cover()->getOpacity(), 255);
    // One frame is needed before the music can be checked, as it is started by a scheduled step
    // and not while the title is being built.
    stepFor(1.0f / 60);
    EXPECT_EQ(audio()->getMusicName(), SoundManager::fileName::BGM_TITLE);
    EXPECT_TRUE(audio()->isMusicPlaying());
    EXPECT_TRUE(audio()->isMusicLooping());
    EXPECT_FLOAT_EQ(audio()->getMusicVolume(), 0.5f);

    stepFor(1.0f);
    // About one second into a two second fade-out the opacity should be near 127, so the range 100
    // to 160 leaves room for frame rounding.
    EXPECT_GT(cover()->getOpacity(), 100);
    EXPECT_LT(cover()->getOpacity(), 160);
    stepFor(1.05f);  // 2.07 s
    EXPECT_EQ(cover()->getOpacity(), 0);
    // The cover is fully transparent but stays visible, since it is the node that later takes the
    // tap to start.
    EXPECT_TRUE(cover()->isVisible());
    EXPECT_EQ(image("name")->getOpacity(), 0);
    stepFor(1.5f);  // 3.57 s
    EXPECT_GT(image("name")->getOpacity(), 0);
    EXPECT_LT(image("challenge")->getOpacity(), 255);
    stepFor(1.5f);  // 5.07 s
    EXPECT_EQ(image("name")->getOpacity(), 255);
    EXPECT_EQ(image("challenge")->getOpacity(), 255);

    // The steps so far add up to about 5.07 s, so this lands just before the 5.4 s at which the
    // cover becomes touchable.
    stepFor(0.28f);  // 5.35 s: a tap does nothing and is not remembered
    tapOn(cover());
    EXPECT_FALSE(cover()->isTouchEnabled());
    stepFor(0.1f);
    EXPECT_TRUE(cover()->isTouchEnabled());
    // A further second without an iris shows that the early tap was dropped and not held until the
    // cover opened.
    stepFor(1.0f);
    EXPECT_EQ(irises(title), 0u);
    EXPECT_EQ(popUp(), nullptr);

    // Two quick taps make one iris: its cover takes the second.
    tapOn(cover());
    tapOn(cover());
    EXPECT_EQ(irises(title), 1u);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    // The play screen replaces the title about three seconds after the tap: still the title at 2.9
    // s, the game at 3.1 s.
    stepFor(2.9f);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    stepFor(0.2f);
    auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->getCurrentScene());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(director()->getRunningScene(), game->getParent());
    // The game scene carries an iris of its own after the switch, which is gone within two
    // seconds.
    EXPECT_EQ(irises(game), 1u);
    stepFor(2.0f);
    EXPECT_EQ(irises(game), 0u);
}

TEST_F(TitleSceneTest, OnAReturnMusicAndCoverWaitTwoSecondsAndTapsAreTakenFrom7Point4) {
    title = returnToTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getOpeningDelay(), 2.0f);
    // Each time is the launch time plus the 2.0 s delay: music and cover start between 1.9 s and
    // 2.1 s, and taps open between 7.35 s and 7.45 s, since 5.4 + 2.0 = 7.4.
    stepFor(1.9f);
    EXPECT_FALSE(audio()->isMusicPlaying());
    EXPECT_EQ(cover()->getOpacity(), 255);
    stepFor(0.2f);
    EXPECT_TRUE(audio()->isMusicPlaying());
    EXPECT_LT(cover()->getOpacity(), 255);
    stepFor(5.25f);  // 7.35 s
    EXPECT_FALSE(cover()->isTouchEnabled());
    stepFor(0.1f);
    EXPECT_TRUE(cover()->isTouchEnabled());
}

TEST_F(TitleSceneTest, TheSecondPlaythroughsDecorationsShowOnlyOnceTheGameIsCleared) {
    for (bool cleared : {false, true}) {
        seedConditions(cleared ? std::set<int>{TUTORIAL_SEEN, CLEARED} : std::set<int>{TUTORIAL_SEEN});
        title = runTitle();
        for (const char* name : {"challenge", "obj", "titleChange"})
            EXPECT_EQ(image(name)->isVisible(), cleared) << name << " cleared " << cleared;
        // The empty scene replaces the title and runs one frame before the managers go, so the
        // next pass builds a new title from the newly seeded conditions.
        director()->replaceScene(engine::Scene::create());
        stepFor(1.0f / 60);
        dropManagers();
    }
}

TEST_F(TitleSceneTest, EveryOpeningClearsTheReviewFlagInTheStore) {
    settings()->setBoolForKey(DataManager::IS_REVIEW, true);
    title = runTitle();
    EXPECT_FALSE(DataManager::getInstance()->isReview());
}

TEST_F(TitleSceneTest, TheMessengerPopUpComesOnceAt5Point2AndTakesTheTapsWhileItIsOpen) {
    // Undoes the value from SetUp, which marks the pop-up as already shown, and must happen before
    // the title is built.
    settings()->setBoolForKey(DataManager::LINE, false);
    title = runTitle();
    stepFor(5.15f);
    EXPECT_EQ(popUp(), nullptr);
    stepFor(0.1f);
    ASSERT_NE(popUp(), nullptr);
    // The shown state is recorded when the pop-up appears, not when it is closed.
    EXPECT_TRUE(DataManager::getInstance()->isShowLineAt());
    // At 6.25 s the cover is already touchable, so a tap that makes no iris must have been taken
    // by the pop-up.
    stepFor(1.0f);
    ASSERT_TRUE(cover()->isTouchEnabled());
    tap(Vec2(100, 100));
    EXPECT_EQ(irises(title), 0u);

    tapOn(popUp()->getCloseButton());
    stepFor(0.75f);
    EXPECT_EQ(popUp(), nullptr);
    tap(Vec2(100, 100));
    EXPECT_EQ(irises(title), 1u);

    // The next launch finds the key set, even though the pop-up was closed only once.
    director()->replaceScene(engine::Scene::create());
    stepFor(1.0f / 60);
    dropManagers();
    title = runTitle();
    stepFor(6.0f);
    EXPECT_EQ(popUp(), nullptr);
}

TEST_F(TitleSceneTest, TheNewLoadAndCreditButtonsDoNothing) {
    title = runTitle();
    // Three seconds in, the cover does not yet take taps. From 5.4 s on it would, and an iris
    // could then come from the cover and not from the button under test.
    stepFor(3.0f);
    for (const char* name : {"new", "load", "credit"}) {
        tapOn(root()->getChildByName(name));
        EXPECT_EQ(irises(title), 0u) << name;
        EXPECT_EQ(messageBox(), nullptr) << name;
    }
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
}

TEST_F(TitleSceneTest, TheNewGameConfirmationResetsTheProgressAndStartsThePlayScreen) {
    struct Case {
        engine::LanguageType language;
        const char* text;
    } cases[] = {
        {engine::LanguageType::JAPANESE, MessageConstants::FrameLayer::NEW_GAME},
        {engine::LanguageType::ENGLISH, MessageConstants::FrameLayer::EN_NEW_GAME},
    };
    for (const Case& c : cases) {
        setLanguage(c.language);
        seedConditions({TUTORIAL_SEEN, 2005});
        settings()->setIntegerForKey(DataManager::TOUCH_COUNT, 9);
        title = runTitle();
        stepFor(6.0f);
        // Called directly because tapping the new button does not bring up the box.
        title->showFrameLayer();
        FrameLayer* box = messageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getFrameType(), FrameLayer::YES_NO_BUTTONS);
        EXPECT_EQ(box->getText()->getString(), c.text);
        EXPECT_NE(GameManager::getInstance()->getInteractionBlocker(), nullptr);
        // The box blocks input while it appears, so the Yes button is tapped once the blocker has
        // gone.
        stepFor(1.1f);
        EXPECT_EQ(GameManager::getInstance()->getInteractionBlocker(), nullptr);
        tapOn(box->getYesButton());
        // Condition 2005 was seeded as complete and the touch count as 9. Both must be reset by
        // the tap, before the iris has led to the play screen.
        EXPECT_FALSE(ProgressManager::getInstance()->getCondition(2005)->isComplate());
        EXPECT_EQ(settings()->getIntegerForKey(DataManager::TOUCH_COUNT), 0);
        EXPECT_EQ(irises(title), 1u);
        director()->replaceScene(engine::Scene::create());
        stepFor(1.0f / 60);
        dropManagers();
    }
}

TEST_F(TitleSceneTest, AShownPictureHoldsInputWhileItFadesInAndGoesOnATap) {
    title = runTitle();
    stepFor(6.0f);
    // Looks through the title's direct children only, so the image views under the root, such as
    // the cover, are not mistaken for the shown picture.
    auto shownPicture = [this]() -> engine::ImageView* {
        for (engine::Node* node : title->getChildren())
            if (auto* found = dynamic_cast<engine::ImageView*>(node)) return found;
        return nullptr;
    };
    title->showImage("title_obj.png", true);
    engine::ImageView* picture = shownPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTextureFile().empty(), false);
    EXPECT_EQ(picture->getPosition(), Vec2(320, 568));
    EXPECT_EQ(picture->getOpacity(), 0);
    EXPECT_NE(GameManager::getInstance()->getInteractionBlocker(), nullptr);
    stepFor(0.55f);
    EXPECT_EQ(picture->getOpacity(), 255);
    EXPECT_EQ(GameManager::getInstance()->getInteractionBlocker(), nullptr);

    tapOn(picture);
    // The tap sets the blocker again for the fade-out. It is lifted once the picture has left the
    // title.
    EXPECT_NE(GameManager::getInstance()->getInteractionBlocker(), nullptr);
    EXPECT_EQ(irises(title), 0u);  // the picture took the tap, not the cover
    stepFor(0.55f);
    EXPECT_EQ(shownPicture(), nullptr);
    EXPECT_EQ(GameManager::getInstance()->getInteractionBlocker(), nullptr);
}

TEST_F(TitleSceneTest, BackgroundOnTheTitleSavesTheTablesAndPausesTheMusicWhichStaysPausedOnReturn) {
    settings()->setIntegerForKey(DataManager::TOUCH_COUNT, 5);
    launch();
    stepFor(0.5f);
    ASSERT_NE(dynamic_cast<TitleScene*>(SceneManager::getInstance()->getCurrentScene()), nullptr);
    ASSERT_TRUE(audio()->isMusicPlaying());
    // Deletes the saved table first, so finding the file afterwards proves that going to the
    // background wrote it.
    std::remove((writablePath() + "Condition.csv").c_str());
    background();
    EXPECT_TRUE(audio()->isMusicPaused());
    EXPECT_TRUE(std::ifstream(writablePath() + "Condition.csv").good());
    EXPECT_EQ(settings()->getIntegerForKey(DataManager::TOUCH_COUNT), 5);
    foreground();
    EXPECT_TRUE(audio()->isMusicPaused());
}

}  // namespace

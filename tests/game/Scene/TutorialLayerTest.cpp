/*
 * Covers the tutorial layer, both alone over plain content and on the real play screen. Its six
 * pages fade in and out one after another, each turned by a tap, and when the layer leaves the
 * memo manager is enabled and the game manager no longer reports a tutorial. The condition marking
 * it as seen is set when the layer is added, so leaving early does not bring it back. The second
 * fixture checks the same run from a first play through a restart on the same save.
 */
#include "Scene/TutorialLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/FrameLayer.h"
#include "OverlayTestFixture.h"
#include "PlayScreenFixture.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace {

const engine::Vec2 SCREEN_CENTRE(320, 568);

class TutorialLayerTest : public OverlayTest {
protected:
    TutorialLayer* open() {
        TutorialLayer* tutorial = TutorialLayer::create();
        content->addChild(tutorial);
        return tutorial;
    }
    static std::vector<std::string> pageNames(const TutorialLayer* tutorial) {
        std::vector<std::string> names;
        for (engine::ImageView* page : tutorial->getPages()) names.push_back(page->getName());
        return names;
    }
    static bool tutorialSeen() { return ProgressManager::getInstance()->getCondition(2001)->isComplate(); }
};

TEST_F(TutorialLayerTest, ItsSceneFileHoldsSixTransparentPages) {
    engine::LogCapture log;
    // The layer is created without being added to the content, so this checks the pages as loaded,
    // before the opening has run.
    TutorialLayer* tutorial = TutorialLayer::create();
    EXPECT_EQ(log.count("is missing"), 0u);
    EXPECT_EQ(log.count("SceneFile"), 0u);
    ASSERT_EQ(tutorial->getPages().size(), 6u);
    for (engine::ImageView* page : tutorial->getPages()) EXPECT_EQ(page->getOpacity(), 0) << page->getName();
}

TEST_F(TutorialLayerTest, SixPagesEachTurnedByATapOnceFullyShownThenTheMemoPadMayOpen) {
    ASSERT_FALSE(tutorialSeen());
    TutorialLayer* tutorial = open();
    // Already seen right after opening, before any page has been shown.
    EXPECT_TRUE(tutorialSeen());
    EXPECT_TRUE(GameManager::getInstance()->isTutorialLayer());
    EXPECT_EQ(tutorial->getContentSize(), engine::Size(640, 1136));
    ASSERT_EQ(pageNames(tutorial),
              (std::vector<std::string>{"tap", "press_hold", "swipe", "music", "memo", "hint"}));
    const std::vector<engine::ImageView*> pages = tutorial->getPages();
    for (engine::ImageView* page : pages) EXPECT_EQ(page->getOpacity(), 0);

    stepFor(1.0f);
    // The backdrop settles at 204, which is 80 percent of 255, and the first page starts to fade
    // in after that.
    EXPECT_EQ(tutorial->getOpacity(), 204);
    EXPECT_EQ(pages[0]->getOpacity(), 0);
    stepFor(0.5f);
    tap(SCREEN_CENTRE);  // still fading in: not skipped
    EXPECT_EQ(tutorial->getPageIndex(), 0);
    stepFor(0.5f);
    ASSERT_EQ(pages[0]->getOpacity(), 255);

    // One turn takes 2.5 s: the old page fades out for 1.0 s with input blocked, then the next one
    // fades in and is full at 2.5 s. At 2.0 s it is still short of 255, although input is no
    // longer blocked by then.
    for (int page = 0; page < 5; ++page) {
        tap(SCREEN_CENTRE);
        EXPECT_TRUE(inputBlocked()) << page;
        stepFor(1.0f);
        EXPECT_EQ(pages[page]->getOpacity(), 0) << page;
        EXPECT_EQ(tutorial->getPageIndex(), page + 1);
        EXPECT_FALSE(inputBlocked()) << page;
        stepFor(1.0f);
        EXPECT_LT(pages[page + 1]->getOpacity(), 255) << page;
        stepFor(0.5f);
        EXPECT_EQ(pages[page + 1]->getOpacity(), 255) << page;
    }
    // Five turns have brought up the last page, but the memo pad stays disabled until the layer
    // has gone.
    EXPECT_FALSE(MemoManager::getInstance()->enabled);

    tap(SCREEN_CENTRE);
    stepFor(1.0f);
    // The index runs one past the last page, to 6, and the layer stays half a second longer before
    // it removes itself.
    EXPECT_EQ(tutorial->getPageIndex(), 6);
    ASSERT_EQ(overlays<TutorialLayer>().size(), 1u);
    stepFor(0.5f);
    EXPECT_TRUE(overlays<TutorialLayer>().empty());
    EXPECT_TRUE(MemoManager::getInstance()->enabled);
    EXPECT_FALSE(GameManager::getInstance()->isTutorialLayer());
}

TEST_F(TutorialLayerTest, TakesEveryTouchWhileItIsThere) {
    // The probe is added before the tutorial and so lies beneath it. It would count the touches
    // the tutorial lets through, both at the centre and in the corner.
    TouchProbe* probe = TouchProbe::create();
    content->addChild(probe);
    open();
    stepFor(0.5f);
    tap(SCREEN_CENTRE);
    tap(engine::Vec2(5, 5));
    EXPECT_EQ(probe->began, 0);
}

TEST_F(TutorialLayerTest, SeenOnceIsSeenForGoodEvenWhenLeftBeforeTheLastPage) {
    open();
    // Takes the layer away while it is still opening. The game manager's tutorial flag must be
    // cleared by this route too, not just by the last page.
    content->removeAllChildren();
    stepFor(1 / 60.0f);
    EXPECT_FALSE(GameManager::getInstance()->isTutorialLayer());
    // A new process life on the same save.
    dropManagers();
    EXPECT_TRUE(tutorialSeen());
}

TEST_F(TutorialLayerTest, PagesShowEnglishPicturesOnDevicesThatAreNotJapanese) {
    struct Case {
        engine::LanguageType language;
        std::vector<std::string> pictures;
    };
    const Case cases[] = {
        {engine::LanguageType::ENGLISH,
         {"tutorial_1-1.png", "tutorial_3-1.png", "tutorial_2-1.png", "tutorial_5-1.png", "tutorial_6-1.png",
          "tutorial_4-1.png"}},
        {engine::LanguageType::KOREAN,
         {"tutorial_1-1.png", "tutorial_3-1.png", "tutorial_2-1.png", "tutorial_5-1.png", "tutorial_6-1.png",
          "tutorial_4-1.png"}},
        {engine::LanguageType::JAPANESE,
         {"tutorial_1_ja.png", "tutorial_3_ja.png", "tutorial_2_ja.png", "tutorial_5_ja.png", "tutorial_6_ja.png",
          "tutorial_4_ja.png"}},
    };
    for (const Case& c : cases) {
        setLanguage(c.language);
        TutorialLayer* tutorial = open();
        std::vector<std::string> shown;
        for (engine::ImageView* page : tutorial->getPages()) shown.push_back(page->getTextureFile());
        EXPECT_EQ(shown, c.pictures) << static_cast<int>(c.language);
        // Removes the layer before the next language, so each pass opens a tutorial on its own.
        tutorial->removeFromParent();
    }
}

TEST_F(TutorialLayerTest, WithoutItsSceneFileItLeavesAtOnceAndStillCountsAsSeen) {
    // The path with the CSV data is kept, so the progress tables stay within reach while the
    // layout file cannot be found.
    engine::FileUtils::getInstance()->setSearchPaths({"res/CsvData"});
    engine::LogCapture log;
    open();
    EXPECT_TRUE(log.contains("SceneFile \"TutorialLayer.csb\": not found"));
    EXPECT_TRUE(tutorialSeen());
    stepFor(0.5f);
    EXPECT_TRUE(overlays<TutorialLayer>().empty());
    EXPECT_TRUE(MemoManager::getInstance()->enabled);
}

TEST_F(TutorialLayerTest, TheHintPromptBelongsToTheTutorialAloneAndItsOkEndsIt) {
    TutorialLayer* tutorial = open();
    engine::LogCapture log;
    tutorial->showFrameLayer();
    // The box must not be among the content's overlays. The loop below finds it as a child of the
    // tutorial, so it belongs to that layer.
    ASSERT_TRUE(overlays<FrameLayer>().empty());
    FrameLayer* box = nullptr;
    for (engine::Node* child : tutorial->getChildren()) {
        if (auto* found = dynamic_cast<FrameLayer*>(child)) box = found;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), tutorial);
    EXPECT_FALSE(log.contains("refused"));
    EXPECT_EQ(box->getText()->getString(), "");
    EXPECT_EQ(box->getYesButton()->getTitleText(), "OK");

    stepFor(1.0f);
    EXPECT_EQ(box->getFrame()->getOpacity(), 255);  // its fade-in went on in its new place
    tapOn(box->getYesButton());
    stepFor(1.0f);
    // The OK tap does not end the tutorial at once: it is still there after 1.0 s and gone by 1.2
    // s, and the memo manager is enabled only then.
    EXPECT_EQ(overlays<TutorialLayer>().size(), 1u);
    EXPECT_FALSE(MemoManager::getInstance()->enabled);
    stepFor(0.2f);
    EXPECT_TRUE(overlays<TutorialLayer>().empty());
    EXPECT_TRUE(MemoManager::getInstance()->enabled);
}

TEST_F(TutorialLayerTest, TheGameManagerAddsOneOnRequest) {
    GameManager::getInstance()->showTutorialLayer();
    EXPECT_EQ(overlays<TutorialLayer>().size(), 1u);
}

}  // namespace

namespace {

class TutorialOnThePlayScreenTest : public PlayScreenTest {
protected:
    void SetUp() override {
        PlayScreenTest::SetUp();
        // The memo manager's enabled flag is part of what is tested, so the instance is destroyed
        // before and after each test to keep one test's value from reaching the next.
        MemoManager::destroyInstanceForTests();
    }
    void TearDown() override {
        PlayScreenTest::TearDown();
        MemoManager::destroyInstanceForTests();
    }
    static std::vector<TutorialLayer*> tutorials(GameScene* game) {
        std::vector<TutorialLayer*> found;
        for (engine::Node* child : game->getChildren()) {
            if (auto* tutorial = dynamic_cast<TutorialLayer*>(child)) found.push_back(tutorial);
        }
        return found;
    }
    static engine::Node* part(GameScene* game, const char* name) {
        // The header and footer are siblings of the game's layer, so they are looked up through
        // that layer's parent.
        return game->getLayer()->getParent()->getChildByName(name);
    }
};

TEST_F(TutorialOnThePlayScreenTest, AFirstPlayShowsItUntilItsLastPageAndALaterPlayDoesNot) {
    // An empty set of conditions makes this a first play, which is what brings up the tutorial.
    seedConditions({});
    GameScene* game = runGame();
    stepFor(GameScene::START_DELAY + 0.1f);
    ASSERT_EQ(tutorials(game).size(), 1u);
    TutorialLayer* tutorial = tutorials(game).front();
    EXPECT_FALSE(part(game, "header")->isVisible());
    EXPECT_FALSE(part(game, "footer")->isVisible());

    // The first page needs 2.0 s to reach full opacity. Each later pass waits 2.5 s, which covers
    // a page turn and, after the sixth tap, the 1.5 s until the layer has gone.
    stepFor(2.0f);
    for (int page = 0; page < TutorialLayer::PAGE_COUNT; ++page) {
        ASSERT_EQ(tutorial->getPages()[static_cast<size_t>(page)]->getOpacity(), 255) << page;
        tap(SCREEN_CENTRE);
        stepFor(2.5f);
    }
    EXPECT_TRUE(tutorials(game).empty());
    EXPECT_TRUE(part(game, "header")->isVisible());
    EXPECT_TRUE(part(game, "footer")->isVisible());
    // The header comes back, but its child "layer" must stay hidden.
    EXPECT_FALSE(part(game, "header")->getChildByName("layer")->isVisible());
    EXPECT_TRUE(MemoManager::getInstance()->enabled);

    // The next play, after a restart on the same save.
    dropManagers();
    MemoManager::destroyInstanceForTests();
    // The new game scene is built after both drops, so it can know of the tutorial only through
    // the saved conditions.
    director()->replaceScene(SceneManager::getInstance()->scene(SceneManager::GAME));
    game = dynamic_cast<GameScene*>(SceneManager::getInstance()->getCurrentScene());
    ASSERT_NE(game, nullptr);
    stepFor(GameScene::START_DELAY + 0.1f);
    EXPECT_TRUE(tutorials(game).empty());
    EXPECT_TRUE(part(game, "header")->isVisible());
}

}  // namespace

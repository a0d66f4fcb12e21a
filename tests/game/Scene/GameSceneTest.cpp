/*
 * Runs the play screen in a live scene, moves it on by stepped time and injected touches, and
 * compares its view stack, node tree, sounds, log lines and stored settings with what is expected.
 * Most cases go through startGame, which steps past the start step, while those about the first
 * two seconds call runGame and step by themselves. Views pushed on top of the room write to one
 * shared journal, so the order of refreshing, closing and removing is checked as a list. Saved
 * values must be seeded before the screen is created, since it takes its counters from them.
 */
#include "Scene/GameScene.h"

#include <gtest/gtest.h>
#include <algorithm>
#include "engine/Audio.h"
#include "Manager/SoundManager.h"
#include "Manager/MemoManager.h"
#include "Scene/MemoLayer.h"

#include "Common/FrameLayer.h"
#include "Common/Interface.h"
#include "Common/Item.h"
#include "PlayScreenFixture.h"
#include "Platform/GameApplication.h"
#include "Scene/TutorialLayer.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneFile.h"

namespace {

using engine::Vec2;

// The node helpers go through the game member, so a test has to assign it before calling them. It
// is a plain pointer to a screen that the running scene keeps alive, and it is not to be used once
// that scene has been replaced.
class GameSceneTest : public PlayScreenTest {
protected:
    void SetUp() override {
        PlayScreenTest::SetUp();
        // Without this condition the start step opens the tutorial and leaves header and footer
        // hidden, which would upset the tests that tap the footer.
        seedConditions({TUTORIAL_SEEN});
    }
    // Started, past its 2-s start step.
    GameScene* startGame() {
        GameScene* game = runGame();
        // The extra 0.1 s carries the clock past the delay, so a started game has about 2.1 s of
        // play time, which the time checks below add to their seeds.
        stepFor(GameScene::START_DELAY + 0.1f);
        return game;
    }
    // The memo pad plays its paper sound each time it slides in.
    static size_t memoSlides() {
        // The list of effects keeps growing during a test, so a caller that wants the slides of
        // one gesture has to subtract the count taken before it.
        const auto& effects = engine::Audio::getInstance()->getPlayedEffects();
        return static_cast<size_t>(std::count_if(effects.begin(), effects.end(), [](const engine::Audio::Effect& e) {
            return e.name == SoundManager::fileName::PAPER;
        }));
    }
    GameScene* game = nullptr;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

    // A child of the scene file's root.
    engine::Node* part(const char* name) const { return game->getLayer()->getParent()->getChildByName(name); }
    engine::Button* button(const char* name) const { return part("footer")->getChildByName<engine::Button*>(name); }
    engine::Widget* child(const char* parent, const char* name) const {
        return part(parent)->getChildByName<engine::Widget*>(name);
    }
    // In the order left, right, back: the room gives true, true, false and a view pushed over it
    // false, false, true.
    std::vector<bool> buttons() const {
        return {button("left")->isVisible(), button("right")->isVisible(), button("back")->isVisible()};
    }
    // An emitter that has removed itself comes back as null and counts as hidden. Index 0 shows
    // with a pushed view, 1 and 2 with the room.
    std::vector<bool> emitters() const {
        std::vector<bool> shown;
        for (int i = 0; i < 3; ++i) shown.push_back(game->getParticle(i) && game->getParticle(i)->isVisible());
        return shown;
    }
    // The name ends up in the journal entries, so views in one test need different names to be
    // told apart.
    JournalView* push(const std::string& name) {
        JournalView* view = JournalView::create(name, journal);
        game->addObjectLayer(view);
        return view;
    }
};

TEST_F(GameSceneTest, TheSceneFileHoldsEveryChildWithHeaderAndFooterAboveTheViews) {
    // Capturing has to begin before the screen is created, or lookups that fail while it is built
    // would go unnoticed.
    engine::LogCapture log;
    game = runGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(missingChildren(log), 0u) << "a child the play screen looks up is missing";

    engine::Node* root = game->getLayer()->getParent();
    // A later place among the root's children stands for being drawn above, so header and footer
    // must come after the container that holds the views.
    const auto& order = root->getChildren();
    const long container = order.getIndex(root->getChildByName("layer"));
    EXPECT_GT(order.getIndex(root->getChildByName("header")), container);
    EXPECT_GT(order.getIndex(root->getChildByName("footer")), container);
    // The touch blocker is found by its tag, 0. It starts switched off, and it lies above the
    // footer so that it can take the footer's taps once it is switched on.
    auto* blocker = dynamic_cast<engine::Widget*>(root->getChildByTag(0));
    ASSERT_NE(blocker, nullptr);
    EXPECT_FALSE(blocker->isTouchEnabled());
    EXPECT_GT(order.getIndex(blocker), order.getIndex(root->getChildByName("footer")));
    for (int i = 0; i < 3; ++i) EXPECT_NE(game->getParticle(i), nullptr) << i;
    EXPECT_NE(child("header", "layer"), nullptr);
    EXPECT_NE(child("footer", "layer"), nullptr);
    EXPECT_EQ(game->getItemListLayer()->getParent(), root->getChildByName("header"));
    EXPECT_EQ(game->getBonusListLayer()->getParent(), root->getChildByName("header"));
}

TEST_F(GameSceneTest, StartsWithTheRoomInTheContainerOnceAndHeaderAndFooterHiddenUntilTheStartStep) {
    game = runGame();
    ASSERT_EQ(game->getObjectLayers().size(), 1u);
    ObjectLayer* room = game->getObjectLayers().at(0);
    EXPECT_NE(dynamic_cast<HomeLayer*>(room), nullptr);
    EXPECT_EQ(room->getParent(), game->getLayer());
    size_t rooms = 0;
    // The comparison adds 1 for a match. A check of the parent alone would not reveal a room that
    // was added to the container twice.
    for (engine::Node* node : game->getLayer()->getChildren()) rooms += node == room;
    EXPECT_EQ(rooms, 1u);
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(emitters(), (std::vector<bool>{false, true, true}));

    // The forwarding layer sits above everything the play screen draws.
    Interface* forwarding = nullptr;
    for (engine::Node* node : game->getChildren())
        if (auto* found = dynamic_cast<Interface*>(node)) forwarding = found;
    ASSERT_NE(forwarding, nullptr);
    EXPECT_EQ(forwarding->getScene(), game);
    EXPECT_EQ(forwarding->getGlobalZOrder(), 255.0f);

    // Stops 0.1 s short of the start step, and the 0.2 s further down crosses it, so the two
    // halves pin the delay between 1.9 and 2.1 s.
    stepFor(1.9f);
    EXPECT_FALSE(part("header")->isVisible());
    EXPECT_FALSE(part("footer")->isVisible());
    EXPECT_FALSE(audio()->isMusicPlaying());

    stepFor(0.2f);
    EXPECT_TRUE(part("header")->isVisible());
    EXPECT_TRUE(part("footer")->isVisible());
    // Showing the header and footer must not bring up the layers inside them, which have a
    // visibility of their own.
    EXPECT_FALSE(child("header", "layer")->isVisible());
    EXPECT_FALSE(child("footer", "layer")->isVisible());
    EXPECT_EQ(audio()->getMusicName(), SoundManager::fileName::BGM_GAME);
    EXPECT_FLOAT_EQ(audio()->getMusicVolume(), 0.4f);
    EXPECT_TRUE(audio()->isMusicLooping());
}

TEST_F(GameSceneTest, AFirstPlayBlocksInputAtTheStartStepAndKeepsHeaderAndFooterHidden) {
    // Replaces the seed from SetUp and has to come before runGame, so that the start step finds a
    // tutorial that has not been seen.
    seedConditions({});
    game = runGame();
    stepFor(GameScene::START_DELAY + 0.1f);
    EXPECT_EQ(blockers(), 1u);
    EXPECT_EQ(childrenOfType<TutorialLayer>(game), 1u);
    EXPECT_FALSE(part("header")->isVisible());
    EXPECT_FALSE(part("footer")->isVisible());
    EXPECT_TRUE(audio()->isMusicPlaying());
    // At about 4.1 s the block has to be gone, or the player could not go on with the tutorial.
    stepFor(2.0f);
    EXPECT_EQ(blockers(), 0u);
}

TEST_F(GameSceneTest, APushHidesTheViewBelowAndTheFooterAndEmittersFollowTheTopView) {
    game = startGame();
    ObjectLayer* room = game->getObjectLayers().at(0);
    JournalView* closeUp = push("closeUp");
    EXPECT_FALSE(room->isVisible());
    EXPECT_TRUE(closeUp->isVisible());
    EXPECT_EQ(closeUp->getParent(), game->getLayer());
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(emitters(), (std::vector<bool>{true, false, false}));
    push("pad");
    EXPECT_FALSE(closeUp->isVisible());
    EXPECT_EQ(game->getObjectLayers().size(), 3u);
    EXPECT_EQ(game->getObjectLayers().back()->getName(), "pad");
}

TEST_F(GameSceneTest, APopShowsAndRefreshesTheViewBelowBeforeTheTopIsClosedAndRemoved) {
    game = startGame();
    push("closeUp");
    push("pad");
    game->removeObjectLayer();
    // The journal was not cleared after the pushes, so the exact match also shows that pushing
    // writes no entry. The pop refreshes the close-up first, then closes the pad while the
    // close-up is already shown, and removes the pad last.
    EXPECT_EQ(*journal, (Journal{"load closeUp", "close pad over shown", "exit pad"}));
    EXPECT_EQ(game->getObjectLayers().size(), 2u);
    EXPECT_TRUE(game->getObjectLayers().back()->isVisible());
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, true}));

    journal->clear();
    game->removeObjectLayer();
    // No load entry appears here because the view uncovered is the room, which does not write to
    // the journal.
    EXPECT_EQ(*journal, (Journal{"close closeUp over shown", "exit closeUp"}));
    EXPECT_TRUE(game->getObjectLayers().at(0)->isVisible());
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(emitters(), (std::vector<bool>{false, true, true}));
}

TEST_F(GameSceneTest, PoppingTwoFromAPadShowsAndRefreshesTheCloseUpThenTheRoomAndSavesOnEachPop) {
    game = startGame();
    push("closeUp");
    push("pad");
    // Passes the missing time as one frame, so that play time stands at 59.9 s when the pops save
    // it. Rounding would store 60 instead of the 59 expected below.
    game->update(59.9f - game->getPlayTime());
    game->removeObjectLayer(2);
    // A pop of two acts like two single pops: the close-up is still shown and refreshed in
    // between, although it is the next to go.
    EXPECT_EQ(*journal, (Journal{"load closeUp", "close pad over shown", "exit pad", "close closeUp over shown",
                                 "exit closeUp"}));
    ASSERT_EQ(game->getObjectLayers().size(), 1u);
    EXPECT_TRUE(game->getObjectLayers().at(0)->isVisible());
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false}));
    // Truncated, not rounded.
    EXPECT_EQ(settings()->getIntegerForKey(DataManager::TIME), 59);

    journal->clear();
    // Counts of zero and below are accepted as input and must not touch a view.
    game->removeObjectLayer(0);
    game->removeObjectLayer(-1);
    EXPECT_TRUE(journal->empty());
}

TEST_F(GameSceneTest, TheRoomIsNeverPoppedAndAViewOnScreenIsNotPushedTwice) {
    game = startGame();
    engine::LogCapture log;
    // With the room alone on the stack the pop is refused with a log line, and the room must not
    // be hidden on the way.
    game->removeObjectLayer();
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
    EXPECT_TRUE(game->getObjectLayers().at(0)->isVisible());
    EXPECT_EQ(log.count("the room is never popped"), 1u);

    JournalView* closeUp = push("closeUp");
    // Pushing the same view again is refused with a log line. The null push is dropped without
    // that line, so the count stays at 1 and the stack at two views.
    game->addObjectLayer(closeUp);
    game->addObjectLayer(nullptr);
    EXPECT_EQ(game->getObjectLayers().size(), 2u);
    EXPECT_TRUE(closeUp->isVisible());
    EXPECT_EQ(log.count("the view is on screen already"), 1u);
}

TEST_F(GameSceneTest, LoadObjectLayersRefreshesOnlyTheVisibleViews) {
    game = startGame();
    push("closeUp");
    push("pad");
    // Leaves just the entries of the reload. The close-up lies hidden under the pad and so must
    // not write a load entry.
    journal->clear();
    game->loadObjectLayers();
    EXPECT_EQ(*journal, Journal{"load pad"});
}

TEST_F(GameSceneTest, FooterButtonsPopAndTurnWithTheirSoundAndIgnoreTapsWhileInputIsOff) {
    game = startGame();
    auto* room = dynamic_cast<HomeLayer*>(game->getObjectLayers().at(0));
    ASSERT_NE(room, nullptr);
    // One turn right goes from point 0 to 1. The two turns left go back to 0 and then wrap round
    // to 3.
    tapOn(button("right"));
    EXPECT_EQ(room->getCurrentPoint(), 1);
    stepFor(0.3f);
    tapOn(button("left"));
    stepFor(0.3f);
    tapOn(button("left"));
    EXPECT_EQ(room->getCurrentPoint(), 3);
    stepFor(0.3f);
    EXPECT_EQ(effects(SoundManager::fileName::SWITCHNG), 3u);

    push("closeUp");
    // Despite its name, true means that taps are ignored. The flag is static, so it has to be
    // lowered again. The ignored tap makes no sound, which leaves three turns and one pop, four
    // sounds in all.
    GameManager::isTouch = true;
    tapOn(button("back"));
    EXPECT_EQ(game->getObjectLayers().size(), 2u);
    GameManager::isTouch = false;
    tapOn(button("back"));
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
    EXPECT_EQ(effects(SoundManager::fileName::SWITCHNG), 4u);
}

TEST_F(GameSceneTest, TheTouchBlockerAndTheBackButtonSwapWhoTakesTouches) {
    game = startGame();
    push("pad");
    auto* blocker = dynamic_cast<engine::Widget*>(game->getLayer()->getParent()->getChildByTag(0));
    // The argument speaks for the back button, not the blocker: false disables the button and lets
    // the blocker take touches, true swaps them back.
    game->setTouchBlockEnabled(false);
    EXPECT_FALSE(button("back")->isTouchEnabled());
    EXPECT_TRUE(blocker->isTouchEnabled());
    tapOn(button("back"));
    EXPECT_EQ(game->getObjectLayers().size(), 2u);

    game->setTouchBlockEnabled(true);
    EXPECT_FALSE(blocker->isTouchEnabled());
    tapOn(button("back"));
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
}

TEST_F(GameSceneTest, EveryTouchReachesTheTopViewAndIsCountedUnlessTheMenuOrTutorialIsOpen) {
    settings()->setIntegerForKey(DataManager::TOUCH_COUNT, 7);
    settings()->setIntegerForKey(DataManager::TIME, 65);
    game = startGame();
    JournalView* view = push("closeUp");
    engine::LogCapture log;
    tap(Vec2(100, 500));
    // The view gets the point in its own space, 200 lower than on the screen: 500 becomes 300, and
    // 610 further down becomes 410.
    EXPECT_EQ(view->getTouchPoint(), Vec2(100, 300));
    EXPECT_EQ(game->getTouchCount(), 8);
    // The seeded 65 s plus about 2.1 s of the start step give 67 whole seconds, written as
    // 0:01:07, and the seeded 7 touches become 8.
    EXPECT_EQ(log.lines(), (Journal{"じかん0:01:07", "タッチ 8 回", ""}));

    // Neither tap may be counted, yet the one under the tutorial flag still reaches the view, as
    // its last point shows. Both flags live in a shared manager and are lowered again.
    GameManager::getInstance()->setMenuLayerFlg(true);
    tap(Vec2(200, 600));
    GameManager::getInstance()->setMenuLayerFlg(false);
    GameManager::getInstance()->setTutorialFlg(true);
    tap(Vec2(210, 610));
    GameManager::getInstance()->setTutorialFlg(false);
    EXPECT_EQ(game->getTouchCount(), 8);
    EXPECT_EQ(view->getTouchPoint(), Vec2(210, 410));

    game->save();
    EXPECT_EQ(settings()->getIntegerForKey(DataManager::TOUCH_COUNT), 8);
}

// A swipe has to start right of x 600 and go more than 40 to the left. From 601 to 560 is 41 and
// opens the pad, while from 600 to 500 is 100 but starts too far left.
TEST_F(GameSceneTest, OnlyALeftwardSwipeFromTheRightEdgeOpensTheMemoPad) {
    game = startGame();
    ASSERT_TRUE(MemoManager::getInstance()->enabled);  // raised by the start step
    struct Case {
        float startX, endX;
        size_t opens;
    } cases[] = {
        {630, 595, 0},  // 35 points: not yet
        {630, 589, 1},  // more than 40
        {601, 560, 1},
        {600, 500, 0},  // starts on the edge, not right of it
        {630, 700, 0},  // rightward
    };
    for (const Case& c : cases) {
        size_t before = memoSlides();
        engine::TouchInjector::began(Vec2(c.startX, 500));
        engine::TouchInjector::moved(Vec2(c.endX, 500));
        engine::TouchInjector::ended(Vec2(c.endX, 500));
        EXPECT_EQ(memoSlides() - before, c.opens) << c.startX << " to " << c.endX;
        stepFor(1.0f);  // past the slide's input block
        // The pad must be shut again before the next row, or that row would start with it open. It
        // is null until a swipe has first opened it, and hidden after it closes.
        if (MemoLayer* pad = MemoManager::getInstance()->getMemoLayer(); pad && pad->isVisible()) {
            pad->close();
            stepFor(1.0f);
        }
    }
}

TEST_F(GameSceneTest, TheMemoPadStaysClosedToSwipesUntilTheStartStepAndAfterTheScene) {
    // No time is stepped here, so the start step has not yet enabled the memo pad, and a swipe of
    // 130 points does nothing.
    game = runGame();
    engine::TouchInjector::began(Vec2(630, 500));
    engine::TouchInjector::moved(Vec2(500, 500));
    engine::TouchInjector::ended(Vec2(500, 500));
    EXPECT_EQ(memoSlides(), 0u);
    EXPECT_EQ(MemoManager::getInstance()->getMemoLayer(), nullptr);

    stepFor(GameScene::START_DELAY + 0.1f);
    EXPECT_TRUE(MemoManager::getInstance()->enabled);
    // The memo manager outlives the scene, so the screen has to lower the flag itself as it goes.
    // The replacement takes effect during the step that follows.
    director()->replaceScene(engine::Scene::create());
    stepFor(0.1f);
    game = nullptr;
    EXPECT_FALSE(MemoManager::getInstance()->enabled);
}

TEST_F(GameSceneTest, ACancelledTouchForgetsTheSwipeStartWithoutTellingTheTopView) {
    game = startGame();
    JournalView* view = push("closeUp");
    // Calls the screen directly to send a cancel between touch and move. Had the start at 630 been
    // kept, the move to 500 would be 130 to the left and open the pad.
    game->touch(Vec2(630, 500));
    game->touchCancelled(Vec2(630, 500));
    EXPECT_EQ(view->getTouchPoint(), Vec2(630, 300));
    game->touchMoved(Vec2(500, 500));
    EXPECT_EQ(memoSlides(), 0u);
}

TEST_F(GameSceneTest, ItsCountersAreSavedOnLeavingAndPlayTimeGrowsEveryFrame) {
    settings()->setIntegerForKey(DataManager::TIME, 100);
    game = startGame();
    stepFor(3.0f);
    // The seeded 100 s, about 2.1 s of the start step and the 3 s just stepped.
    EXPECT_NEAR(game->getPlayTime(), 105.1f, 0.05f);
    tap(Vec2(320, 500));
    // Puts a simple recording content in place of the real title, since just the leaving of the
    // play screen matters here.
    SceneManager::setContentLayerForTests(SceneManager::TITLE, &RecordingContent::make);
    director()->replaceScene(SceneManager::getInstance()->scene(SceneManager::TITLE));
    stepFor(1.0f / 60);
    EXPECT_EQ(settings()->getIntegerForKey(DataManager::TIME), 105);
    EXPECT_EQ(settings()->getIntegerForKey(DataManager::TOUCH_COUNT), 1);
}

TEST_F(GameSceneTest, ANewGameKeepsItsZeroedCountersWhenTheOldPlayScreenGoesAfterTheFade) {
    settings()->setIntegerForKey(DataManager::TIME, 300);
    settings()->setIntegerForKey(DataManager::TOUCH_COUNT, 40);
    game = startGame();
    tap(Vec2(320, 500));
    // The menu's new game: the reset, then the fade to the title while the old screen lives on.
    ProgressManager::getInstance()->resetAllData();
    SceneManager::setContentLayerForTests(SceneManager::TITLE, &RecordingContent::make);
    // The old screen lives on during the fade with 300 s and more and 41 touches in memory. If it
    // saved those on leaving, they would overwrite the zeros of the reset.
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
    engine::LogCapture log;
    stepFor(2.5f);
    ASSERT_NE(director()->getRunningScene(), nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    EXPECT_EQ(settings()->getIntegerForKey(DataManager::TIME), 0);
    EXPECT_EQ(settings()->getIntegerForKey(DataManager::TOUCH_COUNT), 0);
    EXPECT_EQ(log.count("a new game began after this play screen"), 1u);

    // The next play screen starts from zero and saves again.
    SceneManager::setContentLayerForTests(SceneManager::TITLE, nullptr);
    game = runGame();
    tap(Vec2(320, 500));
    // This screen was made after the reset, so its save has to go through: zero plus one tap gives
    // 1.
    game->save();
    EXPECT_EQ(settings()->getIntegerForKey(DataManager::TOUCH_COUNT), 1);
}

TEST_F(GameSceneTest, EmittersThatRemovedThemselvesAreLeftAloneByLaterPushesAndPops) {
    game = startGame();
    // Long enough for the emitters to finish and remove themselves. The push and pop that follow
    // switch emitters and so must cope with null ones.
    stepFor(10.0f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(game->getParticle(i), nullptr) << "emitter " << i << " still there";
    push("closeUp");
    game->removeObjectLayer();
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false}));
}

TEST_F(GameSceneTest, TheDelayedMessageBoxComesAfterASecondWithTheHintIconAndRunsItsAction) {
    game = startGame();
    int ran = 0;
    game->showFrameLayer("text", [&ran] { ++ran; });
    // Searches afresh at each call, because the box does not exist until a second after the
    // request.
    auto box = [this]() -> FrameLayer* {
        for (engine::Node* node : game->getChildren())
            if (auto* found = dynamic_cast<FrameLayer*>(node)) return found;
        return nullptr;
    };
    stepFor(0.9f);
    EXPECT_EQ(box(), nullptr);
    stepFor(0.2f);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getFrameType(), FrameLayer::OK_BUTTON);
    stepFor(1.1f);
    tapOn(box()->getYesButton());
    EXPECT_EQ(ran, 1);
}

TEST_F(GameSceneTest, BackgroundOnThePlayScreenSavesTablesAndCountersAndPausesTheMusicForegroundResumesIt) {
    launch();
    director()->replaceScene(SceneManager::getInstance()->scene(SceneManager::GAME));
    // The screen comes from the launched application's own scene manager instead of runGame, so
    // that going to the background reaches it.
    game = dynamic_cast<GameScene*>(SceneManager::getInstance()->getCurrentScene());
    stepFor(GameScene::START_DELAY + 0.1f);
    ASSERT_TRUE(audio()->isMusicPlaying());
    tap(Vec2(320, 500));
    tap(Vec2(320, 500));
    Item::createWithId("1001")->obtainItem();  // progress to keep, in memory only
    // With the file deleted, finding it again after the move to the background proves that it was
    // written then.
    std::remove((writablePath() + "Item.csv").c_str());

    background();
    EXPECT_TRUE(audio()->isMusicPaused());
    EXPECT_TRUE(std::ifstream(writablePath() + "Item.csv").good());
    EXPECT_EQ(settings()->getIntegerForKey(DataManager::TOUCH_COUNT), 2);
    foreground();
    EXPECT_TRUE(audio()->isMusicPlaying());
}

}  // namespace

// The checks on the play screen, run as a script line runs them.
#include "Expectations.h"

#include <gtest/gtest.h>

#include "CommandFixture.h"
#include "Common/Hint.h"
#include "Game.h"
#include "Room/SampleLayer.h"
#include "Scene/HintViewLayer.h"

namespace {

// Takes run, startGame and the session they share from CommandTest. GoogleTest makes a new fixture
// object for each test, so a session never outlives its test.
class ExpectationsTest : public CommandTest {};

TEST_F(ExpectationsTest, TheWallIsTheRoomsPointWhileTheRoomIsTheTopView) {
    EXPECT_EQ(run("expect wall front"), "failed: not on the play screen");
    seedConditions({TUTORIAL_SEEN});
    GameScene* game = startGame();
    EXPECT_EQ(run("expect wall front"), "ok");
    EXPECT_EQ(run("expect wall left"), "failed: front");
    // The room is the last object layer until SampleLayer is added, so back() reaches it here and
    // would not further down.
    game->getObjectLayers().back()->switchThePoint(ObjectLayer::PREVIOUS);
    stepFor(0.3f);
    EXPECT_EQ(run("expect wall left"), "ok");

    game->addObjectLayer(SampleLayer::create());
    EXPECT_EQ(run("expect wall left"), "failed: the top view is SampleLayer, not the room");
    EXPECT_EQ(run("expect not wall left"), "failed: the top view is SampleLayer, not the room")
        << "a check that cannot be made fails negated too";
}

TEST_F(ExpectationsTest, HeldIsInTheBarSelectedIsTheBarsSelection) {
    seedItems({1001, 1002}, {1003});
    // Off the play screen the records answer for the bar.
    EXPECT_EQ(run("expect item 1001 held"), "ok");
    // Item 1003 was seeded as used, so it is got but not held; the end of the message tells that
    // no bar was there to ask.
    EXPECT_EQ(run("expect item 1003 held"), "failed: got, used (no item bar)");
    EXPECT_EQ(run("expect slot 1 1001"), "failed: no item bar (not on the play screen)");

    seedConditions({TUTORIAL_SEEN});
    GameScene* game = startGame();
    ItemListLayer* bar = game->getItemListLayer();
    EXPECT_EQ(run("expect item 1002 held"), "ok");
    EXPECT_EQ(run("expect slot 2 1002"), "ok");
    // Asking for 0 means an empty slot: two items were seeded, so slot 3 is the first free one.
    EXPECT_EQ(run("expect slot 3 0"), "ok");
    EXPECT_EQ(run("expect slot 7 0"), "failed: the bar has slots 1 to 6");
    EXPECT_EQ(run("expect item 1001 selected"), "failed: nothing selected");

    // Button 0 is slot 1, which holds 1001.
    bar->showButton(0);
    EXPECT_EQ(run("expect item 1001 selected"), "ok");
    EXPECT_EQ(run("expect item 1002 selected"), "failed: 1001 selected");

    // Taken from the bar without being used: still got, no longer held.
    bar->removeItem(1002, false);
    EXPECT_EQ(run("expect item 1002 got"), "ok");
    // The false passed above keeps 1002 from being marked as used, so its record still says got
    // while the bar has only 1001 left.
    EXPECT_EQ(run("expect item 1002 held"), "failed: slots 1001 - - - - -; got, not used");
}

TEST_F(ExpectationsTest, TheCounterShowsTheAnimalsFound) {
    EXPECT_EQ(run("expect counter 0"), "failed: no bonus counter (not on the play screen)");
    seedConditions({TUTORIAL_SEEN, CLEARED});
    seedItems({1101, 1102});
    GameScene* game = startGame();
    EXPECT_EQ(run("expect counter 2"), "ok");
    game->getBonusListLayer()->addGinger(ItemManager::BonusAnimal{1103});
    // The seeded 1101 and 1102 with the added 1103 make 3.
    EXPECT_EQ(run("expect counter 3"), "ok");
    EXPECT_EQ(run("expect counter 2"), "failed: shows number_3.png, 3 animals found");
}

TEST_F(ExpectationsTest, AHintIsShowingWhileACardShowsItsText) {
    seedConditions({TUTORIAL_SEEN});
    startGame();
    const int hint = ProgressManager::getInstance()->getHint()->getHintId();
    EXPECT_EQ(run("expect hint " + std::to_string(hint)), "failed: no hint card open");
    // Opens the card for the current hint; until then the check fails even with the right id.
    ProgressManager::getInstance()->provideIncentive();
    EXPECT_EQ(run("expect hint " + std::to_string(hint)), "ok");
    EXPECT_EQ(run("expect not hint " + std::to_string(hint + 1)), "ok");
}

TEST_F(ExpectationsTest, HintCardsShowTheFixedEnglishTextsOfThreeHints) {
    EXPECT_EQ(play::Game::hintText(3005), HintViewLayer::EN_HINT_3005);
    // Changes where the text of the same id comes from: a fixed constant before, the hint's own
    // text after.
    setLanguage(engine::LanguageType::JAPANESE);
    EXPECT_EQ(play::Game::hintText(3005), Hint::createWithId("3005")->getHintText());
}

TEST_F(ExpectationsTest, VolumesAreReadWithALittleSlack) {
    audio()->setMusicVolume(0.2f);
    audio()->setEffectsVolume(0.35f);
    EXPECT_EQ(run("expect volume music 0.2"), "ok");
    // 0.204 is 0.004 off and passes; 0.21 is 0.01 off and fails.
    EXPECT_EQ(run("expect volume music 0.204"), "ok");
    EXPECT_EQ(run("expect volume music 0.21"), "failed: 0.2");
    EXPECT_EQ(run("expect volume effects 0.35"), "ok");
    EXPECT_EQ(run("expect volume effects 0.2"), "failed: 0.35");
}

TEST_F(ExpectationsTest, ASoundCheckSeesTheEffectsSinceTheOneBefore) {
    EXPECT_EQ(run("expect sound knock.m4a"), "failed: no sound");
    audio()->playEffect("knock.m4a");
    audio()->playEffect("dial.m4a");
    EXPECT_EQ(run("expect sound knock.m4a"), "ok");
    // A check takes away all the effects played before it, so the same line fails the second time.
    // A script that needs two sounds from one moment cannot ask for them in two checks.
    EXPECT_EQ(run("expect sound knock.m4a"), "failed: no sound");
    audio()->playEffect("dial.m4a");
    EXPECT_EQ(run("expect not sound knock.m4a"), "ok");
}

}  // namespace

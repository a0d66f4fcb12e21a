/*
 * Exercises the phone's app store: the entries in its two lists, the button text and colour that
 * follow progress, the question box, the reward and the ways the store closes. Each test sets the
 * progress or language it needs, pushes a store, finds widgets by tag and name, taps them and
 * steps the clock past the times when input is blocked. A test that needs another state pops the
 * store, changes the state and pushes a new one.
 */
#include "Phone/PineappleStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhoneFixture.h"
#include "Phone/GameLayer.h"
#include "engine/Button.h"
#include "engine/ListView.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Widget.h"

namespace {

// The store completes this condition by itself when it shows the reward for the first game.
// Completing it beforehand keeps that reward away.
constexpr int FIRST_REWARD = 2016;

class PineappleStoreTest : public PhoneViewTest {
protected:
    PineappleStore* pushStore() { return store = push(PineappleStore::create()); }
    engine::Node* front() const { return store->getPoints().at(0); }
    engine::Widget* list(int tag) const { return dynamic_cast<engine::Widget*>(front()->getChildByTag(tag)); }
    // Entries are named by their number, counted from 1, in both lists.
    engine::Widget* todays(int n) const { return list(1)->getChildByName<engine::Widget*>(std::to_string(n)); }
    engine::Widget* ranking(int n) const { return list(2)->getChildByName<engine::Widget*>(std::to_string(n)); }
    engine::Text* buttonTitle(int n) const {
        return todays(n)->getChildByName("btn")->getChildByName<engine::Text*>("label");
    }
    engine::Widget* message() const { return front()->getChildByName<engine::Widget*>("message"); }
    engine::Widget* confirmButton(int tag) const {
        return dynamic_cast<engine::Widget*>(message()->getChildByName("alart")->getChildByTag(tag));
    }

    PineappleStore* store = nullptr;
};

TEST_F(PineappleStoreTest, TheSecondAppIsGreenGetUntilInstalledThenBlueOpen) {
    pushStore();
    EXPECT_EQ(shown(buttonTitle(1)), "OPEN");
    EXPECT_EQ(buttonTitle(1)->getTextColor(), engine::Color4B(0, 122, 255, 255));
    EXPECT_EQ(shown(buttonTitle(2)), "GET");
    EXPECT_EQ(buttonTitle(2)->getTextColor(), engine::Color4B(0, 192, 23, 255));
    EXPECT_FLOAT_EQ(dynamic_cast<engine::ListView*>(list(1))->getScrollBarWidth(), 5.0f);
    // Its tap lays the store password over the screen.
    stepFor(0.3f);
    tapOn(todays(2));
    EXPECT_EQ(childrenOfType<StoreInput>(front()), 1u);
    pop();
    stepFor(0.3f);

    // Set while no store is open, so the new store shows the installed state from the start.
    complete(INSTALLED);
    pushStore();
    EXPECT_EQ(shown(buttonTitle(2)), "OPEN");
    EXPECT_EQ(buttonTitle(2)->getTextColor(), engine::Color4B(0, 122, 255, 255));
}

TEST_F(PineappleStoreTest, AGameClearedInTheFirstPlaythroughIsNotReplayedButBothAreInTheSecond) {
    struct Case {
        std::vector<int> conditions;
        bool firstOpens;
        bool secondOpens;
    };
    // Each row gives the completed conditions and whether entries 1 and 2 open a game. Entry 2
    // needs INSTALLED; a cleared game then stays shut until CLEARED is complete as well, which
    // opens both again.
    const Case cases[] = {
        {{}, true, false},
        {{INSTALLED}, true, true},
        {{INSTALLED, FIRST_GAME_CLEARED, SECOND_GAME_CLEARED}, false, false},
        {{INSTALLED, FIRST_GAME_CLEARED, SECOND_GAME_CLEARED, CLEARED}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.conditions));
        // Conditions completed for one row would carry over into the next, so every row begins
        // with fresh progress.
        newGame();
        for (int condition : c.conditions) complete(condition);
        // No reward in the way.
        complete(FIRST_REWARD);
        complete(2017);
        pushStore();
        stepFor(0.3f);
        for (int n : {1, 2}) {
            tapOn(todays(n));
            auto* host = dynamic_cast<GameLayer*>(top());
            EXPECT_EQ(host != nullptr, n == 1 ? c.firstOpens : c.secondOpens) << n;
            // When no game opened, the store itself is still on top, and the pop() below would
            // take it away before the second entry is tried.
            if (!host) continue;
            EXPECT_EQ(host->getItemType(), n);
            pop();
            stepFor(0.3f);
        }
        if (c.conditions.empty()) {
            // With nothing installed, the tap on entry 2 led to the password view instead of a
            // game.
            EXPECT_EQ(childrenOfType<StoreInput>(front()), 1u);
        }
        pop();
        stepFor(0.3f);
    }
}

TEST_F(PineappleStoreTest, ARankingEntryAsksFirstAndEitherWayOutClosesTheBox) {
    pushStore();
    stepFor(0.3f);
    EXPECT_FALSE(message()->isVisible());
    // 0 stands for a tap at (320, 700) in the view, 2 for the box's button with that tag. The
    // second round also shows that the box can be opened again after it was closed.
    for (int closeBy : {0, 2}) {
        SCOPED_TRACE(closeBy);
        tapOn(ranking(3));
        EXPECT_TRUE(message()->isVisible());
        // Input is blocked while the box opens and again while it closes. Both blocks are over
        // within 0.55 s, so a tap before then would be lost.
        EXPECT_TRUE(ignoringInput());
        stepFor(0.55f);
        EXPECT_EQ(message()->getOpacity(), 255);
        EXPECT_FALSE(ignoringInput());
        if (closeBy == 0)
            tap(onScreen(engine::Vec2(320, 700)));
        else
            tapOn(confirmButton(closeBy));
        EXPECT_TRUE(ignoringInput());
        stepFor(0.55f);
        EXPECT_FALSE(message()->isVisible());
    }
    EXPECT_EQ(store->getStoreLinks()[2], "https://apps.example.com/escape/store/3");
}

TEST_F(PineappleStoreTest, TheLabelsKeepTheSceneFileOnAJapaneseDeviceAndReadEnglishElsewhere) {
    for (auto language : {engine::LanguageType::JAPANESE, engine::LanguageType::ENGLISH}) {
        setLanguage(language);
        pushStore();
        // The Japanese strings are expected as the scene file has them, the English ones from the
        // class's tables. Those count from 0, so entry 2 is GAME_NAMES_EN[1] and entry 13 is
        // APP_NAMES_EN[12].
        const bool japanese = language == engine::LanguageType::JAPANESE;
        EXPECT_EQ(shown(todays(2)->getChildByName<engine::Text*>("label")),
                  japanese ? "ミーボのおさんぽ" : PineappleStore::GAME_NAMES_EN[1]);
        EXPECT_EQ(shown(ranking(13)->getChildByName<engine::Text*>("label")),
                  japanese ? "アプリ 13" : PineappleStore::APP_NAMES_EN[12]);
        stepFor(0.3f);
        tapOn(ranking(1));
        EXPECT_EQ(shown(message()->getChildByName("alart")->getChildByName<engine::Text*>("label")),
                  japanese ? PineappleStore::GO_STORE_JP : PineappleStore::GO_STORE_EN);
        pop();
        stepFor(0.6f);
    }
}

TEST_F(PineappleStoreTest, ARefreshShowsAPendingRewardOnce) {
    complete(FIRST_GAME_CLEARED);
    pushStore();
    EXPECT_TRUE(done(FIRST_REWARD));
    engine::Node* reward = front()->getChildByName("action_1");
    // The condition is complete right after the push, but the reward itself takes longer: it is
    // fully visible at 2.6 s and gone at 6.6 s.
    stepFor(2.6f);
    EXPECT_EQ(reward->getOpacity(), 255);
    stepFor(4.0f);
    EXPECT_EQ(reward->getOpacity(), 0);
    // Clears away the effects played so far, so a sound in the next check could only come from the
    // second load. That load finds the condition complete and shows nothing.
    takeEffects();
    store->loadLayer();
    stepFor(4.0f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{});
}

TEST_F(PineappleStoreTest, TheBackButtonAndTheInstallMessageLeaveTheScreen) {
    pushStore();
    stepFor(2.1f);
    tapOn(front()->getChildByName("back"));
    // One layer is the stack without the store; with the store on top it is two.
    EXPECT_EQ(stackSize(), 1u);

    pushStore();
    store->showInstallMessage();
    EXPECT_EQ(shown(store->getAlartLabel()), "Start installation.");
    EXPECT_EQ(store->getAlartLabel()->getTextColor(), engine::Color4B(255, 0, 0, 255));
    // The store closes by itself between 2.9 s and 3.1 s after the message, with no tap.
    stepFor(2.9f);
    EXPECT_EQ(stackSize(), 2u);
    stepFor(0.2f);
    EXPECT_EQ(stackSize(), 1u);
}

}  // namespace

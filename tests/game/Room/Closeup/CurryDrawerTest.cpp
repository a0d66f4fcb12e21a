/*
 * Checks a drawer locked by a pad. While the pad is unsolved "input" leads to it; once solved, the
 * drawer opens by itself a single time, recorded as OPENED_ONCE, and from then on taps on "open"
 * toggle it. The toy car "obj" shows only while the drawer is shut, the items only while it is
 * open.
 */
#include "Room/Closeup/CurryDrawer.h"

#include <gtest/gtest.h>

#include "CornerRulesFixture.h"
#include "Room/Closeup/PinkCar.h"
#include "Room/Pad/CurryDrawerInput.h"

namespace {

constexpr int RAIL = 1019;
constexpr int SECOND_HAIR_CLIPPER = 1028;
constexpr const char* OPEN_SOUND = "drawer-open1.m4a";
constexpr const char* SHUT_SOUND = "door_close_light.m4a";

class CurryDrawerTest : public CornerRulesTest {};

TEST_F(CurryDrawerTest, ThePadEntryShowsUntilThePadIsSolvedAndTheDrawerOnceItWasOpened) {
    // In the second case "open" is visible at opacity 0: the drawer looks shut but can still be
    // tapped, and its items stay hidden until it is.
    checkRules({
        {{}, {{"input", "shown"}, {"open", "hidden"}, {"obj", "shown"}, {"item", "hidden"}, {"item2", "hidden"}}},
        {{{CurryDrawerInput::CONDITION, CurryDrawer::OPENED_ONCE}},
         {{"input", "hidden"}, {"open", "clear"}, {"obj", "shown"}, {"item", "hidden"}, {"item2", "hidden"}}},
    }, [] { return CurryDrawer::create(); });
}

TEST_F(CurryDrawerTest, ThePadSolvedTheDrawerOpensOnceBySelfASecondAfterTheReturn) {
    complete(CurryDrawerInput::CONDITION);
    CurryDrawer* drawer = push(CurryDrawer::create());
    // The opening is recorded as soon as the view is pushed, a second before it is seen or heard.
    EXPECT_TRUE(savedComplete(CurryDrawer::OPENED_ONCE));
    EXPECT_EQ(seen(node(drawer, "open")), "clear");
    takeEffects();
    stepFor(1.05f);
    EXPECT_FLOAT_EQ(effectVolume(OPEN_SOUND), 0.5f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{OPEN_SOUND});
    EXPECT_EQ(seen(node(drawer, "open")), "shown");
    // The rail is untaken and the game not cleared, so only the first of the two items appears.
    EXPECT_EQ(seen(node(drawer, "item")), "shown");
    EXPECT_EQ(seen(node(drawer, "item2")), "hidden");
    EXPECT_EQ(seen(node(drawer, "obj")), "hidden");
}

TEST_F(CurryDrawerTest, OpeningAndShuttingTogglesTheItemsAndTheCarWithTheTwinInTheSecondPlaythrough) {
    struct Case {
        Seed records;
        const char* item;
        const char* item2;
    };
    // With the rail taken, the clear decides: without it the drawer is empty, with it "item2"
    // shows until SECOND_HAIR_CLIPPER is taken as well. OPENED_ONCE is in every case, so the
    // drawer starts shut and does not open by itself.
    const std::vector<Case> cases = {
        {{{CurryDrawerInput::CONDITION, CurryDrawer::OPENED_ONCE}}, "shown", "hidden"},
        {{{CurryDrawerInput::CONDITION, CurryDrawer::OPENED_ONCE}, {RAIL}}, "hidden", "hidden"},
        {{{CurryDrawerInput::CONDITION, CurryDrawer::OPENED_ONCE, CLEARED}, {RAIL}}, "hidden", "shown"},
        {{{CurryDrawerInput::CONDITION, CurryDrawer::OPENED_ONCE, CLEARED}, {RAIL, SECOND_HAIR_CLIPPER}},
         "hidden", "hidden"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        reseed(cases[i].records);
        CurryDrawer* drawer = push(CurryDrawer::create());
        // The second round proves that shutting brings the drawer back to a state from which it
        // opens with the same items and the same sound.
        for (int round = 0; round < 2; ++round) {
            takeEffects();
            tapAt(drawer, "open");
            EXPECT_EQ(seen(node(drawer, "item")), cases[i].item) << "case " << i;
            EXPECT_EQ(seen(node(drawer, "item2")), cases[i].item2) << "case " << i;
            EXPECT_EQ(seen(node(drawer, "obj")), "hidden") << "case " << i;
            EXPECT_EQ(takeEffects(), std::vector<std::string>{OPEN_SOUND}) << "case " << i;
            // The same child is tapped to shut the drawer: it takes the touch both when opaque and
            // when clear.
            tapAt(drawer, "open");
            EXPECT_EQ(seen(node(drawer, "item")), "hidden") << "case " << i;
            EXPECT_EQ(seen(node(drawer, "obj")), "shown") << "case " << i;
            EXPECT_EQ(takeEffects(), std::vector<std::string>{SHUT_SOUND}) << "case " << i;
        }
        pop();
    }
}

TEST_F(CurryDrawerTest, TheToyCarOnTheShutDrawerAndThePadEntryOpenTheirViews) {
    // No records are seeded, so the drawer is shut and the pad unsolved, the one state in which
    // both "obj" and "input" are shown.
    CurryDrawer* drawer = push(CurryDrawer::create());
    tapAt(drawer, "obj");
    EXPECT_NE(dynamic_cast<PinkCar*>(top()), nullptr);
    pop();
    tapAt(drawer, "input");
    EXPECT_NE(dynamic_cast<CurryDrawerInput*>(top()), nullptr);
}

}  // namespace

/*
 * Checks a locked drawer that opens once by itself after its lock is solved and answers to taps
 * from then on. SOLVED hides the lock entry, and pushing the drawer with SOLVED alone also records
 * OPENED. The table covers the two batteries, and the later tests cover the views reached from the
 * shut drawer and the timed opening.
 */
#include "Room/Closeup/RocketDrawer.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/BlueCar.h"
#include "Room/Pad/RocketDrawerInput.h"

namespace {

constexpr int BATTERY = 1025;
constexpr int SECOND_BATTERY = 1030;
constexpr int SOLVED = 2039;
constexpr int OPENED = 2040;

using Case = LookCase;
class RocketDrawerRules : public LookRules {};

TEST_P(RocketDrawerRules, TheDrawerFollowsItsLockAndItsBatteries) {
    // The looks after a tap on the shut drawer (when it can be opened).
    RocketDrawer* drawer = push(RocketDrawer::create());
    // In the "locked" row "open" is hidden and the tap is skipped. In the other rows the drawer
    // starts shut, and this tap is what makes "open" opaque and brings up the items.
    if (part(drawer, "open")->isVisible()) tapPart(drawer, "open");
    expectCaseLooks(drawer);
}

// The second battery depends on CLEARED: with BATTERY got, "item2" stays hidden in "battery taken"
// and shows in "cleared".
INSTANTIATE_TEST_SUITE_P(
    Records, RocketDrawerRules,
    ::testing::Values(
        Case{"locked", {}, {{"input", "shown"}, {"open", "hidden"}, {"car", "shown"}, {"item", "hidden"}}},
        Case{"opened", {{SOLVED, OPENED}}, {{"input", "hidden"}, {"open", "opaque"}, {"car", "hidden"},
                                            {"item", "shown"}, {"item2", "hidden"}}},
        Case{"battery taken", {{SOLVED, OPENED}, {BATTERY}}, {{"item", "hidden"}, {"item2", "hidden"}}},
        Case{"cleared", {{SOLVED, OPENED, CLEARED}, {BATTERY}}, {{"item", "hidden"}, {"item2", "shown"}}},
        Case{"second taken", {{SOLVED, OPENED, CLEARED}, {BATTERY, SECOND_BATTERY}}, {{"item2", "hidden"}}}),
    caseName<Case>);

class RocketDrawerTest : public CornerTest {};

TEST_F(RocketDrawerTest, TheCarOnTheShutDrawerOpensItsCloseUpAndTheLockEntryThePad) {
    RocketDrawer* drawer = push(RocketDrawer::create());
    tapPart(drawer, "car");
    EXPECT_NE(dynamic_cast<BlueCar*>(top()), nullptr);
    pop();
    tapPart(drawer, "input");
    EXPECT_NE(dynamic_cast<RocketDrawerInput*>(top()), nullptr);
}

TEST_F(RocketDrawerTest, SolvedItOpensOnceOnTheReturn) {
    complete(SOLVED);
    RocketDrawer* drawer = push(RocketDrawer::create());
    // The record is written during the push, before the drawer has visibly opened. The second push
    // below relies on it to stay shut.
    EXPECT_TRUE(savedComplete(OPENED));
    expectLooks(drawer, {{"open", "shown clear"}, {"car", "shown"}}, "back");
    takeEffects();
    // Steps just past the one-second delay, leaving 0.05 s of slack.
    stepFor(1.05f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{fixture::DRAWER_OPEN});
    expectLooks(drawer, {{"open", "opaque"}, {"car", "hidden"}, {"item", "shown"}}, "opened");
    pop();
    drawer = push(RocketDrawer::create());
    // Waits longer than the opening delay, so the silence shows that no second opening was
    // scheduled.
    stepFor(1.5f);
    EXPECT_TRUE(takeEffects().empty());
    expectLooks(drawer, {{"open", "clear"}, {"car", "shown"}}, "again");
}

}  // namespace

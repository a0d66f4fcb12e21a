/*
 * Checks a drawer whose lock entry opens a pad and which opens by itself once, about a second
 * after it is pushed with SOLVED recorded. The push records OPENED, so a later push finds the
 * drawer shut and leaves it to the player's taps. The table covers the ice catcher inside it.
 */
#include "Room/Closeup/SheepDrawer.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Pad/SheepDrawerInputView.h"

namespace {

constexpr int ICE_CATCHER = 1012;
constexpr int OPENED = 2042;
constexpr int SOLVED = 2043;

using Case = LookCase;
class SheepDrawerRules : public LookRules {};

TEST_P(SheepDrawerRules, TheDrawerFollowsItsLockAndTheIceCatcher) {
    // The looks after a tap on the shut drawer (when it can be opened).
    SheepDrawer* drawer = push(SheepDrawer::create());
    // The tap is skipped while locked, because "open" is hidden then. In the "taken" row the
    // drawer still opens, but "item" stays hidden.
    if (part(drawer, "open")->isVisible()) tapPart(drawer, "open");
    expectCaseLooks(drawer);
}

INSTANTIATE_TEST_SUITE_P(
    Records, SheepDrawerRules,
    ::testing::Values(Case{"locked", {}, {{"input", "shown"}, {"open", "hidden"}, {"item", "hidden"}}},
                      Case{"opened", {{SOLVED, OPENED}}, {{"input", "hidden"}, {"open", "opaque"}, {"item", "shown"}}},
                      Case{"taken", {{SOLVED, OPENED}, {ICE_CATCHER}}, {{"open", "opaque"}, {"item", "hidden"}}}),
    caseName<Case>);

class SheepDrawerTest : public CornerTest {};

TEST_F(SheepDrawerTest, TheLockEntryOpensThePanelsAndTheSolvedLockOpensTheDrawerOnce) {
    SheepDrawer* drawer = push(SheepDrawer::create());
    tapPart(drawer, "input");
    EXPECT_NE(dynamic_cast<SheepDrawerInputView*>(top()), nullptr);
    pop();
    // The first pop closed the pad and this one closes the drawer, so the next push builds a new
    // drawer that sees SOLVED.
    pop();

    complete(SOLVED);
    drawer = push(SheepDrawer::create());
    EXPECT_TRUE(savedComplete(OPENED));
    // Clears earlier effects, so the opening sound is the sole entry expected after the delay.
    takeEffects();
    stepFor(1.05f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{fixture::DRAWER_OPEN});
    expectLooks(drawer, {{"open", "opaque"}, {"item", "shown"}}, "opened");
    tap(centreOf(part(drawer, "open")));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{fixture::DRAWER_SHUT});
    expectLooks(drawer, {{"open", "clear"}, {"item", "hidden"}}, "shut");

    pop();
    // A shut drawer is "shown clear", meaning visible at zero opacity, which lets it still be
    // tapped open.
    drawer = push(SheepDrawer::create());
    stepFor(1.5f);
    EXPECT_TRUE(takeEffects().empty());
    expectLooks(drawer, {{"open", "shown clear"}}, "again");
}

}  // namespace

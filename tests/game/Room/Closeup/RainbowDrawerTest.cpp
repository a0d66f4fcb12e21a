/*
 * Checks what is particular to the rainbow chest: which pad each button opens, which item each
 * drawer holds, and when the binoculars are used up. Buttons, items and drawers share the tags 1
 * to 3.
 */
#include "Room/Closeup/RainbowDrawer.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Pad/RainbowDrawerBottomInput.h"
#include "Room/Pad/RainbowDrawerCenterInput.h"
#include "Room/Pad/RainbowDrawerTopInput.h"

namespace {

constexpr int BINOCULARS = 1018;
constexpr int TOP_SOLVED = 2025;
constexpr int BOTTOM_SOLVED = 2023;
constexpr int SHEEP_SOLVED = 2043;

class RainbowDrawerTest : public CornerTest {};

TEST_F(RainbowDrawerTest, EachLockedDrawerOpensItsPad) {
    RainbowDrawer* chest = push(RainbowDrawer::create());
    tapPart(chest, "btn2");
    EXPECT_NE(dynamic_cast<RainbowDrawerCenterInput*>(top()), nullptr);
    pop();
    tapPart(chest, "btn3");
    EXPECT_NE(dynamic_cast<RainbowDrawerBottomInput*>(top()), nullptr);
    pop();
    tapPart(chest, "btn1");
    EXPECT_NE(dynamic_cast<RainbowDrawerTopInput*>(top()), nullptr);
}

TEST_F(RainbowDrawerTest, TheDrawersHoldTheHammerTheBranchAndTheRedRemote) {
    // These are the opened records of drawers 1, 2 and 3 in that order, so the buttons open
    // drawers and not pads.
    for (int opened : {2026, 2022, 2024}) complete(opened);
    RainbowDrawer* chest = push(RainbowDrawer::create());
    const int items[] = {1021, 1011, 1022};
    for (int tag = 1; tag <= 3; ++tag) {
        tapPart(chest, "btn" + std::to_string(tag));
        tapPart(chest, "item" + std::to_string(tag));
        stepFor(0.3f);
        shutZoom();
        EXPECT_TRUE(got(items[tag - 1])) << tag;
        // Shuts the drawer before the next round, since a button tapped while one is open would
        // only shut it.
        tapBeside(chest);
    }
}

TEST_F(RainbowDrawerTest, TheBinocularsLeaveTheBarOnceTheirThreeLocksAreSolved) {
    struct Case {
        std::vector<int> solved;
        bool used;
    };
    // The first three cases each leave out a different lock, which shows that no two are enough.
    const std::vector<Case> cases = {
        {{TOP_SOLVED, BOTTOM_SOLVED}, false},
        {{TOP_SOLVED, SHEEP_SOLVED}, false},
        {{BOTTOM_SOLVED, SHEEP_SOLVED}, false},
        {{TOP_SOLVED, BOTTOM_SOLVED, SHEEP_SOLVED}, true},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        newGame({cases[i].solved, {BINOCULARS}});
        bar()->addItem(BINOCULARS, false);
        RainbowDrawer* chest = push(RainbowDrawer::create());
        EXPECT_FALSE(used(BINOCULARS)) << "built, case " << i;
        // Building the chest does not use up the binoculars; the check runs on this refresh.
        chest->loadLayer();
        EXPECT_EQ(used(BINOCULARS), cases[i].used) << "case " << i;
        pop();
    }
}

}  // namespace

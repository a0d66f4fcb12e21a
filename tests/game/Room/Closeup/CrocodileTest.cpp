/*
 * Checks how the crocodile's mouth answers a tap, which depends on the branch, the clear and the
 * toothbrush. Without the branch it snaps shut for a moment; with the branch selected it stays
 * propped open and the battery can be taken. After the clear the tap leads to CrocodileMouth
 * instead, or finds the crocodile once the toothbrush is used.
 */
#include "Room/Closeup/Crocodile.h"

#include <gtest/gtest.h>

#include "CornerRulesFixture.h"
#include "Room/Closeup/CrocodileMouth.h"
#include "Room/Closeup/CrocodileView.h"

namespace {

constexpr int BRANCH = 1011;
constexpr int TOOTHBRUSH = 1031;
constexpr int CROCODILE = 1108;
constexpr int BATTERY = 1024;
constexpr const char* GREATE = "greate.mp3";

class CrocodileTest : public CornerRulesTest {};

TEST_F(CrocodileTest, TheMouthTheBranchTheBatteryAndTheEscapeFollowTheRecords) {
    // "open" takes touches only while a tap on it has something to do: it is untouchable once the
    // branch is used, touchable again after the clear, and untouchable for good when the crocodile
    // is found. The battery is touchable only after the branch is in place, and hidden after the
    // clear even if it was never taken.
    checkRules({
        {{}, {{"open", "shown"}, {"obj", "clear untouchable"}, {"battery", "shown untouchable"}, {"escape", "hidden"}}},
        {{{}, {}, {BRANCH}},
         {{"open", "shown untouchable"}, {"obj", "shown untouchable"}, {"battery", "shown"}, {"escape", "hidden"}}},
        {{{}, {BATTERY}, {BRANCH}}, {{"open", "shown untouchable"}, {"battery", "hidden"}}},
        {{{CLEARED}, {}, {BRANCH}},
         {{"open", "shown"}, {"obj", "clear untouchable"}, {"battery", "hidden"}, {"escape", "shown untouchable"}}},
        {{{CLEARED}, {CROCODILE}, {BRANCH, TOOTHBRUSH}}, {{"open", "shown untouchable"}, {"escape", "hidden"}}},
    }, [] { return Crocodile::create(); });
}

TEST_F(CrocodileTest, WithoutTheBranchItSnapsItsMouthShutForHalfASecond) {
    Crocodile* crocodile = push(Crocodile::create());
    tapAt(crocodile, "open");
    // One blocker holds off input while the mouth is shut, and it has to be gone once the pictures
    // are back.
    EXPECT_EQ(blockers(), 1u);
    EXPECT_EQ(node(crocodile, "open")->getOpacity(), 0);
    EXPECT_EQ(node(crocodile, "battery")->getOpacity(), 0);
    stepFor(0.55f);
    EXPECT_EQ(node(crocodile, "open")->getOpacity(), 255);
    EXPECT_EQ(node(crocodile, "battery")->getOpacity(), 255);
    EXPECT_EQ(blockers(), 0u);
}

TEST_F(CrocodileTest, TheBranchPropsTheMouthOpenAndTheBatteryCanBeTaken) {
    Crocodile* crocodile = push(Crocodile::create());
    select(BRANCH);
    takeEffects();
    tapAt(crocodile, "open");
    EXPECT_TRUE(used(BRANCH));
    // "open" stops taking touches at once, while "obj" needs the second stepped below to become
    // visible.
    EXPECT_EQ(seen(node(crocodile, "open")), "shown untouchable");
    stepFor(1.05f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{GREATE});
    EXPECT_EQ(seen(node(crocodile, "obj")), "shown untouchable");
    tapAt(crocodile, "battery");
    stepFor(0.3f);
    EXPECT_TRUE(got(BATTERY));
}

TEST_F(CrocodileTest, InTheSecondPlaythroughTheMouthOpensUntilTheTeethAreBrushedThenTheCrocodileIsFound) {
    complete(CLEARED);
    useUp(BRANCH);
    CrocodileView* view = push(CrocodileView::create());
    Crocodile* crocodile = push(Crocodile::create());
    tapAt(crocodile, "open");
    EXPECT_NE(dynamic_cast<CrocodileMouth*>(top()), nullptr);
    pop();

    useUp(TOOTHBRUSH);
    // The view is already on screen, so it has to read the records again to learn that the
    // toothbrush was used.
    crocodile->loadLayer();
    tapAt(crocodile, "open");
    EXPECT_EQ(counter(), 1);
    // Finding the crocodile closes this close-up by itself, without a pop() from the test.
    EXPECT_EQ(top(), view);
}

}  // namespace

#include "Room/Closeup/SweaterDoorHole.h"

#include <gtest/gtest.h>

#include "CornerRulesFixture.h"
#include "Room/Closeup/SweaterDoor.h"

namespace {

constexpr int KEY = 1001;
constexpr int SWEATER_REMOVED = 2041;

class SweaterDoorHoleTest : public CornerRulesTest {};

TEST_F(SweaterDoorHoleTest, WithoutTheKeyTheKeyholeDoesNothing) {
    SweaterDoorHole* hole = push(SweaterDoorHole::create());
    tapAt(hole, "obj");
    select(1018);
    tapAt(hole, "obj");
    EXPECT_EQ(blockers(), 0u);
    // Longer than the 4.5 s after which a turned key pops the view, so a turn started by mistake
    // would show here.
    stepFor(5.0f);
    EXPECT_EQ(top(), hole);
}

TEST_F(SweaterDoorHoleTest, TheKeyTurnsTheDoorOpensBySevenAndAHalfSecondsAndTheUnlockIsSavedOnce) {
    complete(SWEATER_REMOVED);
    stepFor(2.1f);  // the footer in place
    SweaterDoor* door = push(SweaterDoor::create());
    tapAt(door, "key");
    auto* hole = dynamic_cast<SweaterDoorHole*>(top());
    ASSERT_NE(hole, nullptr);
    select(KEY);
    tapAt(hole, "obj");
    // The key leaves the bar at once; every tap is swallowed for 5 s.
    EXPECT_TRUE(used(KEY));
    EXPECT_EQ(ItemManager::getCurrentItemType(), 0);
    // Before the leave block only the turn swallows taps: the back button too.
    stepFor(3.4f);
    tapOn(backButton());
    EXPECT_EQ(top(), hole);
    stepFor(1.0f);
    EXPECT_EQ(top(), hole);
    EXPECT_FALSE(done(SweaterDoor::UNLOCKED));
    stepFor(0.2f);
    // Popped 4.5 s in: the door's refresh saves the unlock and plays it.
    EXPECT_EQ(top(), door);
    EXPECT_TRUE(savedComplete(SweaterDoor::UNLOCKED));
    EXPECT_GT(blockers(), 0u);
    stepFor(0.3f);
    // Still within the 5 s: the tap does not reach the shut door.
    tapAt(door, "open");
    EXPECT_EQ(top(), door);
    EXPECT_EQ(node(door, "open")->getOpacity(), 0);
    // Past the turn's 5 s, before the unlock at 5.5 s: the 3-s leave block from
    // 3.5 s still swallows the back button.
    stepFor(0.3f);
    tapOn(backButton());
    EXPECT_EQ(top(), door);
    stepFor(2.2f);
    EXPECT_LT(node(door, "open")->getOpacity(), 255);
    stepFor(0.2f);
    EXPECT_EQ(node(door, "open")->getOpacity(), 255);
    stepFor(0.3f);
    EXPECT_EQ(blockers(), 0u);
    EXPECT_EQ(seen(node(door, "key")), "hidden");
}

}  // namespace

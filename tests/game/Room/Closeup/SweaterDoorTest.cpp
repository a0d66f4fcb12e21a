#include "Room/Closeup/SweaterDoor.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/Airplane.h"
#include "Room/Closeup/AngelRoom.h"
#include "Room/Closeup/SweaterDoorHole.h"

namespace {

constexpr int KEY = 1001;
constexpr int SWEATER_REMOVED = 2041;
constexpr int UNLOCKED = 2054;
constexpr const char* CREAK = "door_open_old.mp3";
constexpr const char* DOOR_OPEN = "door_open.mp3";

class SweaterDoorTest : public CornerTest {};

using Case = LookCase;
class SweaterDoorRules : public LookRules {};

TEST_P(SweaterDoorRules, CoveredThenTheKeyholeThenUnlocked) {
    expectCaseLooks(push(SweaterDoor::create()));
}

INSTANTIATE_TEST_SUITE_P(
    Records, SweaterDoorRules,
    ::testing::Values(
        Case{"covered", {},
             {{"sweater", "opaque deaf"}, {"obj", "opaque touchable"}, {"key", "hidden"}, {"open", "hidden"}}},
        Case{"sweater off", {{SWEATER_REMOVED}},
             {{"sweater", "hidden"}, {"obj", "hidden"}, {"key", "opaque touchable"}, {"open", "hidden"}}},
        Case{"unlocked", {{SWEATER_REMOVED, UNLOCKED}, {}, {KEY}},
             {{"sweater", "hidden"}, {"obj", "hidden"}, {"key", "hidden"}, {"open", "clear touchable"}}}),
    caseName<Case>);

TEST_F(SweaterDoorTest, TheKeyUsedTheDoorUnlocksOnceOnTheNextRefresh) {
    complete(SWEATER_REMOVED);
    useUp(KEY);
    SweaterDoor* door = push(SweaterDoor::create());
    EXPECT_TRUE(savedComplete(UNLOCKED));
    takeEffects();
    stepFor(0.95f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{});
    stepFor(0.1f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{CREAK});
    EXPECT_EQ(blockers(), 1u);
    stepFor(2.0f);
    EXPECT_EQ(part(door, "open")->getOpacity(), 255);

    // Once only: the next visit finds the door drawn shut and silent.
    pop();
    door = push(SweaterDoor::create());
    stepFor(3.1f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{});
    EXPECT_TRUE(looksLike(door, "open", "clear touchable"));
}

TEST_F(SweaterDoorTest, TheShutDoorOpensAtTheFirstTapAndLeadsIntoTheAngelRoomAtTheNext) {
    complete(SWEATER_REMOVED);
    complete(UNLOCKED);
    useUp(KEY);
    SweaterDoor* door = push(SweaterDoor::create());
    takeEffects();
    tapPart(door, "open");
    EXPECT_EQ(top(), door);
    EXPECT_TRUE(looksLike(door, "open", "opaque touchable"));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{DOOR_OPEN});
    tapPart(door, "open");
    EXPECT_NE(dynamic_cast<AngelRoom*>(top()), nullptr);
}

TEST_F(SweaterDoorTest, TheKeyholeAndTheAirplaneOpenTheirCloseUps) {
    SweaterDoor* door = push(SweaterDoor::create());
    tapPart(door, "obj");
    EXPECT_NE(dynamic_cast<Airplane*>(top()), nullptr);
    pop();
    pop();
    complete(SWEATER_REMOVED);
    door = push(SweaterDoor::create());
    tapPart(door, "key");
    EXPECT_NE(dynamic_cast<SweaterDoorHole*>(top()), nullptr);
}

}  // namespace

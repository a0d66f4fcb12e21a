/*
 * Builds the sweater door's close-up from saved conditions and used items, then checks what its
 * children show, which sounds play and where taps lead. The door goes through three states:
 * covered, keyhole bare, unlocked. Progress has to be set before the push, since the tests do not
 * refresh a view already on top. Stepped time then shows when the unlock creaks and fades the door
 * in.
 */
#include "Room/Closeup/SweaterDoor.h"

#include <gtest/gtest.h>

#include "CornerRulesFixture.h"
#include "Room/Closeup/Airplane.h"
#include "Room/Closeup/AngelRoom.h"
#include "Room/Closeup/SweaterDoorHole.h"

namespace {

constexpr int KEY = 1001;
constexpr int SWEATER_REMOVED = 2041;
constexpr const char* CREAK = "door_open_old.mp3";
constexpr const char* DOOR_OPEN = "door_open.mp3";

class SweaterDoorTest : public CornerRulesTest {};

TEST_F(SweaterDoorTest, CoveredThenTheKeyholeThenUnlocked) {
    checkRules({
        {{}, {{"sweater", "shown untouchable"}, {"obj", "shown"}, {"key", "hidden"}, {"open", "hidden"}}},
        {{{SWEATER_REMOVED}}, {{"sweater", "hidden"}, {"obj", "hidden"}, {"key", "shown"}, {"open", "hidden"}}},
        {{{SWEATER_REMOVED, SweaterDoor::UNLOCKED}, {}, {KEY}},
         {{"sweater", "hidden"}, {"obj", "hidden"}, {"key", "hidden"}, {"open", "clear"}}},
    }, [] { return SweaterDoor::create(); });
}

TEST_F(SweaterDoorTest, TheKeyUsedTheDoorUnlocksOnceOnTheNextRefresh) {
    complete(SWEATER_REMOVED);
    useUp(KEY);
    SweaterDoor* door = push(SweaterDoor::create());
    EXPECT_TRUE(savedComplete(SweaterDoor::UNLOCKED));
    // Empties the sound record, so the checks below see only what plays from here on.
    takeEffects();
    stepFor(0.95f);
    // Silent at 0.95 s and heard at 1.05 s, so the creak starts about one second after the push.
    EXPECT_EQ(takeEffects(), std::vector<std::string>{});
    stepFor(0.1f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{CREAK});
    EXPECT_EQ(blockers(), 1u);
    stepFor(2.0f);
    EXPECT_EQ(node(door, "open")->getOpacity(), 255);

    // Once only: the next visit finds the door drawn shut and silent.
    pop();
    door = push(SweaterDoor::create());
    // The first visit had finished by 3.05 s, so 3.1 s of silence means the unlock was not
    // replayed.
    stepFor(3.1f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{});
    EXPECT_EQ(seen(node(door, "open")), "clear");
}

TEST_F(SweaterDoorTest, TheShutDoorOpensAtTheFirstTapAndLeadsIntoTheAngelRoomAtTheNext) {
    complete(SWEATER_REMOVED);
    complete(SweaterDoor::UNLOCKED);
    useUp(KEY);
    SweaterDoor* door = push(SweaterDoor::create());
    takeEffects();
    tapAt(door, "open");
    EXPECT_EQ(top(), door);
    EXPECT_EQ(seen(node(door, "open")), "shown");
    EXPECT_EQ(takeEffects(), std::vector<std::string>{DOOR_OPEN});
    tapAt(door, "open");
    EXPECT_NE(dynamic_cast<AngelRoom*>(top()), nullptr);
}

TEST_F(SweaterDoorTest, TheKeyholeAndTheAirplaneOpenTheirCloseUps) {
    SweaterDoor* door = push(SweaterDoor::create());
    tapAt(door, "obj");
    EXPECT_NE(dynamic_cast<Airplane*>(top()), nullptr);
    pop();
    // The first pop takes off the airplane, the second the old door, which was built while still
    // covered.
    pop();
    complete(SWEATER_REMOVED);
    door = push(SweaterDoor::create());
    tapAt(door, "key");
    EXPECT_NE(dynamic_cast<SweaterDoorHole*>(top()), nullptr);
}

}  // namespace

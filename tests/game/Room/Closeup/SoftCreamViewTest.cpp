/*
 * Checks a cabinet with a left and a right door, a locked drawer and two pictures. A door that may
 * not open yet knocks and makes both doors untouchable for half a second. An allowed door opens on
 * the first tap, shutting the other, and leads to its close-up on the next. Leaving for the pad or
 * a picture shuts the doors again. The drawer opens by itself once after its lock is solved, and
 * its six coloured parts show the entries before that and the answer afterwards.
 */
#include "Room/Closeup/SoftCreamView.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/SoftCream.h"
#include "Room/Closeup/SoftCreamLeft.h"
#include "Room/Closeup/SoftCreamRight.h"
#include "Room/Closeup/SoftCreamTrain.h"

namespace {

constexpr int CABLE = 1006;
constexpr int SOLVED = 2045;
constexpr int OPENED = 2046;
constexpr const char* KNOCK = "knock.m4a";

using Case = LookCase;
class SoftCreamViewRules : public LookRules {};

TEST_P(SoftCreamViewRules, TheCabinetFollowsItsLock) {
    expectCaseLooks(push(SoftCreamView::create()));
}

INSTANTIATE_TEST_SUITE_P(
    Records, SoftCreamViewRules,
    ::testing::Values(Case{"locked", {}, {{"input", "shown"}, {"open", "hidden"}, {"item", "hidden"},
                                          {"left", "clear touchable"}, {"right", "clear touchable"}}},
                      Case{"opened", {{SOLVED, OPENED}}, {{"input", "hidden"}, {"open", "shown clear"}, {"item", "hidden"}}}),
    caseName<Case>);

class SoftCreamViewTest : public CornerTest {
protected:
    SoftCreamView* pushCabinet() { return push(SoftCreamView::create()); }
};

// The touchable state changes while the opacity does not: "clear deaf" and "clear touchable" both
// describe a shut door.
TEST_F(SoftCreamViewTest, ALockedDoorKnocksAndBothDoorsAreDeafForHalfASecond) {
    SoftCreamView* cabinet = pushCabinet();
    takeEffects();
    tapPart(cabinet, "left");
    // The volume is read before takeEffects() hands over the list of played effects.
    EXPECT_FLOAT_EQ(effectVolume(KNOCK), 0.5f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{KNOCK});
    expectLooks(cabinet, {{"left", "clear deaf"}, {"right", "clear deaf"}}, "knocked");
    // Checks either side of the half second: still deaf at 0.45 s and touchable again at 0.55 s.
    stepFor(0.45f);
    expectLooks(cabinet, {{"left", "deaf"}}, "still");
    stepFor(0.1f);
    expectLooks(cabinet, {{"left", "clear touchable"}, {"right", "clear touchable"}}, "again");
    tapPart(cabinet, "right");
    EXPECT_EQ(takeEffects(), std::vector<std::string>{KNOCK});
    EXPECT_EQ(top(), cabinet);
}

TEST_F(SoftCreamViewTest, AClearedDoorOpensOnTheFirstTapShuttingTheOtherAndItsCloseUpOnTheNext) {
    // With both game records present neither door knocks, so the test can move between two doors
    // that open.
    seed({{FIRST_GAME_CLEARED, SECOND_GAME_CLEARED}});
    SoftCreamView* cabinet = pushCabinet();
    takeEffects();
    tapPart(cabinet, "left");
    EXPECT_EQ(takeEffects(), std::vector<std::string>{fixture::DRAWER_SHUT});
    expectLooks(cabinet, {{"left", "opaque"}, {"right", "clear"}}, "left open");
    tapPart(cabinet, "right");
    expectLooks(cabinet, {{"left", "clear"}, {"right", "opaque"}}, "right open");
    tapPart(cabinet, "right");
    EXPECT_NE(dynamic_cast<SoftCreamRight*>(top()), nullptr);
    pop();
    tapPart(cabinet, "left");
    // The left door was shut when the right one opened, so it needs one tap to open and a second
    // to reach its close-up.
    tapPart(cabinet, "left");
    EXPECT_NE(dynamic_cast<SoftCreamLeft*>(top()), nullptr);
}

TEST_F(SoftCreamViewTest, LeavingForThePadOrAPictureShutsBothDoors) {
    // The first game's record is enough for the left door, the one this test opens.
    seed({{FIRST_GAME_CLEARED}});
    SoftCreamView* cabinet = pushCabinet();
    for (const char* target : {"input", "obj", "train"}) {
        // Opens the door anew for each target. Otherwise the check after the tap would pass on a
        // door that was already shut.
        tapPart(cabinet, "left");
        expectLooks(cabinet, {{"left", "opaque"}}, target);
        tapPart(cabinet, target);
        EXPECT_NE(top(), cabinet) << target;
        expectLooks(cabinet, {{"left", "clear"}, {"right", "clear"}}, target);
        pop();
    }
}

TEST_F(SoftCreamViewTest, SolvedTheDrawerOpensOnceAndClicksTheSameBothWays) {
    // The entries are static and are set before the push, so the cabinet's parts take their
    // colours from them. Part "1" takes element 0, here BLUE.
    SoftCreamInput::currentColorTypes = {SoftCreamInput::BLUE, SoftCreamInput::GRAY, SoftCreamInput::PINK,
                                         SoftCreamInput::YELLOW, SoftCreamInput::BROWN, SoftCreamInput::PINK};
    SoftCreamView* cabinet = pushCabinet();
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(part(cabinet, std::to_string(n))->getColor(),
                  SoftCreamInput::getColor(SoftCreamInput::currentColorTypes[static_cast<size_t>(n - 1)]));
    pop();
    complete(SOLVED);
    // The entries are left as they were, so the change to the answer's colours comes from the
    // SOLVED record.
    cabinet = pushCabinet();
    EXPECT_TRUE(savedComplete(OPENED));
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(part(cabinet, std::to_string(n))->getColor(),
                  SoftCreamInput::getColor(SoftCreamInput::CORRECT_COLOR_TYPES[static_cast<size_t>(n - 1)]));
    takeEffects();
    stepFor(1.05f);
    // This drawer plays DRAWER_SHUT when it opens as well, so the same constant is expected for
    // both directions.
    EXPECT_EQ(takeEffects(), std::vector<std::string>{fixture::DRAWER_SHUT});
    expectLooks(cabinet, {{"open", "opaque"}, {"item", "shown"}}, "opened");
    tapPart(cabinet, "item");
    stepFor(0.3f);
    EXPECT_TRUE(got(CABLE));
    ItemManager::closeItemViewLayer();
    stepFor(1.1f);
    // Clears whatever the pick-up played, leaving the click of the shutting drawer alone in the
    // list.
    takeEffects();
    tap(centreOf(part(cabinet, "open")));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{fixture::DRAWER_SHUT});
    expectLooks(cabinet, {{"open", "clear"}, {"item", "hidden"}}, "shut");

    pop();
    cabinet = pushCabinet();
    // OPENED was recorded by the earlier push, so waiting past the one-second delay brings no
    // sound and no opening.
    stepFor(1.5f);
    EXPECT_TRUE(takeEffects().empty());
    expectLooks(cabinet, {{"open", "shown clear"}, {"input", "hidden"}}, "again");
}

TEST_F(SoftCreamViewTest, ThePicturesOpenTheirCloseUps) {
    SoftCreamView* cabinet = pushCabinet();
    tapPart(cabinet, "obj");
    EXPECT_NE(dynamic_cast<SoftCream*>(top()), nullptr);
    pop();
    tapPart(cabinet, "train");
    EXPECT_NE(dynamic_cast<SoftCreamTrain*>(top()), nullptr);
}

}  // namespace

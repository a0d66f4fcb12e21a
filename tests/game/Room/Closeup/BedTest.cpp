/*
 * Checks the bed's close-up, from screwed shut to open, in both playthroughs. A table of cases
 * fixes the look for given records; the other tests walk through the taps and time the opening
 * scene. That scene is due once the screw is out but the opening is not yet recorded, and it runs
 * when the bed is shown or returned to. Input stays blocked while it plays.
 */
#include "Room/Closeup/Bed.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/BedBolt.h"
#include "Room/Closeup/BedMoon.h"
#include "Room/Closeup/BedTrain.h"
#include "Room/Closeup/RemoconBlue.h"

namespace {

constexpr int MATCH_STICK = 1002;
constexpr int SCREWDRIVER = 1016;
constexpr int BLUE_REMOTE = 1023;
constexpr int SECOND_BLUE_REMOTE = 1029;
constexpr int CAT = 1107;
constexpr int SCREW_OUT = 2027;
constexpr int OPENED = 2029;
// After the clear, this step and SCREW_OUT_AGAIN decide whether the bed is open. SCREW_OUT and
// OPENED stay recorded but no longer count.
constexpr int OPENED_AGAIN = 2101;
constexpr int SCREW_OUT_AGAIN = 2103;

using Case = LookCase;
class BedRules : public LookRules {};

TEST_P(BedRules, TheBedFollowsItsScrewsItsOpeningsAndItsItems) {
    expectCaseLooks(push(Bed::create()));
}

// In the looks, "clear" is opacity 0 and "deaf" means closed to touches, so a part can be shown
// and yet clear. The train has to be deaf while the bed is shut, as it is present but cannot be
// seen.
INSTANTIATE_TEST_SUITE_P(
    Records, BedRules,
    ::testing::Values(
        Case{"new game",
             {},
             {{"screw", "shown"}, {"bed", "shown"}, {"open", "clear"}, {"train", "clear deaf"}, {"game", "shown"},
              {"match", "shown clear"}, {"cat", "hidden"}}},
        Case{"opened",
             {{SCREW_OUT, OPENED}},
             {{"screw", "hidden"}, {"bed", "hidden"}, {"open", "opaque"}, {"train", "opaque touchable"},
              {"match", "shown opaque"}, {"train/cat", "hidden"}}},
        Case{"opened, all taken",
             {{SCREW_OUT, OPENED}, {MATCH_STICK, BLUE_REMOTE}},
             {{"game", "hidden"}, {"match", "clear"}}},
        // After the clear the bed is screwed shut again; the first remote was taken.
        Case{"cleared",
             {{SCREW_OUT, OPENED, CLEARED}, {MATCH_STICK, BLUE_REMOTE}},
             {{"screw", "shown"}, {"bed", "shown"}, {"open", "clear"}, {"train", "shown clear deaf"},
              {"game", "shown"}, {"match", "hidden"}, {"cat", "shown"}, {"train/cat", "shown"}, {"open/cat", "shown"}}},
        Case{"opened again",
             {{SCREW_OUT, OPENED, CLEARED, SCREW_OUT_AGAIN, OPENED_AGAIN}, {BLUE_REMOTE, SECOND_BLUE_REMOTE}},
             {{"screw", "hidden"}, {"bed", "hidden"}, {"open", "opaque"}, {"train", "opaque touchable"},
              {"game", "hidden"}, {"cat", "shown"}, {"train/cat", "shown"}}},
        Case{"cat found",
             {{SCREW_OUT, OPENED, CLEARED, SCREW_OUT_AGAIN, OPENED_AGAIN}, {CAT}},
             {{"cat", "shown"}, {"train/cat", "hidden"}, {"open/cat", "hidden"}}}),
    caseName<Case>);

class BedTest : public CornerTest {};

TEST_F(BedTest, ItsPartsOpenTheirCloseUps) {
    Bed* bed = push(Bed::create());
    tapPart(bed, "bed");
    EXPECT_NE(dynamic_cast<BedBolt*>(top()), nullptr);
    // The first pop closes the bolt's view and the second the bed itself, so that a new bed can be
    // built on other records.
    pop();
    pop();

    // The train takes touches only when the bed is open, so the opened state is set up directly
    // here.
    seed({{SCREW_OUT, OPENED}});
    bed = push(Bed::create());
    tapPart(bed, "train");
    EXPECT_NE(dynamic_cast<BedTrain*>(top()), nullptr);
    pop();
    tapPart(bed, "game");
    EXPECT_NE(dynamic_cast<RemoconBlue*>(top()), nullptr);
    pop();
    tapPart(bed, "obj");
    EXPECT_NE(dynamic_cast<BedMoon*>(top()), nullptr);
}

TEST_F(BedTest, FromTheScrewTheBedOpensOnceWithInputBlockedUntilTheOpeningEnds) {
    give(SCREWDRIVER);
    Bed* bed = push(Bed::create());
    tapPart(bed, "bed");
    // Selected once the bolt's view is on top, because that is where the screwdriver is used.
    select(SCREWDRIVER);
    takeEffects();
    tapPart(top(), "obj");
    EXPECT_TRUE(done(SCREW_OUT));
    // The screw's view goes after 1 s, the opening starts 1 s after the return.
    for (float t = 0; t < 4.45f; t += 0.25f) {
        // Checked at 0, 0.25 and so on up to 4.25 s, with the clock at 4.5 s after the loop. The
        // count may be above 1 where the screw's block and the opening's overlap, so the test asks
        // only for more than none.
        EXPECT_GT(blockers(), 0u) << "at " << t << " s";
        stepFor(0.25f);
    }
    EXPECT_EQ(top(), bed);
    EXPECT_TRUE(done(OPENED));
    // Brings the clock to 4.6 s after the tap, by when the last block must have been lifted.
    stepFor(0.1f);
    EXPECT_EQ(blockers(), 0u);
    EXPECT_EQ(takeEffects(), (std::vector<std::string>{"screw.m4a", "Train.mp3"}));
    expectLooks(bed, {{"open", "opaque"}, {"train", "opaque touchable"}, {"match", "opaque"}, {"bed", "hidden"}},
                "opened");

    pop();
    // A new bed with the opening already recorded goes straight to its open look, without sound or
    // block.
    bed = push(Bed::create());
    stepFor(2.0f);
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(blockers(), 0u);
}

TEST_F(BedTest, TheOpeningFadesTheBedFirstThenTheTrainAndTheMatch) {
    // Only the screw step is recorded, so the bed comes up drawn shut with its opening still to
    // play.
    complete(SCREW_OUT);
    Bed* bed = push(Bed::create());
    expectLooks(bed, {{"bed", "shown"}, {"open", "clear"}, {"train", "clear deaf"}}, "drawn shut");
    takeEffects();
    // 0.5 s into the opening. The open picture is about halfway, 128 of 255, while the train has
    // not begun to fade in.
    stepFor(1.5f);
    EXPECT_NEAR(part(bed, "open")->getOpacity(), 128, 8);
    EXPECT_EQ(part(bed, "train")->getOpacity(), 0);
    // The whistle comes 1 s into the opening, which starts 1 s after the view.
    stepFor(0.45f);
    EXPECT_TRUE(takeEffects().empty());
    stepFor(0.1f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"Train.mp3"});
    // Now 3.0 s after the push: the train and the match are halfway together, well behind the bed.
    stepFor(0.95f);
    EXPECT_NEAR(part(bed, "train")->getOpacity(), 128, 8);
    EXPECT_NEAR(part(bed, "match")->getOpacity(), 128, 8);
    // Touches are refused during the fade and accepted at its end, checked at 3.55 s.
    EXPECT_TRUE(looksLike(bed, "train", "deaf"));
    stepFor(0.55f);
    expectLooks(bed, {{"train", "opaque touchable"}, {"bed", "hidden"}}, "at the end");
}

}  // namespace

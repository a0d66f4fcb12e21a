/*
 * Follows the merry-go-round through its stages "1", "2" and "3" in both playthroughs, driven by
 * which coins are used and which stages are saved. checkRules covers how the pictures look for
 * given records, while the coin test covers the move from one stage to the next. Pushing the ride
 * is what starts such a move, so records are always set before the push. The last tests cover what
 * a tap on stage 3 or on the green box leads to.
 */
#include "Room/Closeup/MerryGoRound.h"

#include <gtest/gtest.h>

#include "CornerRulesFixture.h"
#include "Room/Closeup/GreenBox.h"
#include "Room/Closeup/Horse.h"

namespace {

constexpr int CARROT = 1005;
constexpr int CONE = 1015;
constexpr int COIN = 1009;
constexpr int SECOND_COIN = 1010;
constexpr int AGAIN_COIN = 1032;
constexpr int HORSE = 1102;
constexpr int GREEN_BOX_OPENED = 2051;
constexpr int STAGE_2 = 2052;
constexpr int STAGE_3 = 2053;
constexpr int STAGE_3_AGAIN = 2106;
constexpr const char* NIGHT = "night.mp3";

class MerryGoRoundTest : public CornerRulesTest {};

TEST_F(MerryGoRoundTest, TheStageAndThePicturesFollowTheRecordsInBothPlaythroughs) {
    // Each row lists completed conditions, items got and items used, then the nodes to check.
    // Stage pictures are turned clear and not hidden, as they fade into each other. "none" takes
    // the place of stage 3 only after the horse is got.
    checkRules({
        {{}, {{"1", "shown untouchable"}, {"2", "clear untouchable"}, {"3", "clear untouchable"},
              {"2/phone", "shown untouchable"}, {"open", "clear"}, {"none", "clear untouchable"}}},
        {{{STAGE_2, GREEN_BOX_OPENED}},
         {{"1", "clear untouchable"}, {"2", "shown untouchable"}, {"3", "clear untouchable"}, {"open", "shown"}}},
        {{{STAGE_2, STAGE_3}, {}, {CARROT, CONE}},
         {{"2", "clear untouchable"}, {"3", "shown"}, {"3/phone", "hidden"}, {"carrot", "shown untouchable"},
          {"obj", "shown untouchable"}, {"mivo", "shown untouchable"}}},
        // The second playthrough: stage 2 until its coin, the horse's things gone.
        {{{CLEARED, STAGE_2, STAGE_3}, {}, {CARROT, CONE}},
         {{"2", "shown untouchable"}, {"3", "clear untouchable"}, {"2/phone", "hidden"}, {"carrot", "clear untouchable"},
          {"obj", "clear untouchable"}, {"mivo", "hidden"}}},
        {{{CLEARED, STAGE_3, STAGE_3_AGAIN}},
         {{"2", "clear untouchable"}, {"3", "shown"}, {"none", "clear untouchable"}}},
        {{{CLEARED, STAGE_3, STAGE_3_AGAIN}, {HORSE}},
         {{"3", "clear untouchable"}, {"none", "shown untouchable"}}},
    }, [] { return MerryGoRound::create(); });
}

TEST_F(MerryGoRoundTest, EachCoinMovesTheRideOnByOneStageOnceWithItsTune) {
    struct Case {
        Seed records;
        const char* from;
        const char* to;
        std::vector<int> saved;
    };
    // Every case has one used coin whose stage is not yet saved. In the third, STAGE_3 is complete
    // from the first playthrough, yet the ride starts from "2", because after the clear
    // STAGE_3_AGAIN decides.
    const std::vector<Case> cases = {
        {{{}, {}, {COIN}}, "1", "2", {STAGE_2}},
        {{{STAGE_2}, {}, {COIN, SECOND_COIN}}, "2", "3", {STAGE_3}},
        {{{CLEARED, STAGE_2, STAGE_3}, {}, {COIN, SECOND_COIN, AGAIN_COIN}}, "2", "3",
         {STAGE_3_AGAIN}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        reseed(cases[i].records);
        takeEffects();
        MerryGoRound* ride = push(MerryGoRound::create());
        // The new stage is saved on the push, before any of the move is seen.
        for (int condition : cases[i].saved) EXPECT_TRUE(savedComplete(condition)) << "case " << i;
        // Nothing may show at 0.45 s; the tune has started by 0.55 s, and the fade is over by 1.55
        // s.
        stepFor(0.45f);
        EXPECT_EQ(takeEffects(), std::vector<std::string>{}) << "case " << i;
        EXPECT_EQ(node(ride, cases[i].to)->getOpacity(), 0) << "case " << i;
        stepFor(0.1f);
        EXPECT_EQ(takeEffects(), std::vector<std::string>{NIGHT}) << "case " << i;
        stepFor(1.0f);
        EXPECT_EQ(seen(node(ride, cases[i].from)), std::string("clear untouchable")) << "case " << i;
        EXPECT_EQ(node(ride, cases[i].to)->getOpacity(), 255) << "case " << i;
        // Once: a refresh moves nothing.
        ride->loadLayer();
        // Longer than a whole move, so a second one would be noticed.
        stepFor(1.6f);
        EXPECT_EQ(takeEffects(), std::vector<std::string>{}) << "case " << i;
        pop();
        stepFor(0.1f);
    }
}

TEST_F(MerryGoRoundTest, TheLastStageOpensTheHorseInTheFirstPlaythroughAndGivesTheHorseInTheSecond) {
    complete(STAGE_2);
    complete(STAGE_3);
    MerryGoRound* ride = push(MerryGoRound::create());
    tapAt(ride, "3");
    EXPECT_NE(dynamic_cast<Horse*>(top()), nullptr);
    pop();
    pop();

    // Now the second playthrough with its own last stage reached: the same tap keeps the ride on
    // top and gives the horse itself.
    reseed({{CLEARED, STAGE_3, STAGE_3_AGAIN}});
    ride = push(MerryGoRound::create());
    tapAt(ride, "3");
    EXPECT_EQ(top(), ride);
    EXPECT_EQ(blockers(), 1u);
    stepFor(0.25f);
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(seen(node(ride, "none")), "shown untouchable");
    EXPECT_EQ(node(ride, "3")->getOpacity(), 0);
}

TEST_F(MerryGoRoundTest, TheGreenBoxOpensFromItsPictureEvenWhileClear) {
    MerryGoRound* ride = push(MerryGoRound::create());
    // "clear" without "untouchable" means the picture cannot be seen but still takes taps, which
    // the next tap relies on.
    ASSERT_EQ(seen(node(ride, "open")), "clear");
    tapAt(ride, "open");
    EXPECT_NE(dynamic_cast<GreenBox*>(top()), nullptr);
}

}  // namespace

#include "Room/Closeup/MerryGoRound.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/GreenBox.h"
#include "Room/Closeup/Horse.h"

namespace {

constexpr int CARROT = 1005;
constexpr int CONE = 1015;
constexpr int COIN = 1009;
constexpr int SECOND_COIN = 1010;
constexpr int AGAIN_COIN = 1032;
constexpr int HORSE = 1102;
constexpr int STAGE_2 = 2052;
constexpr int STAGE_3 = 2053;
constexpr int STAGE_3_AGAIN = 2106;
constexpr int GREEN_BOX_OPENED = 2051;
constexpr const char* NIGHT = "night.mp3";

class MerryGoRoundTest : public CornerTest {};

using Case = LookCase;
class MerryGoRoundRules : public LookRules {};

TEST_P(MerryGoRoundRules, TheStageAndThePicturesFollowTheRecordsInBothPlaythroughs) {
    expectCaseLooks(push(MerryGoRound::create()));
}

INSTANTIATE_TEST_SUITE_P(
    Records, MerryGoRoundRules,
    ::testing::Values(
        Case{"new game", {},
             {{"1", "opaque deaf"}, {"2", "clear deaf"}, {"3", "clear deaf"}, {"2/phone", "opaque deaf"},
              {"open", "clear touchable"}, {"none", "clear deaf"}}},
        Case{"stage 2", {{STAGE_2, GREEN_BOX_OPENED}},
             {{"1", "clear deaf"}, {"2", "opaque deaf"}, {"3", "clear deaf"}, {"open", "opaque touchable"}}},
        Case{"stage 3, horse fed", {{STAGE_2, STAGE_3}, {}, {CARROT, CONE}},
             {{"2", "clear deaf"}, {"3", "opaque touchable"}, {"3/phone", "hidden"}, {"carrot", "opaque deaf"},
              {"obj", "opaque deaf"}, {"mivo", "opaque deaf"}}},
        // The second playthrough: stage 2 until its coin, the horse's things gone.
        Case{"cleared", {{CLEARED, STAGE_2, STAGE_3}, {}, {CARROT, CONE}},
             {{"2", "opaque deaf"}, {"3", "clear deaf"}, {"2/phone", "hidden"}, {"carrot", "clear deaf"},
              {"obj", "clear deaf"}, {"mivo", "hidden"}}},
        Case{"stage 3 again", {{CLEARED, STAGE_3, STAGE_3_AGAIN}},
             {{"2", "clear deaf"}, {"3", "opaque touchable"}, {"none", "clear deaf"}}},
        Case{"horse found", {{CLEARED, STAGE_3, STAGE_3_AGAIN}, {HORSE}},
             {{"3", "clear deaf"}, {"none", "opaque deaf"}}}),
    caseName<Case>);

TEST_F(MerryGoRoundTest, EachCoinMovesTheRideOnByOneStageOnceWithItsTune) {
    struct Case {
        Seed records;
        const char* from;
        const char* to;
        std::vector<int> saved;
    };
    const std::vector<Case> cases = {
        {{{}, {}, {COIN}}, "1", "2", {STAGE_2}},
        {{{STAGE_2}, {}, {COIN, SECOND_COIN}}, "2", "3", {STAGE_3}},
        {{{CLEARED, STAGE_2, STAGE_3}, {}, {COIN, SECOND_COIN, AGAIN_COIN}}, "2", "3",
         {STAGE_3_AGAIN}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        newGame(cases[i].records);
        takeEffects();
        MerryGoRound* ride = push(MerryGoRound::create());
        for (int condition : cases[i].saved) EXPECT_TRUE(savedComplete(condition)) << "case " << i;
        stepFor(0.45f);
        EXPECT_EQ(takeEffects(), std::vector<std::string>{}) << "case " << i;
        EXPECT_EQ(part(ride, cases[i].to)->getOpacity(), 0) << "case " << i;
        stepFor(0.1f);
        EXPECT_EQ(takeEffects(), std::vector<std::string>{NIGHT}) << "case " << i;
        stepFor(1.0f);
        EXPECT_TRUE(looksLike(ride, cases[i].from, "clear deaf")) << "case " << i;
        EXPECT_EQ(part(ride, cases[i].to)->getOpacity(), 255) << "case " << i;
        // Once: a refresh moves nothing.
        ride->loadLayer();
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
    tapPart(ride, "3");
    EXPECT_NE(dynamic_cast<Horse*>(top()), nullptr);
    pop();
    pop();

    newGame({{CLEARED, STAGE_3, STAGE_3_AGAIN}});
    ride = push(MerryGoRound::create());
    tapPart(ride, "3");
    EXPECT_EQ(top(), ride);
    EXPECT_EQ(blockers(), 1u);
    stepFor(0.25f);
    EXPECT_EQ(counter(), 1);
    EXPECT_TRUE(looksLike(ride, "none", "opaque deaf"));
    EXPECT_EQ(part(ride, "3")->getOpacity(), 0);
}

TEST_F(MerryGoRoundTest, TheGreenBoxOpensFromItsPictureEvenWhileClear) {
    MerryGoRound* ride = push(MerryGoRound::create());
    ASSERT_TRUE(looksLike(ride, "open", "clear touchable"));
    tapPart(ride, "open");
    EXPECT_NE(dynamic_cast<GreenBox*>(top()), nullptr);
}

}  // namespace

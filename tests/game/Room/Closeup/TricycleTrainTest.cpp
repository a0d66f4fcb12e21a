#include "Room/Closeup/TricycleTrain.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/Tricycle.h"

namespace {

constexpr int RAIL = 1019;
constexpr int CONE = 1013;
constexpr const char* TRAIN = "Train.mp3";

class TricycleTrainTest : public CornerTest {};

using Case = LookCase;
class TricycleTrainRules : public LookRules {};

TEST_P(TricycleTrainRules, TheConeShowsOnTheTrainUntilItIsTaken) {
    expectCaseLooks(push(TricycleTrain::create()));
}

INSTANTIATE_TEST_SUITE_P(
    Records, TricycleTrainRules,
    ::testing::Values(
        Case{"no rail", {}, {{"train", "clear deaf"}, {"item", "hidden"}, {"obj", "clear deaf"}}},
        Case{"rail laid", {{}, {}, {RAIL}}, {{"train", "opaque deaf"}, {"item", "opaque touchable"}}},
        Case{"cone taken", {{}, {CONE}, {RAIL}}, {{"train", "opaque deaf"}, {"item", "hidden"}}}),
    caseName<Case>);

TEST_F(TricycleTrainTest, TheRailBringsTheTrainInWithTheConeASecondLater) {
    TricycleTrain* view = push(TricycleTrain::create());
    tapBeside(view);
    select(1005);
    tapBeside(view);
    EXPECT_EQ(blockers(), 0u);

    select(RAIL);
    takeEffects();
    tapBeside(view);
    EXPECT_TRUE(used(RAIL));
    EXPECT_EQ(blockers(), 1u);
    EXPECT_TRUE(looksLike(view, "item", "clear touchable"));
    stepFor(0.5f);
    EXPECT_GT(part(view, "obj")->getOpacity(), 0);
    EXPECT_EQ(part(view, "train")->getOpacity(), 0);
    stepFor(0.55f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{TRAIN});
    stepFor(1.0f);
    EXPECT_TRUE(looksLike(view, "train", "opaque deaf"));
    EXPECT_TRUE(looksLike(view, "item", "opaque touchable"));
    EXPECT_EQ(blockers(), 0u);
    tapPart(view, "item");
    stepFor(0.3f);
    EXPECT_TRUE(got(CONE));
}

}  // namespace

/*
 * Checks the train's close-up, first as it stands for given progress and then live, as the rail is
 * used on it. The live run selects the item, taps beside the view and steps through the fades,
 * reading opacity, sounds and blockers on the way.
 */
#include "Room/Closeup/TricycleTrain.h"

#include <gtest/gtest.h>

#include "CornerRulesFixture.h"
#include "Room/Closeup/Tricycle.h"

namespace {

constexpr int RAIL = 1019;
constexpr int CONE = 1013;
constexpr const char* TRAIN = "Train.mp3";

class TricycleTrainTest : public CornerRulesTest {};

TEST_F(TricycleTrainTest, TheConeShowsOnTheTrainUntilItIsTaken) {
    checkRules({
        {{}, {{"train", "clear untouchable"}, {"item", "hidden"}, {"obj", "clear untouchable"}}},
        {{{}, {}, {RAIL}}, {{"train", "shown untouchable"}, {"item", "shown"}}},
        {{{}, {CONE}, {RAIL}}, {{"train", "shown untouchable"}, {"item", "hidden"}}},
    }, [] { return TricycleTrain::create(); });
}

TEST_F(TricycleTrainTest, TheRailBringsTheTrainInWithTheConeASecondLater) {
    TricycleTrain* view = push(TricycleTrain::create());
    tapBeside(view);
    // Neither an empty hand nor a wrong item may start anything.
    select(1005);
    tapBeside(view);
    EXPECT_EQ(blockers(), 0u);

    select(RAIL);
    takeEffects();
    tapBeside(view);
    EXPECT_TRUE(used(RAIL));
    EXPECT_EQ(blockers(), 1u);
    EXPECT_EQ(seen(node(view, "item")), "clear");
    // Halfway through the first second "obj" is fading in while the train is still fully clear.
    stepFor(0.5f);
    EXPECT_GT(node(view, "obj")->getOpacity(), 0);
    EXPECT_EQ(node(view, "train")->getOpacity(), 0);
    stepFor(0.55f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{TRAIN});
    // About two seconds after the tap the cone can be taken and the blocker is gone.
    stepFor(1.0f);
    EXPECT_EQ(seen(node(view, "train")), "shown untouchable");
    EXPECT_EQ(seen(node(view, "item")), "shown");
    EXPECT_EQ(blockers(), 0u);
    tapAt(view, "item");
    stepFor(0.3f);
    EXPECT_TRUE(got(CONE));
}

}  // namespace

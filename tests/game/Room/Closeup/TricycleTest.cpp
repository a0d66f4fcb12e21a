/*
 * Checks that the used rail brings the train into the tricycle's close-up, with the cone until
 * that is taken, and that the train and the hamburger open their own close-ups.
 */
#include "Room/Closeup/Tricycle.h"

#include <gtest/gtest.h>

#include "CornerRulesFixture.h"
#include "Room/Closeup/Hamburger.h"
#include "Room/Closeup/TricycleTrain.h"

namespace {

constexpr int RAIL = 1019;
constexpr int CONE = 1013;

class TricycleTest : public CornerRulesTest {};

TEST_F(TricycleTest, TheTrainAndItsConeShowOnceTheRailIsLaid) {
    checkRules({
        {{}, {{"train", "clear"}, {"item", "hidden"}}},
        {{{}, {}, {RAIL}}, {{"train", "shown"}, {"item", "shown untouchable"}}},
        {{{}, {CONE}, {RAIL}}, {{"train", "shown"}, {"item", "hidden"}}},
    }, [] { return Tricycle::create(); });
}

TEST_F(TricycleTest, TheTrainAndTheHamburgerOpenTheirCloseUps) {
    Tricycle* tricycle = push(Tricycle::create());
    // No rail is used here: the train is drawn clear but still takes the tap.
    tapAt(tricycle, "train");
    EXPECT_NE(dynamic_cast<TricycleTrain*>(top()), nullptr);
    pop();
    tapAt(tricycle, "obj");
    EXPECT_NE(dynamic_cast<Hamburger*>(top()), nullptr);
}

}  // namespace

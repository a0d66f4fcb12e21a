#include "Room/Closeup/Tricycle.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/Hamburger.h"
#include "Room/Closeup/TricycleTrain.h"

namespace {

constexpr int RAIL = 1019;
constexpr int CONE = 1013;

class TricycleTest : public CornerTest {};

using Case = LookCase;
class TricycleRules : public LookRules {};

TEST_P(TricycleRules, TheTrainAndItsConeShowOnceTheRailIsLaid) {
    expectCaseLooks(push(Tricycle::create()));
}

INSTANTIATE_TEST_SUITE_P(
    Records, TricycleRules,
    ::testing::Values(
        Case{"no rail", {}, {{"train", "clear touchable"}, {"item", "hidden"}}},
        Case{"rail laid", {{}, {}, {RAIL}}, {{"train", "opaque touchable"}, {"item", "opaque deaf"}}},
        Case{"cone taken", {{}, {CONE}, {RAIL}}, {{"train", "opaque touchable"}, {"item", "hidden"}}}),
    caseName<Case>);

TEST_F(TricycleTest, TheTrainAndTheHamburgerOpenTheirCloseUps) {
    Tricycle* tricycle = push(Tricycle::create());
    tapPart(tricycle, "train");
    EXPECT_NE(dynamic_cast<TricycleTrain*>(top()), nullptr);
    pop();
    tapPart(tricycle, "obj");
    EXPECT_NE(dynamic_cast<Hamburger*>(top()), nullptr);
}

}  // namespace

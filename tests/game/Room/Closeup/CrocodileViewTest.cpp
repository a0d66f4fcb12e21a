#include "Room/Closeup/CrocodileView.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/Crocodile.h"
#include "Room/Closeup/CrocodileDrawer.h"
#include "Room/Closeup/Real.h"
#include "Room/Closeup/RealPinkBottle.h"
#include "Room/Closeup/RealView.h"

namespace {

constexpr int BRANCH = 1011;
constexpr int CROCODILE = 1108;
constexpr int BATTERY = 1024;

class CrocodileViewTest : public CornerTest {};

using Case = LookCase;
class CrocodileViewRules : public LookRules {};

TEST_P(CrocodileViewRules, TheBranchTheBatteryAndTheFoundCrocodileFollowTheRecords) {
    expectCaseLooks(push(CrocodileView::create()));
}

INSTANTIATE_TEST_SUITE_P(
    Records, CrocodileViewRules,
    ::testing::Values(
        Case{"new game", {}, {{"bar", "hidden"}, {"item", "opaque deaf"}, {"obj", "clear touchable"}}},
        Case{"branch used, battery taken", {{}, {BATTERY}, {BRANCH}},
             {{"bar", "opaque deaf"}, {"item", "hidden"}, {"obj", "clear touchable"}}},
        Case{"cleared", {{CLEARED}, {}, {BRANCH}}, {{"bar", "hidden"}, {"item", "hidden"}, {"obj", "clear touchable"}}},
        Case{"crocodile found", {{CLEARED}, {CROCODILE}}, {{"obj", "opaque deaf"}}}),
    caseName<Case>);

TEST_F(CrocodileViewTest, TheCrocodileTheChestAndTheArrowOpenTheirCloseUps) {
    CrocodileView* view = push(CrocodileView::create());
    tapPart(view, "obj");
    EXPECT_NE(dynamic_cast<Crocodile*>(top()), nullptr);
    pop();
    tapPart(view, "drawer");
    EXPECT_NE(dynamic_cast<CrocodileDrawer*>(top()), nullptr);
    pop();
    tapPart(view, "arrow");
    ObjectLayer* real = top();
    ASSERT_NE(dynamic_cast<RealView*>(real), nullptr);
    tapPart(real, "bottle");
    EXPECT_NE(dynamic_cast<RealPinkBottle*>(top()), nullptr);
    pop();
    tapPart(real, "arrow");
    EXPECT_NE(dynamic_cast<Real*>(top()), nullptr);
}

}  // namespace

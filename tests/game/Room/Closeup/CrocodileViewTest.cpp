/*
 * Checks a wider view that leads to the crocodile, the chest and, through its arrow, to RealView.
 * Its pictures repeat the state of the crocodile close-up from the same records, and the second
 * test walks each way out.
 */
#include "Room/Closeup/CrocodileView.h"

#include <gtest/gtest.h>

#include "CornerRulesFixture.h"
#include "Room/Closeup/Crocodile.h"
#include "Room/Closeup/CrocodileDrawer.h"
#include "Room/Closeup/Real.h"
#include "Room/Closeup/RealPinkBottle.h"
#include "Room/Closeup/RealView.h"

namespace {

constexpr int BRANCH = 1011;
constexpr int CROCODILE = 1108;
constexpr int BATTERY = 1024;

class CrocodileViewTest : public CornerRulesTest {};

TEST_F(CrocodileViewTest, TheBranchTheBatteryAndTheFoundCrocodileFollowTheRecords) {
    // After the clear the used branch no longer shows as "bar", and "item" is hidden although the
    // battery was never taken. "obj" is a clear, touchable area until the crocodile is found, then
    // a visible picture that takes no touch.
    checkRules({
        {{}, {{"bar", "hidden"}, {"item", "shown untouchable"}, {"obj", "clear"}}},
        {{{}, {BATTERY}, {BRANCH}}, {{"bar", "shown untouchable"}, {"item", "hidden"}, {"obj", "clear"}}},
        {{{CLEARED}, {}, {BRANCH}}, {{"bar", "hidden"}, {"item", "hidden"}, {"obj", "clear"}}},
        {{{CLEARED}, {CROCODILE}}, {{"obj", "shown untouchable"}}},
    }, [] { return CrocodileView::create(); });
}

TEST_F(CrocodileViewTest, TheCrocodileTheChestAndTheArrowOpenTheirCloseUps) {
    CrocodileView* view = push(CrocodileView::create());
    tapAt(view, "obj");
    EXPECT_NE(dynamic_cast<Crocodile*>(top()), nullptr);
    pop();
    tapAt(view, "drawer");
    EXPECT_NE(dynamic_cast<CrocodileDrawer*>(top()), nullptr);
    pop();
    tapAt(view, "arrow");
    // Kept in a variable because the test returns to this view after the bottle and taps its arrow
    // next.
    ObjectLayer* real = top();
    ASSERT_NE(dynamic_cast<RealView*>(real), nullptr);
    tapAt(real, "bottle");
    EXPECT_NE(dynamic_cast<RealPinkBottle*>(top()), nullptr);
    pop();
    tapAt(real, "arrow");
    EXPECT_NE(dynamic_cast<Real*>(top()), nullptr);
}

}  // namespace

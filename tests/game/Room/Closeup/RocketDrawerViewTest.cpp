/*
 * Checks the view of the toy and its cabinet in the dark and in the light. In the dark the toy
 * cycles through four frames and ignores taps; with the light on it stands still and opens the
 * carrot's close-up. One test takes the carrot there and returns to the same view, which has to
 * reflect the change. The cabinet leads to the drawer.
 */
#include "Room/Closeup/RocketDrawerView.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/RocketCarrot.h"
#include "Room/Closeup/RocketDrawer.h"

namespace {

constexpr int CARROT = 1005;
constexpr int LIGHT_ON = 2031;

class RocketDrawerViewTest : public CornerTest {
protected:
    // The numbers of the frames that show.
    static std::vector<int> frames(const ObjectLayer* view) {
        std::vector<int> shown;
        for (int k = 1; k <= 4; ++k)
            if (part(view, std::to_string(k))->isVisible()) shown.push_back(k);
        return shown;
    }
};

TEST_F(RocketDrawerViewTest, InTheDarkTheToyBlinksThroughItsFourFramesAndTakesNoTap) {
    RocketDrawerView* view = push(RocketDrawerView::create());
    expectLooks(view, {{"item", "hidden"}, {"3", "deaf"}, {"1", "shown"}}, "dark");
    // The toy starts on frame 1 and moves on each 0.2 s, wrapping after the fourth: 2 at 0.2 s, 4
    // at 0.6 s, 1 at 0.8 s and 2 again at 1.0 s.
    const std::vector<std::vector<int>> expected = {{2}, {3}, {4}, {1}, {2}};
    for (const std::vector<int>& shown : expected) {
        stepFor(0.2f);
        EXPECT_EQ(frames(view), shown);
    }
    stepFor(0.1f);
    tapPart(view, "3");
    EXPECT_EQ(top(), view);
}

TEST_F(RocketDrawerViewTest, InTheLightTheCarrotShowsUntilTakenAndTheToyOpensItsCloseUp) {
    complete(LIGHT_ON);
    RocketDrawerView* view = push(RocketDrawerView::create());
    expectLooks(view, {{"item", "shown"}, {"3", "shown touchable"}, {"1", "hidden"}}, "light");
    const std::vector<int> still = frames(view);
    // One second is five blink steps, one more than a full cycle, so a toy that still blinked
    // would end on a different frame.
    stepFor(1.0f);
    EXPECT_EQ(frames(view), still);
    tapPart(view, "3");
    auto* carrot = dynamic_cast<RocketCarrot*>(top());
    ASSERT_NE(carrot, nullptr);
    tapPart(carrot, "item");
    stepFor(0.3f);
    EXPECT_TRUE(got(CARROT));
    ItemManager::closeItemViewLayer();
    stepFor(1.1f);
    pop();
    // The view was not rebuilt. Coming back from the close-up is enough to hide the carrot, and
    // the toy stays touchable.
    expectLooks(view, {{"item", "hidden"}, {"3", "touchable"}}, "taken");
    tapPart(view, "3");
    carrot = dynamic_cast<RocketCarrot*>(top());
    ASSERT_NE(carrot, nullptr);
    expectLooks(carrot, {{"item", "hidden"}}, "nothing left");
}

TEST_F(RocketDrawerViewTest, TheCabinetOpensTheDrawer) {
    RocketDrawerView* view = push(RocketDrawerView::create());
    tapPart(view, "drawer");
    EXPECT_NE(dynamic_cast<RocketDrawer*>(top()), nullptr);
}

}  // namespace

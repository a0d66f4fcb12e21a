/*
 * Checks the whale's swim by stepping time and reading its position, and checks that taps follow
 * it. The view is built once before the clear and again after it, since visibility is read from a
 * fresh view each time.
 */
#include "Room/Closeup/WindowWhale.h"

#include <gtest/gtest.h>

#include "../CloseUpFixture.h"
#include "Scene/BonusListLayer.h"
#include "engine/Widget.h"

namespace {

constexpr int WHALE = 1104;

class WindowWhaleTest : public CloseUpTest {
protected:
    // The whale sits on the view's first point, not directly on the view.
    engine::Widget* whale(WindowWhale* view) const {
        return view->getPoints().at(0)->getChildByName<engine::Widget*>("obj");
    }
};

TEST_F(WindowWhaleTest, TheWhaleSwimsAcrossOverAndOverAndShowsOnlyInTheSecondPlaythrough) {
    WindowWhale* view = push(WindowWhale::create());
    EXPECT_FALSE(whale(view)->isVisible());
    pop();
    stepFor(0.3f);
    complete(CLEARED);
    view = push(WindowWhale::create());
    engine::Widget* obj = whale(view);
    ASSERT_TRUE(obj->isVisible());
    stepFor(1.5f);
    EXPECT_NEAR(obj->getPositionX(), 260, 8);
    EXPECT_NEAR(obj->getPositionY(), 285, 8);
    stepFor(1.55f);
    // From about x 260 at 1.5 s it is past -250 at 3.05 s, so it swims to the left.
    EXPECT_LT(obj->getPositionX(), -250);
}

TEST_F(WindowWhaleTest, ATapWhereTheWhaleIsDrawnNowFindsIt) {
    complete(CLEARED);
    WindowWhale* view = push(WindowWhale::create());
    engine::Widget* obj = whale(view);
    // Taken before any time passes, as the whale's centre moves with it.
    const engine::Vec2 start = centreOf(obj);
    stepFor(2.2f);
    // Where it started there is only water now.
    tap(start);
    EXPECT_FALSE(got(WHALE));
    tapOn(obj);
    stepFor(0.3f);
    EXPECT_TRUE(got(WHALE));
    EXPECT_EQ(obj->getNumberOfRunningActions(), 0u);
}

}  // namespace

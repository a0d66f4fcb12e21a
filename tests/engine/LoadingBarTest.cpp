/*
 * Checks that a loading bar turns its percent into a fill rectangle on the chosen side and keeps
 * the percent between 0 and 100.
 */
#include "engine/LoadingBar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "WidgetFixture.h"

using engine::LoadingBar;
using engine::Rect;

namespace {
class LoadingBarTest : public WidgetFixture {};
}  // namespace

TEST_F(LoadingBarTest, FillsItsPercentFromTheChosenSide) {
    LoadingBar* bar = LoadingBar::create("bar.png", 25.5f);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), engine::Size(200, 20));
    EXPECT_FLOAT_EQ(bar->getPercent(), 25.5f);
    // 25.5 percent of the 200 wide picture is 51.
    EXPECT_EQ(bar->getFillRect(), Rect(0, 0, 51, 20));
    bar->setDirection(LoadingBar::Direction::RIGHT);
    // Filling from the right starts at 200 - 51 = 149.
    EXPECT_EQ(bar->getFillRect(), Rect(149, 0, 51, 20));
}

TEST_F(LoadingBarTest, HoldsThePercentWithinRange) {
    LoadingBar* bar = LoadingBar::create("bar.png");
    bar->setPercent(130);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    bar->setPercent(-1);
    EXPECT_FLOAT_EQ(bar->getPercent(), 0);
    // NaN fails every ordered comparison, so a clamp made of plain comparisons could let it
    // through.
    bar->setPercent(std::nanf(""));
    EXPECT_FLOAT_EQ(bar->getPercent(), 0);
}

/*
 * Follows the front view of a CoinInsertLayer as it grows from the slot to full size, then checks
 * when close takes the layer off the stack.
 */
#include "Phone/CoinInsertLayer.h"

#include <gtest/gtest.h>

#include "MiniGameFixture.h"
#include "engine/Widget.h"

using CoinInsertLayerTest = MiniGameTest;

TEST_F(CoinInsertLayerTest, ItGrowsOutOfTheSlotAndLeavesTheStackASecondAfterClose) {
    CoinInsertLayer* view = push(CoinInsertLayer::create());
    ASSERT_EQ(view->getPoints().size(), 1u);
    engine::Widget* front = view->getPoints().at(0);
    EXPECT_FLOAT_EQ(front->getScale(), 0.01f);
    EXPECT_EQ(front->getPosition(), engine::Vec2(200, 450));
    stepFor(0.15f);
    EXPECT_FLOAT_EQ(front->getScale(), 1.0f);
    EXPECT_EQ(front->getPosition(), engine::Vec2(320, 368));

    view->close();
    // Straddles the one-second mark: still there at 0.95 s, gone at 1.05 s.
    stepFor(0.95f);
    EXPECT_TRUE(onStack(view));
    stepFor(0.1f);
    EXPECT_FALSE(onStack(view));
}

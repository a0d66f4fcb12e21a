/*
 * Checks the angel close-up: which of brush, escape and ice shows, the trade of the second cone
 * for the toothbrush, and the two alternating frames. Looks come from the cleared record, the
 * toothbrush and whether setIceCream() was called. The trade runs on a timer, so its test steps
 * the clock to either side of each change.
 */
#include "Room/Closeup/Angel.h"

#include <gtest/gtest.h>

#include "CornerRulesFixture.h"

namespace {

constexpr int TOOTHBRUSH = 1031;
constexpr int SECOND_CONE = 1033;

class AngelTest : public CornerRulesTest {};

TEST_F(AngelTest, TheBrushShowsInTheSecondPlaythroughUntilTheToothbrushIsGot) {
    checkRules({
        {{}, {{"brush", "hidden"}, {"escape", "shown untouchable"}, {"ice", "clear untouchable"}}},
        {{{CLEARED}}, {{"brush", "shown"}, {"escape", "hidden"}, {"ice", "clear untouchable"}}},
        {{{CLEARED}, {TOOTHBRUSH}}, {{"brush", "hidden"}, {"escape", "shown untouchable"}}},
    }, [] { return Angel::create(); });
}

TEST_F(AngelTest, TheIceCreamAsTheAngelRoomShowsIt) {
    checkRules({
        {{}, {{"ice", "shown untouchable"}, {"escape", "hidden"}}},
        {{{CLEARED}}, {{"ice", "clear untouchable"}, {"escape", "hidden"}}},
        {{{CLEARED}, {TOOTHBRUSH}}, {{"ice", "shown untouchable"}, {"escape", "hidden"}}},
    }, [] {
        // With the ice cream set, escape stays hidden in all three rows, and the ice takes its
        // place whenever the brush is not there to be bought.
        Angel* angel = Angel::create();
        angel->setIceCream();
        return angel;
    });
}

TEST_F(AngelTest, TheSecondConeBuysTheToothbrushAfterOnePointEightSeconds) {
    complete(CLEARED);
    Angel* angel = push(Angel::create());
    // Any other item, or none: nothing at all.
    tapAt(angel, "brush");
    select(1001);
    tapAt(angel, "brush");
    EXPECT_EQ(blockers(), 0u);
    EXPECT_EQ(seen(node(angel, "brush")), "shown");

    select(SECOND_CONE);
    tapAt(angel, "brush");
    // The blocker goes up with the tap, keeping further input out while the trade runs.
    EXPECT_EQ(blockers(), 1u);
    // At 1.7 s the brush has already faded, but neither item has changed hands; at 1.9 s both
    // have.
    stepFor(1.7f);
    EXPECT_FALSE(used(SECOND_CONE));
    EXPECT_FALSE(got(TOOTHBRUSH));
    EXPECT_EQ(seen(node(angel, "brush")), "clear");
    stepFor(0.2f);
    EXPECT_TRUE(used(SECOND_CONE));
    EXPECT_TRUE(got(TOOTHBRUSH));
    EXPECT_EQ(seen(node(angel, "ice")), "shown untouchable");
    // 2.1 s after the tap, input is free again.
    stepFor(0.2f);
    EXPECT_EQ(blockers(), 0u);
}

TEST_F(AngelTest, TheTwoFramesTakeTurns) {
    Angel* angel = push(Angel::create());
    engine::Node* first = node(angel, "1");
    engine::Node* second = node(angel, "2");
    // One frame must be showing and the other not; comparing with the start later means it doesn't
    // matter which comes first.
    ASSERT_NE(first->isVisible(), second->isVisible());
    const bool start = first->isVisible();
    stepFor(0.32f);
    EXPECT_NE(first->isVisible(), start);
    EXPECT_NE(first->isVisible(), second->isVisible());
}

}  // namespace

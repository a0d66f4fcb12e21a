/*
 * Checks the angel's close-up: which of its pictures show under which records, and the exchange of
 * the second cone for the toothbrush. The looks are tables of cases run once for the plain view
 * and once after setIceCream(). The timed tests then step the clock through the exchange and the
 * two-frame animation.
 */
#include "Room/Closeup/Angel.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"

namespace {

constexpr int TOOTHBRUSH = 1031;
constexpr int SECOND_CONE = 1033;

class AngelTest : public CornerTest {};

using Case = LookCase;
class AngelRules : public LookRules {};

TEST_P(AngelRules, TheBrushShowsInTheSecondPlaythroughUntilTheToothbrushIsGot) {
    expectCaseLooks(push(Angel::create()));
}

// The brush and "escape" are never out together: "escape" gives way while the brush can be bought
// and comes back once the toothbrush is got.
INSTANTIATE_TEST_SUITE_P(
    Records, AngelRules,
    ::testing::Values(
        Case{"first playthrough", {}, {{"brush", "hidden"}, {"escape", "opaque deaf"}, {"ice", "clear deaf"}}},
        Case{"cleared", {{CLEARED}}, {{"brush", "opaque touchable"}, {"escape", "hidden"}, {"ice", "clear deaf"}}},
        Case{"toothbrush got", {{CLEARED}, {TOOTHBRUSH}}, {{"brush", "hidden"}, {"escape", "opaque deaf"}}}),
    caseName<Case>);

// A suite of its own, so that this table runs with the ice cream set and the one above without it.
class AngelIceCreamRules : public LookRules {};

TEST_P(AngelIceCreamRules, TheIceCreamAsTheAngelRoomShowsIt) {
    Angel* angel = Angel::create();
    // Called before the push, so the look is already right when the view comes on.
    angel->setIceCream();
    expectCaseLooks(push(angel));
}

// "escape" stays hidden in every row here, and the ice is opaque except while the brush is on
// offer.
INSTANTIATE_TEST_SUITE_P(
    Records, AngelIceCreamRules,
    ::testing::Values(
        Case{"first playthrough", {}, {{"ice", "opaque deaf"}, {"escape", "hidden"}}},
        Case{"cleared", {{CLEARED}}, {{"ice", "clear deaf"}, {"escape", "hidden"}}},
        Case{"toothbrush got", {{CLEARED}, {TOOTHBRUSH}}, {{"ice", "opaque deaf"}, {"escape", "hidden"}}}),
    caseName<Case>);

TEST_F(AngelTest, TheSecondConeBuysTheToothbrushAfterOnePointEightSeconds) {
    complete(CLEARED);
    Angel* angel = push(Angel::create());
    // Any other item, or none: nothing at all.
    tapPart(angel, "brush");
    select(1001);
    tapPart(angel, "brush");
    EXPECT_EQ(blockers(), 0u);
    EXPECT_TRUE(looksLike(angel, "brush", "opaque touchable"));

    select(SECOND_CONE);
    tapPart(angel, "brush");
    EXPECT_EQ(blockers(), 1u);
    // At 1.7 s nothing has changed hands yet, at 1.9 s the cone is used and the toothbrush got
    // together, and at 2.1 s the block is gone.
    stepFor(1.7f);
    EXPECT_FALSE(used(SECOND_CONE));
    EXPECT_FALSE(got(TOOTHBRUSH));
    // The brush has faded out but still accepts touches, so during the wait it is the input block
    // that keeps a second tap away.
    EXPECT_TRUE(looksLike(angel, "brush", "clear touchable"));
    stepFor(0.2f);
    EXPECT_TRUE(used(SECOND_CONE));
    EXPECT_TRUE(got(TOOTHBRUSH));
    EXPECT_TRUE(looksLike(angel, "ice", "opaque deaf"));
    stepFor(0.2f);
    EXPECT_EQ(blockers(), 0u);
}

TEST_F(AngelTest, TheTwoFramesTakeTurns) {
    Angel* angel = push(Angel::create());
    engine::Node* first = part(angel, "1");
    engine::Node* second = part(angel, "2");
    ASSERT_NE(first->isVisible(), second->isVisible());
    // Which frame starts is left open; the test needs only that exactly one is visible and that
    // they swap.
    const bool start = first->isVisible();
    stepFor(0.32f);
    EXPECT_NE(first->isVisible(), start);
    EXPECT_NE(first->isVisible(), second->isVisible());
}

}  // namespace

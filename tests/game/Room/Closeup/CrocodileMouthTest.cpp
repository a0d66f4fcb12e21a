/*
 * Checks the close-up reached in the second playthrough, where the toothbrush is used on the teeth
 * and the next tap finds the crocodile. One test follows the timed brushing, the other reads the
 * brush picture from the records.
 */
#include "Room/Closeup/CrocodileMouth.h"

#include <gtest/gtest.h>

#include "CornerRulesFixture.h"
#include "Room/Closeup/Crocodile.h"
#include "Room/Closeup/CrocodileView.h"

namespace {

constexpr int TOOTHBRUSH = 1031;
constexpr int CROCODILE = 1108;
constexpr const char* GREATE = "greate.mp3";

class CrocodileMouthTest : public CornerRulesTest {};

TEST_F(CrocodileMouthTest, TheToothbrushBrushesForFourSecondsThenTheNextTapFindsTheCrocodile) {
    complete(CLEARED);
    // The two views underneath are needed: finding the crocodile closes both the mouth and the
    // Crocodile close-up, which leaves this view on top.
    CrocodileView* view = push(CrocodileView::create());
    push(Crocodile::create());
    CrocodileMouth* mouth = push(CrocodileMouth::create());
    // Nothing selected: nothing.
    tapOn(mouth->getPoints().at(0));
    EXPECT_EQ(top(), mouth);

    select(TOOTHBRUSH);
    takeEffects();
    tapOn(mouth->getPoints().at(0));
    EXPECT_TRUE(used(TOOTHBRUSH));
    EXPECT_EQ(blockers(), 1u);
    // The sound comes at 3 s, between the checks at 2.95 s and 3.05 s, and the input blocker is
    // gone by then. Both pictures are clear by 4.05 s.
    stepFor(2.95f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{});
    stepFor(0.1f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{GREATE});
    EXPECT_EQ(blockers(), 0u);
    stepFor(1.0f);
    EXPECT_EQ(node(mouth, "action_")->getOpacity(), 0);
    EXPECT_EQ(node(mouth, "obj")->getOpacity(), 0);

    tapOn(mouth->getPoints().at(0));
    EXPECT_EQ(counter(), 1);
    EXPECT_TRUE(got(CROCODILE));
    EXPECT_EQ(top(), view);
}

TEST_F(CrocodileMouthTest, TheBrushShowsUntilTheToothbrushIsUsed) {
    checkRules({
        {{{CLEARED}}, {{"obj", "shown untouchable"}, {"action_", "clear untouchable"}}},
        {{{CLEARED}, {}, {TOOTHBRUSH}}, {{"obj", "hidden"}}},
    }, [] { return CrocodileMouth::create(); });
}

}  // namespace

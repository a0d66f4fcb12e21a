#include "Room/Closeup/CrocodileMouth.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/Crocodile.h"
#include "Room/Closeup/CrocodileView.h"

namespace {

constexpr int TOOTHBRUSH = 1031;
constexpr int CROCODILE = 1108;
constexpr const char* GREATE = "greate.mp3";

class CrocodileMouthTest : public CornerTest {};

TEST_F(CrocodileMouthTest, TheToothbrushBrushesForFourSecondsThenTheNextTapFindsTheCrocodile) {
    complete(CLEARED);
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
    stepFor(2.95f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{});
    stepFor(0.1f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{GREATE});
    EXPECT_EQ(blockers(), 0u);
    stepFor(1.0f);
    EXPECT_EQ(part(mouth, "action_")->getOpacity(), 0);
    EXPECT_EQ(part(mouth, "obj")->getOpacity(), 0);

    tapOn(mouth->getPoints().at(0));
    EXPECT_EQ(counter(), 1);
    EXPECT_TRUE(got(CROCODILE));
    EXPECT_EQ(top(), view);
}

using Case = LookCase;
class CrocodileMouthRules : public LookRules {};

TEST_P(CrocodileMouthRules, TheBrushShowsUntilTheToothbrushIsUsed) {
    expectCaseLooks(push(CrocodileMouth::create()));
}

INSTANTIATE_TEST_SUITE_P(
    Records, CrocodileMouthRules,
    ::testing::Values(
        Case{"cleared", {{CLEARED}}, {{"obj", "opaque deaf"}, {"action_", "clear deaf"}}},
        Case{"toothbrush used", {{CLEARED}, {}, {TOOTHBRUSH}}, {{"obj", "hidden"}}}),
    caseName<Case>);

}  // namespace

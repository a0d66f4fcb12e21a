/*
 * Covers a pad whose swatches are tapped through child pieces: a tap on a piece must advance its
 * swatch one colour, and a tap on the swatch beside the pieces must do nothing.
 */
#include "Room/Pad/CrocodileDrawerBottomInput.h"

#include <gtest/gtest.h>

#include "ColorPadFixture.h"
#include "engine/SceneFile.h"

namespace {

class CrocodileDrawerBottomInputTest : public ColorPadTest {};

TEST_F(CrocodileDrawerBottomInputTest, EveryPieceOfASwatchChangesThatSwatchOnce) {
    CrocodileDrawerBottomInput* pad = push(CrocodileDrawerBottomInput::create());
    engine::Widget* third = swatch(pad, 3);
    ASSERT_NE(third, nullptr);
    int taps = 0;
    // The three pieces share one swatch, so the count runs on across them: 1, 2, 3. A tap handled
    // twice would show up as a jump of two.
    for (const char* name : {"1", "2", "3"}) {
        engine::Node* piece = third->getChildByName(name);
        ASSERT_NE(piece, nullptr) << name;
        tapOn(piece);
        ++taps;
        EXPECT_EQ(static_cast<int>(CrocodileDrawerBottomInput::currentColorTypes[2]), taps) << name;
        EXPECT_EQ(third->getTag(), taps);
        EXPECT_EQ(third->getColor(), CrocodileDrawerBottomInput::getColor(taps));
    }
    // Index 2 belongs to swatch 3; the other five entries must still be 0.
    for (size_t other : {0u, 1u, 3u, 4u, 5u}) EXPECT_EQ(CrocodileDrawerBottomInput::currentColorTypes[other], 0);
}

TEST_F(CrocodileDrawerBottomInputTest, TheSwatchBesideItsPiecesTakesNoTap) {
    CrocodileDrawerBottomInput* pad = push(CrocodileDrawerBottomInput::create());
    engine::Widget* first = swatch(pad, 1);
    const engine::Rect box = first->getWorldBoundingBox();
    // Below the lowest piece, still on the swatch.
    tap(engine::Vec2(box.getMidX(), box.getMinY() + 2));
    takeEffects();
    EXPECT_EQ(CrocodileDrawerBottomInput::currentColorTypes[0], 0);
}

}  // namespace

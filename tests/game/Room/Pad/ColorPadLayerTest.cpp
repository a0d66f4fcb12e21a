/*
 * Runs the same checks on six colour pads through typed tests, so a rule written here must hold
 * whatever a pad's palette or number of swatches. A tap moves a swatch's tag, its tint and its
 * entry in the pad class's static currentColorTypes together, and the tests compare these with
 * each other. Because the list is static it outlives a closed pad, which the reopening tests rely
 * on.
 */
#include "Room/Pad/ColorPadLayer.h"

#include <gtest/gtest.h>

#include "ColorPadFixture.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"

namespace {

template <class Pad>
class ColorPadLayerTest : public ColorPadTest {
protected:
    Pad* pushPad() { return push(Pad::create()); }
    static int entered(size_t index) { return static_cast<int>(Pad::currentColorTypes[index]); }
    // Palette indices start at 0, so a palette of five colours has 4 as its last.
    static int last() { return static_cast<int>(Pad::PALETTE.size()) - 1; }
};

using Pads = ::testing::Types<SoftCreamInput, DoorInput, CrocodileDrawerCenterInput, CrocodileDrawerBottomInput,
                              CurryDrawerInput, GreenBoxInput>;
TYPED_TEST_SUITE(ColorPadLayerTest, Pads);

TYPED_TEST(ColorPadLayerTest, AFreshPadShowsColourZeroEverywhereAndAFirstTapGivesColourOne) {
    // Capturing starts before the pad is created, so that lines logged while it loads are seen
    // too.
    engine::LogCapture log;
    TypeParam* pad = this->pushPad();
    EXPECT_FALSE(log.contains("is missing"));
    const size_t count = TypeParam::DEFAULT_COLOR_TYPES.size();
    // Swatches are named from 1 while the lists count from 0, hence count - 1 for the last swatch
    // below.
    for (size_t n = 1; n <= count; ++n) {
        engine::Widget* swatch = this->swatch(pad, static_cast<int>(n));
        ASSERT_NE(swatch, nullptr) << n;
        EXPECT_EQ(swatch->getTag(), 0);
        EXPECT_EQ(swatch->getColor(), TypeParam::getColor(0));
    }
    // Empties the recorded effects, so that the next take holds the tap's sound alone.
    this->takeEffects();
    this->tapSwatch(pad, static_cast<int>(count));
    EXPECT_EQ(this->takeEffects(), std::vector<std::string>{"vanity_btn.mp3"});
    engine::Widget* tapped = this->swatch(pad, static_cast<int>(count));
    EXPECT_EQ(tapped->getTag(), 1);
    EXPECT_EQ(tapped->getColor(), TypeParam::getColor(1));
    EXPECT_EQ(this->entered(count - 1), 1);
    EXPECT_EQ(this->entered(0), 0);
}

TYPED_TEST(ColorPadLayerTest, ASwatchAtItsLastColourReturnsToZero) {
    TypeParam* pad = this->pushPad();
    // A fresh swatch stands at 0, so as many taps as the last index bring it there, and one more
    // must wrap.
    this->tapSwatch(pad, 1, this->last());
    EXPECT_EQ(this->entered(0), this->last());
    EXPECT_EQ(this->swatch(pad, 1)->getColor(), TypeParam::getColor(this->last()));
    this->tapSwatch(pad, 1);
    EXPECT_EQ(this->entered(0), 0);
    EXPECT_EQ(this->swatch(pad, 1)->getTag(), 0);
    EXPECT_EQ(this->swatch(pad, 1)->getColor(), TypeParam::getColor(0));
}

TYPED_TEST(ColorPadLayerTest, TheAnswerOpensTheLockOnceItsRequirementHolds) {
    TypeParam* pad = this->pushPad();
    this->enterAnswer(pad);
    EXPECT_EQ(TypeParam::currentColorTypes, TypeParam::CORRECT_COLOR_TYPES);
    this->stepFor(1.0f);
    // A pad with an unmet requirement stays open and unsolved. The reopened one then solves
    // without a tap, since the answer is still in the static list.
    if (!PadRequirement<TypeParam>::NONE) {
        EXPECT_FALSE(this->done(TypeParam::CONDITION));
        EXPECT_EQ(this->top(), pad);
        this->pop();
        PadRequirement<TypeParam>::meet();
        pad = this->pushPad();
        this->stepFor(0.35f);
    }
    EXPECT_TRUE(this->done(TypeParam::CONDITION));
    this->stepFor(1.0f);
    EXPECT_EQ(this->stackSize(), 1u);
}

TYPED_TEST(ColorPadLayerTest, EnteredColoursOutliveThePadAndReturnWithTheNextOne) {
    TypeParam* pad = this->pushPad();
    // Three taps store 3 at index 1; the fourth, on the new pad, must go on to 4 instead of
    // starting again at 1.
    this->tapSwatch(pad, 2, 3);
    this->pop();
    pad = this->pushPad();
    EXPECT_EQ(this->swatch(pad, 2)->getTag(), 3);
    EXPECT_EQ(this->swatch(pad, 2)->getColor(), TypeParam::getColor(3));
    this->tapSwatch(pad, 2);
    EXPECT_EQ(this->entered(1), 4);
}

TYPED_TEST(ColorPadLayerTest, AColourOffThePaletteIsLoggedAndGivesTheNeutralColour) {
    engine::LogCapture log;
    // One index past the end and one below zero: both fall back to colour 0, and the two bad
    // lookups account for both log lines.
    EXPECT_EQ(TypeParam::getColor(this->last() + 1), TypeParam::getColor(0));
    EXPECT_EQ(TypeParam::getColor(-1), TypeParam::getColor(0));
    EXPECT_EQ(log.count("no colour"), 2u);
}

// The palettes, the tints the close-ups show as hints too.
TEST(ColorPadPalettes, EachPadTintsWithItsOwnColours) {
    EXPECT_EQ(SoftCreamInput::getColor(4), engine::Color3B(211, 188, 73));
    EXPECT_EQ(DoorInput::getColor(3), engine::Color3B(37, 119, 184));
    EXPECT_EQ(CrocodileDrawerCenterInput::getColor(5), engine::Color3B(128, 44, 140));
    EXPECT_EQ(CrocodileDrawerBottomInput::getColor(0), engine::Color3B(226, 226, 226));
    EXPECT_EQ(CurryDrawerInput::getColor(6), engine::Color3B(114, 60, 80));
    EXPECT_EQ(GreenBoxInput::getColor(4), engine::Color3B(89, 89, 89));
}

}  // namespace

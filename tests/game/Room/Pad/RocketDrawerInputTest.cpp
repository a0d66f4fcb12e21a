/*
 * Tests a lock opened by a sequence of button presses, 1, 1, 2, 3, 4, 1, where the latest six
 * count. The pad keeps its presses for as long as it is open and shows nothing of them.
 */
#include "Room/Pad/RocketDrawerInput.h"

#include <gtest/gtest.h>

#include "../Closeup/CornerFixture.h"

namespace {

class RocketDrawerInputTest : public CornerTest {
protected:
    RocketDrawerInput* pushPad() { return push(RocketDrawerInput::create()); }
    void press(const RocketDrawerInput* pad, const std::vector<int>& buttons) {
        for (int button : buttons) tapPart(pad, std::to_string(button));
    }
};

TEST_F(RocketDrawerInputTest, TheSixPressesSolveIt0point3sAfterTheLastWhateverCameBefore) {
    RocketDrawerInput* pad = pushPad();
    takeEffects();
    press(pad, {4, 4, 3, 2});
    EXPECT_EQ(takeEffects().size(), 4u);
    // Ten presses in all; the four wrong ones ahead of the sequence must not spoil it.
    press(pad, {1, 1, 2, 3, 4, 1});
    stepFor(0.25f);
    EXPECT_FALSE(done(RocketDrawerInput::CONDITION));
    stepFor(0.1f);
    EXPECT_TRUE(done(RocketDrawerInput::CONDITION));
    stepFor(1.05f);
    EXPECT_EQ(stackSize(), 1u);
}

TEST_F(RocketDrawerInputTest, ASeventhPressWithin0point3sKeepsItLocked) {
    RocketDrawerInput* pad = pushPad();
    press(pad, {1, 1, 2, 3, 4, 1});
    stepFor(0.2f);
    // The last six are now 1, 2, 3, 4, 1, 1, which is no longer the answer, so the pending solve
    // must be dropped.
    press(pad, {1});
    stepFor(1.0f);
    EXPECT_FALSE(done(RocketDrawerInput::CONDITION));
    EXPECT_EQ(top(), pad);
}

TEST_F(RocketDrawerInputTest, ClosingThePadForgetsEveryPress) {
    RocketDrawerInput* pad = pushPad();
    press(pad, {1, 1, 2, 3, 4});
    pop();
    pad = pushPad();
    // Had the five earlier presses been kept, this one would complete the answer.
    press(pad, {1});
    stepFor(1.0f);
    EXPECT_FALSE(done(RocketDrawerInput::CONDITION));
    // These five follow the 1 pressed above, which makes the full six without starting over.
    press(pad, {1, 2, 3, 4, 1});
    stepFor(0.35f);
    EXPECT_TRUE(done(RocketDrawerInput::CONDITION));
}

TEST_F(RocketDrawerInputTest, APressChangesNothingOnScreenAndNothingOnceSolved) {
    RocketDrawerInput* pad = pushPad();
    const std::string before = look(pad, "2");
    press(pad, {2});
    EXPECT_EQ(look(pad, "2"), before);
    // The tag carries the button's own number.
    EXPECT_EQ(part(pad, "2")->getTag(), 2);
    complete(RocketDrawerInput::CONDITION);
    takeEffects();
    press(pad, {3});
    EXPECT_TRUE(takeEffects().empty());
}

}  // namespace

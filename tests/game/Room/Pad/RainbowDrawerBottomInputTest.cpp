/*
 * Checks that the eight-digit display joins the digits stored by InputLeft and InputRight,
 * refreshes when a half is closed, and shows the full answer once their shared lock is complete.
 */
#include "Room/Pad/RainbowDrawerBottomInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../CloseUpFixture.h"
#include "Room/Pad/InputLeft.h"
#include "Room/Pad/InputRight.h"
#include "engine/Button.h"

namespace {

class RainbowDrawerBottomInputTest : public CloseUpTest {
protected:
    void SetUp() override {
        CloseUpTest::SetUp();
        newGame();
    }
    // Joins the eight titles into one string: the first four come from the left half, the last
    // four from the right.
    static std::string shown(const ObjectLayer* view) {
        std::string digits;
        for (int n = 1; n <= 8; ++n)
            digits += dynamic_cast<engine::Button*>(part(view, std::to_string(n)))->getTitleText();
        return digits;
    }
};

TEST_F(RainbowDrawerBottomInputTest, TheDisplayShowsBothHalvesAsEnteredAndTheAnswerOnceSolved) {
    InputRight::currentPasswords = {9.0f, 0.0f, 0.0f, 1.0f};
    RainbowDrawerBottomInput* display = push(RainbowDrawerBottomInput::create());
    EXPECT_EQ(shown(display), "00009001");

    // A half left with the back button: the display shows what was entered there.
    tapOn(part(display, "left"));
    auto* left = dynamic_cast<InputLeft*>(top());
    ASSERT_NE(left, nullptr);
    // Tapping the left half's second digit turns 0000 into 0100, while the right half's 9001 must
    // stay.
    tapOn(left->getPoints().at(0)->getChildByName("2"));
    pop();
    EXPECT_EQ(top(), display);
    EXPECT_EQ(shown(display), "01009001");
    tapOn(part(display, "right"));
    EXPECT_NE(dynamic_cast<InputRight*>(top()), nullptr);
    pop();

    complete(InputLeft::CONDITION);
    // Completing the condition directly returns from no pad, so the display is reloaded by hand.
    // It then shows 4726 and 2604 although other digits are still stored.
    display->loadLayer();
    EXPECT_EQ(shown(display), "47262604");
}

}  // namespace

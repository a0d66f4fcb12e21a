/*
 * Taps the hamburger through a full cycle of six layers and back to none, checking the picture and
 * the sound after each tap.
 */
#include "Room/Closeup/Hamburger.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"

namespace {

constexpr const char* BTN_CUTE = "blink1.mp3";

class HamburgerTest : public CornerTest {
protected:
    // Draws the layers as text from layer 1 on the left, so two stacked layers read "##....".
    static std::string layers(const ObjectLayer* view) {
        std::string shown;
        for (int n = 1; n <= Hamburger::LAYER_NUM; ++n) shown += part(view, std::to_string(n))->isVisible() ? "#" : ".";
        return shown;
    }
};

TEST_F(HamburgerTest, EachTapStacksALayerAndTheSeventhClearsThem) {
    Hamburger* view = push(Hamburger::create());
    EXPECT_EQ(layers(view), "......");
    // The seventh entry is the clearing tap and the eighth shows that stacking starts over.
    const std::vector<std::string> after = {"#.....", "##....", "###...", "####..", "#####.", "######", "......",
                                            "#....."};
    for (size_t tap = 0; tap < after.size(); ++tap) {
        takeEffects();
        tapOn(view->getPoints().at(0));
        EXPECT_EQ(layers(view), after[tap]) << "tap " << tap + 1;
        EXPECT_FLOAT_EQ(effectVolume(BTN_CUTE), 0.2f);
        EXPECT_EQ(takeEffects(), std::vector<std::string>{BTN_CUTE});
    }
    pop();
    // The stack is not kept: a new view starts empty.
    view = push(Hamburger::create());
    EXPECT_EQ(layers(view), "......");
}

}  // namespace

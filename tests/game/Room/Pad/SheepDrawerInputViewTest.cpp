/*
 * Checks that the overview of the three panels mirrors the dials stored by SheepDrawerInput,
 * follows changes made on a pad, and is fixed to the answer once the lock is complete.
 */
#include "Room/Pad/SheepDrawerInputView.h"

#include <gtest/gtest.h>

#include "../Closeup/CornerFixture.h"
#include "Room/Pad/SheepDrawerInput.h"

namespace {

class SheepDrawerInputViewTest : public CornerTest {
protected:
    // The values the panel view's dials show, panel by panel.
    static SheepDrawerInput::Flags shown(const ObjectLayer* view) {
        // Starts with zeros, so a dial with no visible picture reads as 0.
        SheepDrawerInput::Flags flags{};
        for (size_t panel = 0; panel < 3; ++panel)
            for (int dial = 1; dial <= 2; ++dial)
                for (int k = 1; k <= SheepDrawerInput::pictureCount(dial); ++k)
                    if (part(view, std::to_string(panel + 1) + "/" + std::to_string(dial) + "/" + std::to_string(k))
                            ->isVisible())
                        flags[panel][static_cast<size_t>(dial - 1)] = k;
        return flags;
    }
};

TEST_F(SheepDrawerInputViewTest, ThePanelsShowTheDialsAsSetAndFollowAPadLeftWithTheBackButton) {
    auto* view = push(SheepDrawerInputView::create());
    EXPECT_EQ(shown(view), SheepDrawerInput::DEFAULT_FLAGS);
    tapPart(view, "2");
    // Part "2" opened the panel at index 1, so this tap turns its first dial from 2 to 3, the one
    // value expected to differ after the return.
    tapPart(top(), "1");
    pop();
    ASSERT_EQ(top(), view);
    SheepDrawerInput::Flags expected = SheepDrawerInput::DEFAULT_FLAGS;
    expected[1][0] = 3;
    EXPECT_EQ(shown(view), expected);
}

TEST_F(SheepDrawerInputViewTest, OnceSolvedThePanelsShowTheAnswerAndOpenNothing) {
    complete(SheepDrawerInput::CONDITION);
    auto* view = push(SheepDrawerInputView::create());
    // No dial was set here: the answer must come from the completed condition, not from the stored
    // flags.
    EXPECT_EQ(shown(view), (SheepDrawerInput::Flags{{{1, 1}, {3, 3}, {1, 6}}}));
    tapPart(view, "1");
    // A tap on a panel would otherwise put a pad on top of the view.
    EXPECT_EQ(top(), view);
}

}  // namespace

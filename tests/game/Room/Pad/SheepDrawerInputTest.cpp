/*
 * Checks a lock spread over three panels with two dials each. The panel view opens one pad at a
 * time, and all pads write to the shared static currentFlags, so dials set on one panel still
 * count while another is open. The lock solves on whichever pad is open once all six dials are
 * right, the binoculars are held and the launch is complete. A solve closes both the pad and the
 * panel view, and takes the binoculars if both rainbow locks are already open.
 */
#include "Room/Pad/SheepDrawerInput.h"

#include <gtest/gtest.h>

#include "../Closeup/CornerFixture.h"
#include "Room/Pad/SheepDrawerInputView.h"
#include "engine/Log.h"

namespace {

constexpr int BINOCULARS = 1018;
constexpr int ROCKET_LAUNCHED = 2032;
constexpr int RAINBOW_TOP = 2025;
constexpr int RAINBOW_BOTTOM = 2023;
// The three panels' dials, left and right, as the flags on the wall show them.
constexpr SheepDrawerInput::Flags ANSWER = {{{1, 1}, {3, 3}, {1, 6}}};

class SheepDrawerInputTest : public CornerTest {
protected:
    // The panel view with the pad of `panel` on it, as the drawer opens them.
    SheepDrawerInput* openPanel(int panel) {
        // Panels count from 0 here but their parts are named from "1". The view is pushed only
        // when it is not already on top, so panels can be opened one after another without
        // stacking views.
        if (!dynamic_cast<SheepDrawerInputView*>(top())) push(SheepDrawerInputView::create());
        tapPart(top(), std::to_string(panel + 1));
        auto* pad = dynamic_cast<SheepDrawerInput*>(top());
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // The dial's value as its pictures show it (0 when none shows).
    static int shownValue(const ObjectLayer* pad, int dial) {
        int value = 0;
        // Goes through all the pictures and turns the value to -1 when more than one shows, so an
        // overlap cannot pass for a valid reading.
        for (int k = 1; k <= SheepDrawerInput::pictureCount(dial); ++k)
            if (part(pad, std::to_string(dial) + "/" + std::to_string(k))->isVisible()) value = value ? -1 : k;
        return value;
    }
    // Taps the pad's dials round to the panel's answer.
    void enter(const SheepDrawerInput* pad, int panel) {
        for (int dial = 1; dial <= 2; ++dial) {
            const int last = SheepDrawerInput::pictureCount(dial);
            const auto index = static_cast<size_t>(dial - 1);
            const int from = SheepDrawerInput::currentFlags[static_cast<size_t>(panel)][index];
            const int to = ANSWER[static_cast<size_t>(panel)][index];
            // The remainder counts the taps forward past the wrap. Dial 2 of panel 0 starts at 5,
            // has six values and must reach 1: (1 - 5 + 6) % 6 = 2 taps, through 6.
            for (int t = 0; t < (to - from + last) % last; ++t) tapPart(pad, std::to_string(dial));
        }
    }
    // Confirms that the pop uncovered the panel view, which the next openPanel will use again.
    void back() {
        pop();
        ASSERT_NE(dynamic_cast<SheepDrawerInputView*>(top()), nullptr);
    }
};

TEST_F(SheepDrawerInputTest, AFreshLockShowsItsStartAndTheDialsWrapAtTheirLastValue) {
    for (int panel = 0; panel < 3; ++panel) {
        SheepDrawerInput* pad = openPanel(panel);
        for (int dial = 1; dial <= 2; ++dial)
            EXPECT_EQ(shownValue(pad, dial),
                      SheepDrawerInput::DEFAULT_FLAGS[static_cast<size_t>(panel)][static_cast<size_t>(dial - 1)]);
        back();
    }
    SheepDrawerInput* pad = openPanel(0);
    takeEffects();
    tapPart(pad, "1");
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"vanity_btn.mp3"});
    EXPECT_EQ(SheepDrawerInput::currentFlags[0][0], 1);
    EXPECT_EQ(shownValue(pad, 1), 1);
    tapPart(pad, "2");
    EXPECT_EQ(SheepDrawerInput::currentFlags[0][1], 6);
    // The second tap goes from 6 to 1, the wrap at this dial's last value.
    tapPart(pad, "2");
    EXPECT_EQ(SheepDrawerInput::currentFlags[0][1], 1);
    EXPECT_EQ(shownValue(pad, 2), 1);
}

TEST_F(SheepDrawerInputTest, EachPanelTintsItsSign) {
    // The first panel serves as the reference: its sign keeps plain white, which the last check
    // confirms, while the other two are tinted.
    const engine::Color3B file = part(openPanel(0), "obj")->getColor();
    back();
    EXPECT_EQ(part(openPanel(1), "obj")->getColor(), engine::Color3B(171, 128, 69));
    back();
    EXPECT_EQ(part(openPanel(2), "obj")->getColor(), engine::Color3B(100, 100, 100));
    EXPECT_EQ(file, engine::Color3B(255, 255, 255));
}

TEST_F(SheepDrawerInputTest, OnlyAllThreePanelsRightSolveItOnThePadThatCompletesThem) {
    // Both further requirements hold from the start, so only the dials can keep the lock closed.
    seed({{ROCKET_LAUNCHED}, {BINOCULARS}});
    // Panel 2 right alone does not solve.
    SheepDrawerInput* pad = openPanel(2);
    enter(pad, 2);
    stepFor(0.5f);
    EXPECT_FALSE(done(SheepDrawerInput::CONDITION));
    back();
    enter(openPanel(0), 0);
    stepFor(0.5f);
    back();
    pad = openPanel(1);
    // The middle panel comes last on purpose: the solve must depend on all the panels being right,
    // not on the order or on a particular pad.
    enter(pad, 1);
    stepFor(0.35f);
    EXPECT_TRUE(done(SheepDrawerInput::CONDITION));
    // Both rainbow locks still closed: the binoculars stay.
    EXPECT_FALSE(used(BINOCULARS));
    // The pad and the panel view go 1 s later.
    stepFor(1.05f);
    EXPECT_EQ(stackSize(), 1u);
}

TEST_F(SheepDrawerInputTest, TheRightDialsWaitForTheBinocularsAndTheLaunch) {
    // All dials are right from the outset. Each opening below starts the check again with one more
    // requirement met: none, then the binoculars, then the launch as well.
    SheepDrawerInput::currentFlags = ANSWER;
    openPanel(0);
    stepFor(0.5f);
    EXPECT_FALSE(done(SheepDrawerInput::CONDITION));
    pop();
    give(BINOCULARS);
    openPanel(0);
    stepFor(0.5f);
    EXPECT_FALSE(done(SheepDrawerInput::CONDITION));
    pop();
    complete(ROCKET_LAUNCHED);
    openPanel(0);
    stepFor(0.35f);
    EXPECT_TRUE(done(SheepDrawerInput::CONDITION));
}

TEST_F(SheepDrawerInputTest, SolvedAfterBothRainbowLocksItTakesTheBinocularsOutOfTheBar) {
    struct Case {
        const char* name;
        std::vector<int> rainbowSolved;
        bool binocularsTaken;
    };
    // With one rainbow lock still shut the binoculars have work left.
    const std::vector<Case> cases = {{"both", {RAINBOW_TOP, RAINBOW_BOTTOM}, true},
                                     {"top only", {RAINBOW_TOP}, false},
                                     {"bottom only", {RAINBOW_BOTTOM}, false}};
    for (const Case& c : cases) {
        // Each case needs its own reset, because the lock solved by the previous one would stay
        // complete.
        newGame();
        complete(ROCKET_LAUNCHED);
        seed({c.rainbowSolved});
        select(BINOCULARS);
        // With the dials preset, opening any panel is enough to solve, so no taps are needed.
        SheepDrawerInput::currentFlags = ANSWER;
        openPanel(1);
        stepFor(0.35f);
        EXPECT_TRUE(done(SheepDrawerInput::CONDITION)) << c.name;
        EXPECT_EQ(used(BINOCULARS), c.binocularsTaken) << c.name;
        stepFor(1.05f);
        // Asserted rather than expected, since a view left behind would upset the stack for the
        // next case.
        ASSERT_EQ(stackSize(), 1u) << c.name;
        // Past the solve's touch block, the bar emptied for the next case.
        stepFor(1.0f);
        bar()->removeItem(BINOCULARS, false);
    }
}

TEST_F(SheepDrawerInputTest, APanelThatIsNotOneOfTheThreeIsRefusedWithALogLine) {
    engine::LogCapture log;
    // Valid indices run from 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ(SheepDrawerInput::createWithIndex(3), nullptr);
    EXPECT_TRUE(log.contains("SheepDrawerInput: no panel 3"));
}

}  // namespace

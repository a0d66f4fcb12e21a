/*
 * Checks the pads whose digits are buttons counted up by tapping. The helpers read the button
 * titles and tap until the wanted digit shows, while the tests also look at each class's static
 * currentPasswords. Those digits survive closing a pad and go back to zero on a progress reset, so
 * every test starts from a new game. InputLeft and InputRight share one lock: each needs the
 * other's stored digits, a used key and the binoculars, and a solve from either also closes the
 * display beneath it.
 */
#include "Room/Pad/DigitPadLayer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../CloseUpFixture.h"
#include "Room/Pad/CrocodileDrawerTopInput.h"
#include "Room/Pad/InputLeft.h"
#include "Room/Pad/InputRight.h"
#include "Room/Pad/RainbowDrawerBottomInput.h"
#include "Room/Pad/RainbowDrawerCenterInput.h"
#include "engine/Button.h"

namespace {

constexpr int KEY = 1001;
constexpr int BINOCULARS = 1018;
// The halves of the rainbow chest's bottom lock.
constexpr std::array<float, 4> LEFT_ANSWER = {4, 7, 2, 6};
// Floats, as these arrays are assigned straight to currentPasswords; the helper casts each value
// to int before comparing it with a title.
constexpr std::array<float, 4> RIGHT_ANSWER = {2, 6, 0, 4};

class DigitPadTest : public CloseUpTest {
public:
    // The entered digits are static and would otherwise carry over from the test before.
    void SetUp() override {
        CloseUpTest::SetUp();
        newGame();
    }

    // Buttons are children of the pad's first point and are named from "1", so digit 1 matches
    // index 0 of the stored digits.
    static engine::Button* digit(const ObjectLayer* pad, int n) {
        return pad->getPoints().at(0)->getChildByName<engine::Button*>(std::to_string(n));
    }
    static std::vector<std::string> titles(const ObjectLayer* pad, int count) {
        std::vector<std::string> seen;
        // A button that cannot be found becomes the text "missing", which shows up in a failed
        // comparison instead of ending the run on a null pointer.
        for (int n = 1; n <= count; ++n) seen.push_back(digit(pad, n) ? digit(pad, n)->getTitleText() : "missing");
        return seen;
    }
    // Taps each digit round from where it stands to its digit of `answer`.
    template <class Answer>
    void enter(const ObjectLayer* pad, const Answer& answer) {
        for (size_t n = 0; n < answer.size(); ++n) {
            // Reads the title anew before each tap. Going from 0 to 9 takes nine taps and leaves
            // the tenth pass to notice the match; the limit ends the loop if a digit can never be
            // reached.
            for (int guard = 0; guard < 10; ++guard) {
                engine::Button* button = digit(pad, static_cast<int>(n) + 1);
                if (Vantor::Common::stoi(button->getTitleText()) == static_cast<int>(answer[n])) break;
                tapOn(button);
            }
        }
    }
};

TEST_F(DigitPadTest, EachPadSolvesOnItsAnswerAndPopsItselfOrItselfAndTheDisplay) {
    struct Case {
        const char* name;
        std::function<ObjectLayer*()> make;
        std::function<void(DigitPadTest*, const ObjectLayer*)> enter;
        int condition;
        size_t popped;
    };
    // The key, the binoculars and the right half's digits serve the left half, the last case; they
    // are set once because the loop does not reset progress.
    give(BINOCULARS);
    useUp(KEY);
    InputRight::currentPasswords = RIGHT_ANSWER;
    const std::vector<Case> cases = {
        {"crocodile top", [] { return CrocodileDrawerTopInput::create(); },
         [](DigitPadTest* t, const ObjectLayer* p) { t->enter(p, std::vector<int>{5, 9, 1}); }, 2014, 1},
        {"rainbow centre", [] { return RainbowDrawerCenterInput::create(); },
         [](DigitPadTest* t, const ObjectLayer* p) { t->enter(p, std::vector<int>{3, 8, 2}); }, 2021, 1},
        {"left half", [] { return InputLeft::create(); },
         [](DigitPadTest* t, const ObjectLayer* p) { t->enter(p, LEFT_ANSWER); }, 2023, 2},
    };

    for (const Case& c : cases) {
        // The display lies under every pad, so that a solve popping two views has a second one to
        // take.
        push(RainbowDrawerBottomInput::create());
        const size_t before = stackSize();
        ObjectLayer* pad = push(c.make());
        c.enter(this, pad);
        stepFor(0.25f);
        EXPECT_FALSE(done(c.condition)) << c.name;
        stepFor(0.1f);
        EXPECT_TRUE(done(c.condition)) << c.name;
        stepFor(1.05f);
        // Over a single base view, before is 2. A pad that pops only itself leaves 2 + 1 - 1 = 2
        // views, and the left half leaves 2 + 1 - 2 = 1.
        EXPECT_EQ(stackSize(), before + 1 - c.popped) << c.name;
        while (stackSize() > 1) pop();
        // Past the solve's touch block.
        stepFor(1.0f);
    }
    // The right half, entered last, completes the same lock and pops the display too.
    newGame();
    // The new game took the items and the solved lock away, so the requirements are set up again,
    // this time with the left half preset.
    give(BINOCULARS);
    useUp(KEY);
    InputLeft::currentPasswords = LEFT_ANSWER;
    push(RainbowDrawerBottomInput::create());
    const size_t before = stackSize();
    enter(push(InputRight::create()), RIGHT_ANSWER);
    // Covers the solve delay of about 0.3 s and the further second until the views are popped.
    stepFor(1.4f);
    EXPECT_TRUE(done(InputRight::CONDITION));
    // One view was pushed after the count and two were popped, hence one fewer than before.
    EXPECT_EQ(stackSize(), before - 1);
}

TEST_F(DigitPadTest, TheCrocodilePadCountsFromOneToNineAndTheOthersFromZeroToNine) {
    CrocodileDrawerTopInput* top = push(CrocodileDrawerTopInput::create());
    EXPECT_EQ(titles(top, 3), (std::vector<std::string>{"0", "0", "0"}));
    tapOn(digit(top, 1));
    EXPECT_EQ(digit(top, 1)->getTitleText(), "1");
    // One tap has already led from 0 to 1, so eight more reach 9. The next goes to 1, not 0: on
    // this pad zero is only the starting value.
    for (int i = 0; i < 8; ++i) tapOn(digit(top, 1));
    EXPECT_EQ(digit(top, 1)->getTitleText(), "9");
    tapOn(digit(top, 1));
    EXPECT_EQ(digit(top, 1)->getTitleText(), "1");
    EXPECT_EQ(CrocodileDrawerTopInput::currentPasswords[0], 1);

    RainbowDrawerCenterInput* centre = push(RainbowDrawerCenterInput::create());
    for (int i = 0; i < 9; ++i) tapOn(digit(centre, 2));
    EXPECT_EQ(digit(centre, 2)->getTitleText(), "9");
    tapOn(digit(centre, 2));
    EXPECT_EQ(digit(centre, 2)->getTitleText(), "0");
    tapOn(digit(centre, 2));
    EXPECT_EQ(digit(centre, 2)->getTitleText(), "1");
    EXPECT_EQ(RainbowDrawerCenterInput::currentPasswords[1], 1.0f);
}

TEST_F(DigitPadTest, ThePadsKeepTheirDigitsAcrossOpeningsUntilANewGame) {
    RainbowDrawerCenterInput* centre = push(RainbowDrawerCenterInput::create());
    tapOn(digit(centre, 3));
    pop();
    centre = push(RainbowDrawerCenterInput::create());
    EXPECT_EQ(titles(centre, 3), (std::vector<std::string>{"0", "0", "1"}));
    pop();
    // A progress reset clears the static digits as well, which the freshly made pad then shows.
    ProgressManager::getInstance()->resetAllData();
    centre = push(RainbowDrawerCenterInput::create());
    EXPECT_EQ(titles(centre, 3), (std::vector<std::string>{"0", "0", "0"}));
}

// Takes each half through three cases, each lacking exactly one requirement, so a failure names
// the condition that was not enforced.
TEST_F(DigitPadTest, AHalfOpensTheLockOnlyWithTheOtherHalfTheKeyUsedAndTheBinocularsHeld) {
    struct Case {
        bool left, otherHalf, key, binoculars;
    };
    const std::vector<Case> cases = {{false, false, true, true}, {false, true, false, true}, {false, true, true, false},
                                     {true, false, true, true},  {true, true, false, true},  {true, true, true, false}};
    for (const Case& c : cases) {
        const std::string name = std::string(c.left ? "left" : "right") + (c.otherHalf ? "" : ", other half wrong") +
                                 (c.key ? "" : ", key unused") + (c.binoculars ? "" : ", no binoculars");
        newGame();
        // Only the opposite half is preset here; the half under test is entered by taps. Left out,
        // the other half keeps its zeros from the new game, which are not its answer.
        if (c.otherHalf && c.left) InputRight::currentPasswords = RIGHT_ANSWER;
        if (c.otherHalf && !c.left) InputLeft::currentPasswords = LEFT_ANSWER;
        if (c.key) useUp(KEY);
        if (c.binoculars) give(BINOCULARS);
        // The two halves are different classes, so one branch is cast to the shared base to give
        // the conditional a common type.
        ObjectLayer* half = c.left ? static_cast<ObjectLayer*>(push(InputLeft::create())) : push(InputRight::create());
        if (c.left)
            enter(half, LEFT_ANSWER);
        else
            enter(half, RIGHT_ANSWER);
        stepFor(1.0f);
        EXPECT_FALSE(done(InputRight::CONDITION)) << name;
        // An unsolved half must also stay open, not merely leave the lock closed.
        EXPECT_EQ(top(), half) << name;
        pop();
    }
}

TEST_F(DigitPadTest, OnceSolvedTheDigitsNoLongerChange) {
    // Completed before the pad is made. The titles are then compared with themselves from before
    // the tap, so the test does not depend on which digits a solved pad shows.
    complete(CrocodileDrawerTopInput::CONDITION);
    CrocodileDrawerTopInput* pad = push(CrocodileDrawerTopInput::create());
    const std::vector<std::string> before = titles(pad, 3);
    tapOn(digit(pad, 2));
    EXPECT_EQ(titles(pad, 3), before);
}

}  // namespace

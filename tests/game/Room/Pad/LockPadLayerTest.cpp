/*
 * Checks the behaviour that lock pads share, using a small pad of two switches instead of a real
 * puzzle. FixturePad supplies the answer check, the requirement and the solve hook, while
 * LockPadLayer runs the timing, sounds, blocking and popping according to the Rules passed in. A
 * completed answer starts a wait of about 0.3 s, then the lock is completed, and the views go one
 * second later. The fixture pad's state is static so that it lasts across a reopening, and SetUp
 * therefore has to reset it.
 */
#include "Room/Pad/LockPadLayer.h"

#include <gtest/gtest.h>

#include <array>

#include "../CloseUpFixture.h"
#include "Room/SampleLayer.h"
#include "engine/Button.h"
#include "engine/Widget.h"

namespace {

constexpr int LOCK = 2035;
constexpr const char* CORRECT = "correct.mp3";

// A pad of two switches (the swatches "1" and "2" of the door pad's file) whose
// answer is both on, with a requirement the test switches.
class FixturePad : public LockPadLayer {
public:
    static constexpr std::array<int32_t, 2> ANSWER = {1, 1};
    inline static std::array<int32_t, 2> entered = {0, 0};
    inline static bool requirement = true;
    // Whether the lock was already complete when the pad's own solve step ran.
    inline static int solvedSteps = 0;

    static FixturePad* create(const Rules& rules) { return engine::createAutoreleased<FixturePad>(rules); }
    using ObjectLayer::init;
    // Loads the layout first, since the elements to bind come from it, and starts the pad last,
    // when the switches are ready. Starting matters for a reopened pad, whose answer may already
    // stand and must solve without a tap.
    bool init(const Rules& rules) {
        if (!initPad("DoorInput.csb", rules)) return false;
        for (int n = 1; n <= 2; ++n) {
            engine::Widget* element = this->element(n);
            const size_t index = static_cast<size_t>(n - 1);
            // The index is captured by value because the callback runs long after this loop has
            // ended. Each tap flips the switch, 0 to 1 and back, so a second tap undoes the first.
            bindElement(element, [index] { entered[index] = 1 - entered[index]; });
        }
        startPad();
        return true;
    }
    engine::Widget* at(int n) const { return element(n); }

protected:
    bool isEntered() const override { return entered == ANSWER; }
    bool isRequirementMet() const override { return requirement; }
    // Counts only when the lock is already complete, so an expected count of 1 proves both that
    // the hook ran once and that completion came before it.
    void onSolved() override {
        if (done(conditionType)) ++solvedSteps;
    }
};

class LockPadLayerTest : public CloseUpTest {
protected:
    void SetUp() override {
        CloseUpTest::SetUp();
        FixturePad::entered = {0, 0};
        FixturePad::requirement = true;
        FixturePad::solvedSteps = 0;
    }

    // Defaults describe the common pad: 2 s of blocking, one view popped, and a null sound that
    // leaves the choice to the pad.
    FixturePad* pushPad(float block = 2.0f, int views = 1, const char* sound = nullptr) {
        LockPadLayer::Rules rules;
        rules.condition = LOCK;
        rules.blockSeconds = block;
        rules.views = views;
        rules.tapSound = sound;
        return push(FixturePad::create(rules));
    }
    void enterAnswer(FixturePad* pad) {
        tapOn(pad->at(1));
        tapOn(pad->at(2));
    }
    bool backTouchable() const { return backButton()->isTouchEnabled(); }
};

TEST_F(LockPadLayerTest, ThePadSolvesThreeTenthsOfASecondAfterTheTapThatCompletesTheAnswer) {
    FixturePad* pad = pushPad();
    enterAnswer(pad);
    // Removes the two tap sounds, so the later comparison holds the solve's sound alone.
    takeEffects();
    stepFor(0.28f);
    EXPECT_FALSE(done(LOCK));
    stepFor(0.05f);
    EXPECT_TRUE(done(LOCK));
    EXPECT_TRUE(savedComplete(LOCK));
    EXPECT_EQ(FixturePad::solvedSteps, 1);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{CORRECT});
    EXPECT_NE(GameManager::getInstance()->getInteractionBlocker(), nullptr);
    // The back button is given back for the pop.
    EXPECT_TRUE(backTouchable());

    // Now about 1.28 s after the last tap, just short of the pop at 1.3 s; the next step passes
    // it.
    stepFor(0.95f);
    EXPECT_EQ(top(), pad);
    stepFor(0.1f);
    EXPECT_EQ(stackSize(), 1u);
    // Two separate blocks: the interaction blocker goes with the pop, while the touch blockers
    // stay until 2 s after the solve.
    EXPECT_EQ(GameManager::getInstance()->getInteractionBlocker(), nullptr);
    EXPECT_GT(blockers(), 0u);
    stepFor(1.0f);
    EXPECT_EQ(blockers(), 0u);
}

TEST_F(LockPadLayerTest, ATapWithinTheWaitRestartsIt) {
    FixturePad* pad = pushPad();
    enterAnswer(pad);
    stepFor(0.2f);
    // Off and on again: the answer stands anew.
    tapOn(pad->at(1));
    tapOn(pad->at(1));
    // By now 0.45 s have passed since the first completion but only 0.25 s since the second, so a
    // wait that had not restarted would already have solved.
    stepFor(0.25f);
    EXPECT_FALSE(done(LOCK));
    stepFor(0.1f);
    EXPECT_TRUE(done(LOCK));
}

TEST_F(LockPadLayerTest, ATapThatBreaksTheAnswerCancelsTheSolve) {
    FixturePad* pad = pushPad();
    enterAnswer(pad);
    stepFor(0.2f);
    tapOn(pad->at(2));
    stepFor(2.0f);
    EXPECT_FALSE(done(LOCK));
    EXPECT_EQ(top(), pad);
}

TEST_F(LockPadLayerTest, TheBackButtonDoesNotReactWhileTheAnswerStandsUnsolved) {
    FixturePad* pad = pushPad();
    stepFor(0.05f);
    EXPECT_TRUE(backTouchable());
    enterAnswer(pad);
    // A single frame lets the button's state follow the entered answer without using up the solve
    // delay.
    stepFor(1.0f / 60);
    EXPECT_FALSE(backTouchable());
    tapOn(pad->at(2));
    stepFor(1.0f / 60);
    EXPECT_TRUE(backTouchable());
    stepFor(1.0f);
    EXPECT_FALSE(done(LOCK));
}

TEST_F(LockPadLayerTest, AMissingRequirementKeepsThePadOpenUntilItIsMetAndThePadReopened) {
    FixturePad::requirement = false;
    FixturePad* pad = pushPad();
    enterAnswer(pad);
    stepFor(1.0f);
    EXPECT_FALSE(done(LOCK));
    // With the requirement missing no solve is coming, so the player must be able to leave even
    // though the answer stands.
    EXPECT_TRUE(backTouchable());
    pop();

    FixturePad::requirement = true;
    // Both switches are still on from the first pad, so this one solves with no tap at all.
    pushPad();
    stepFor(0.28f);
    EXPECT_FALSE(done(LOCK));
    stepFor(0.05f);
    EXPECT_TRUE(done(LOCK));
}

TEST_F(LockPadLayerTest, TheSolveBlocksInputForThePadsTimeAndPopsItsViewsAfterOneSecond) {
    // Gives the two-view pop something to remove beneath the pad, leaving the base view alone on
    // the stack.
    push(SampleLayer::create());
    FixturePad* pad = pushPad(3.0f, 2);
    enterAnswer(pad);
    stepFor(0.35f);
    ASSERT_TRUE(done(LOCK));
    stepFor(1.0f);
    EXPECT_EQ(stackSize(), 1u);
    // Blocked until 3 s after the solve.
    stepFor(1.9f);
    // At 3.25 s after the last tap, with the solve at 0.3 s, the block has about 0.05 s left; the
    // next step ends it.
    EXPECT_GT(blockers(), 0u);
    stepFor(0.1f);
    EXPECT_EQ(blockers(), 0u);
}

TEST_F(LockPadLayerTest, TapsPlayThePadsSoundAndDoNothingOnceTheLockIsSolved) {
    FixturePad* pad = pushPad(2.0f, 1, "dial.m4a");
    takeEffects();
    tapOn(pad->at(1));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"dial.m4a"});
    EXPECT_EQ(FixturePad::entered[0], 1);
    EXPECT_FLOAT_EQ(pad->getIdleTimer(), 0.0f);

    // Completes the lock from outside while the pad is open, with one switch on and so no answer
    // entered; the pad therefore stays up.
    complete(LOCK);
    stepFor(0.5f);
    tapOn(pad->at(1));
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(FixturePad::entered[0], 1);
    // The ignored tap must not reset the idle timer either, so it still shows the half second just
    // stepped, whereas the earlier tap set it to 0.
    EXPECT_NEAR(pad->getIdleTimer(), 0.5f, 0.01f);
    EXPECT_EQ(top(), pad);
}

TEST_F(LockPadLayerTest, ThePadsOwnTapSoundIsTheVanityButton) {
    FixturePad* pad = pushPad();
    takeEffects();
    tapOn(pad->at(2));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"vanity_btn.mp3"});
}

}  // namespace

/*
 * Checks pads built of turning bars, running one set of typed tests over four pad classes. BarPad
 * holds what differs between them: the answer, the further requirement, the tap sound and the
 * blocking time. The fixture finds bars and their pictures by name, taps them, and compares the
 * shown state with the pad's static currentBarList. That list belongs to the class, so it outlives
 * a popped pad, and the tests use this to reopen a pad with its answer already entered.
 */
#include "Room/Pad/BarPadLayer.h"

#include <gtest/gtest.h>

#include "../Closeup/CornerFixture.h"
#include "engine/Log.h"

namespace {

// A pad's answer, what it needs besides, what it sounds like, and how long its
// solve blocks input.
template <class Pad>
struct BarPad;
// Shared defaults for pads that solve on their answer alone. A specialisation that inherits them
// must still supply ANSWER, which has no default here.
template <>
struct BarPad<void> {
    static void meet() {}
    static constexpr bool NEEDS_MORE = false;
    static constexpr const char* SOUND = "vanity_btn.mp3";
    static constexpr float BLOCK = 2.0f;
};
// The board's pad alone blocks for 3 s.
template <>
struct BarPad<BoardInput> : BarPad<void> {
    static constexpr std::array<int32_t, 4> ANSWER = {3, 2, 1, 4};
    static constexpr float BLOCK = 3.0f;
};
template <>
struct BarPad<SofaDrawerInput> : BarPad<void> {
    static constexpr std::array<int32_t, 5> ANSWER = {2, 0, 2, 2, 1};
};
// Stands alone instead of inheriting, since its sound and requirement both differ from the
// defaults.
template <>
struct BarPad<RangeInput> {
    static constexpr std::array<int32_t, 5> ANSWER = {2, 0, 1, 0, 2};
    static void meet() { ItemManager::getInstance()->getItem(1001)->use(); }
    static constexpr bool NEEDS_MORE = true;
    static constexpr const char* SOUND = "dial.m4a";
    static constexpr float BLOCK = 2.0f;
};
template <>
struct BarPad<RainbowDrawerTopInput> {
    static constexpr std::array<int32_t, 5> ANSWER = {1, 3, 3, 1, 3};
    // Both the item and the condition are put in place, because the test reopens the pad only once
    // after calling this.
    static void meet() {
        ItemManager::getInstance()->getItem(1018)->obtainItem();
        ProgressManager::getInstance()->getCondition(2032)->complate();
    }
    static constexpr bool NEEDS_MORE = true;
    static constexpr const char* SOUND = "vanity_btn.mp3";
    static constexpr float BLOCK = 2.0f;
};

template <class Pad>
class BarPadLayerTest : public CornerTest {
protected:
    Pad* pushPad() { return push(Pad::create()); }
    static engine::Node* bar(const Pad* pad, int n) { return part(pad, std::to_string(n)); }
    // The numbers of the bar's pictures that show.
    static std::vector<int> shownPictures(const Pad* pad, int n) {
        // Collects every visible picture instead of stopping at the first, so a bar showing two at
        // once fails the comparison.
        std::vector<int> shown;
        for (int k = 1; k <= Pad::LAST_POSITION; ++k)
            if (part(pad, std::to_string(n) + "/" + std::to_string(k))->isVisible()) shown.push_back(k);
        return shown;
    }
    // Position 0 has no picture of its own, so a bar standing there is expected to show none.
    static std::vector<int> picturesFor(int position) {
        return position == 0 ? std::vector<int>{} : std::vector<int>{position};
    }
    void tapBar(const Pad* pad, int n, int times = 1) {
        for (int i = 0; i < times; ++i) tapOn(bar(pad, n));
    }
    // Every bar tapped round to its position of the answer.
    void enterAnswer(const Pad* pad) {
        const int positions = Pad::LAST_POSITION - Pad::FIRST_POSITION + 1;
        const auto& answer = BarPad<Pad>::ANSWER;
        for (size_t n = 0; n < answer.size(); ++n) {
            // Adding positions before the remainder keeps the count from going negative when the
            // answer lies behind the current position. With four positions, going from 3 to 1
            // gives (1 - 3 + 4) % 4 = 2 taps.
            const int taps = (answer[n] - Pad::currentBarList[n] + positions) % positions;
            tapBar(pad, static_cast<int>(n) + 1, taps);
        }
    }
};

using Pads = ::testing::Types<BoardInput, RainbowDrawerTopInput, SofaDrawerInput, RangeInput>;
TYPED_TEST_SUITE(BarPadLayerTest, Pads);

TYPED_TEST(BarPadLayerTest, AFreshPadShowsItsStartAndATapMovesABarOnWithItsSound) {
    // Declared ahead of the push so that the check below covers what is logged while the pad is
    // created.
    engine::LogCapture log;
    TypeParam* pad = this->pushPad();
    EXPECT_FALSE(log.contains("is missing"));
    for (size_t n = 1; n <= TypeParam::DEFAULT_BAR_LIST.size(); ++n) {
        const int start = TypeParam::DEFAULT_BAR_LIST[n - 1];
        EXPECT_EQ(this->bar(pad, static_cast<int>(n))->getTag(), start) << n;
        EXPECT_EQ(this->shownPictures(pad, static_cast<int>(n)), this->picturesFor(start)) << n;
    }
    // Drops sounds queued by the opening, so the next call returns the tap's sound alone.
    this->takeEffects();
    this->tapBar(pad, 2);
    EXPECT_EQ(this->takeEffects(), std::vector<std::string>{BarPad<TypeParam>::SOUND});
    EXPECT_EQ(TypeParam::currentBarList[1], TypeParam::DEFAULT_BAR_LIST[1] + 1);
    EXPECT_EQ(this->shownPictures(pad, 2), this->picturesFor(TypeParam::DEFAULT_BAR_LIST[1] + 1));
    // The neighbouring bar must stay put: a tap on bar 2 may change index 1 and not index 0.
    EXPECT_EQ(TypeParam::currentBarList[0], TypeParam::DEFAULT_BAR_LIST[0]);
}

TYPED_TEST(BarPadLayerTest, ABarAtItsLastPositionWrapsToTheFirst) {
    TypeParam* pad = this->pushPad();
    const int positions = TypeParam::LAST_POSITION - TypeParam::FIRST_POSITION + 1;
    // Brings bar 1 exactly to its last position, so the single tap after it is the one that wraps.
    this->tapBar(pad, 1, TypeParam::LAST_POSITION - TypeParam::DEFAULT_BAR_LIST[0]);
    EXPECT_EQ(TypeParam::currentBarList[0], TypeParam::LAST_POSITION);
    this->tapBar(pad, 1);
    EXPECT_EQ(TypeParam::currentBarList[0], TypeParam::FIRST_POSITION);
    EXPECT_EQ(this->bar(pad, 1)->getTag(), TypeParam::FIRST_POSITION);
    EXPECT_EQ(this->shownPictures(pad, 1), this->picturesFor(TypeParam::FIRST_POSITION));
    // One full round must end where it began, which would fail if a position were skipped or
    // visited twice.
    this->tapBar(pad, 1, positions);
    EXPECT_EQ(TypeParam::currentBarList[0], TypeParam::FIRST_POSITION);
}

TYPED_TEST(BarPadLayerTest, EnteredBarsOutliveThePad) {
    TypeParam* pad = this->pushPad();
    this->tapBar(pad, 3);
    this->pop();
    pad = this->pushPad();
    EXPECT_EQ(this->bar(pad, 3)->getTag(), TypeParam::DEFAULT_BAR_LIST[2] + 1);
    EXPECT_EQ(this->shownPictures(pad, 3), this->picturesFor(TypeParam::DEFAULT_BAR_LIST[2] + 1));
}

TYPED_TEST(BarPadLayerTest, TheAnswerOpensTheLockOnceItsRequirementsHoldAndBlocksForItsTime) {
    TypeParam* pad = this->pushPad();
    this->enterAnswer(pad);
    EXPECT_EQ(TypeParam::currentBarList, BarPad<TypeParam>::ANSWER);
    if (BarPad<TypeParam>::NEEDS_MORE) {
        // Waits far longer than the solve delay, so a lock still closed here is held by the
        // requirement and not by the timer.
        this->stepFor(1.0f);
        EXPECT_FALSE(this->done(TypeParam::CONDITION));
        this->pop();
        BarPad<TypeParam>::meet();
        // The answer is not entered again: the bars kept it, and opening the pad is enough to
        // start the solve.
        pad = this->pushPad();
    }
    // The two steps straddle the solve delay of about 0.3 s: nothing at 0.25 s, solved by 0.35 s.
    this->stepFor(0.25f);
    EXPECT_FALSE(this->done(TypeParam::CONDITION));
    this->stepFor(0.1f);
    EXPECT_TRUE(this->done(TypeParam::CONDITION));
    // Solved: the bars no longer move, and the pad goes 1 s later.
    this->tapBar(pad, 1);
    EXPECT_EQ(TypeParam::currentBarList, BarPad<TypeParam>::ANSWER);
    this->stepFor(1.05f);
    EXPECT_EQ(this->stackSize(), 1u);
    // Ends shortly before the block runs out. For a 2 s block this step is 0.85 s, which makes
    // about 1.95 s since the solve; the 0.2 s below then carries it past 2 s.
    this->stepFor(BarPad<TypeParam>::BLOCK - 1.05f - 0.1f);
    EXPECT_GT(this->blockers(), 0u);
    this->stepFor(0.2f);
    EXPECT_EQ(this->blockers(), 0u);
}

}  // namespace

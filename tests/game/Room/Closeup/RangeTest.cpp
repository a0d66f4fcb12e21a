/*
 * Pushes the Range close-up over chosen progress records and checks how its door, its lock entry
 * and the box drawn behind the door look. The table test compares the looks straight after the
 * push. The two later tests tap parts or run the clock, then read the effects played since the
 * previous takeEffects() call, so each expected sound belongs to a single step.
 */
#include "Room/Closeup/Range.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"

namespace {

constexpr int SOLVED = 2033;
constexpr int OPENED = 2034;
constexpr int MATCH_BOX = 1003;
constexpr const char* OPEN_SOUND = "microwave-open1.mp3";
constexpr const char* CLOSE_SOUND = "microwave-close1.mp3";

using Case = LookCase;
class RangeRules : public LookRules {};

TEST_P(RangeRules, TheOvenFollowsItsLockAndTheMatchBox) {
    expectCaseLooks(push(Range::create()));
}

// A row lists the completed records, then the items already got. It names just the parts it
// compares: "taken" leaves out "input" and "item".
INSTANTIATE_TEST_SUITE_P(
    Records, RangeRules,
    ::testing::Values(Case{"locked", {}, {{"input", "shown"}, {"open", "hidden"}, {"obj", "shown"}, {"item", "hidden"}}},
                      Case{"opened", {{SOLVED, OPENED}}, {{"input", "hidden"}, {"open", "shown clear"}, {"obj", "shown"}}},
                      Case{"taken", {{SOLVED, OPENED}, {MATCH_BOX}}, {{"open", "shown"}, {"obj", "hidden"}}}),
    caseName<Case>);

class RangeTest : public CornerTest {};

TEST_F(RangeTest, TheDoorClicksWithTheOvensOwnSoundsAndHidesTheBoxSeenThroughIt) {
    seed({{SOLVED, OPENED}});
    Range* range = push(Range::create());
    // Drops the effects played so far, so that the next comparison sees the door's click alone.
    takeEffects();
    tapPart(range, "open");
    EXPECT_EQ(takeEffects(), std::vector<std::string>{OPEN_SOUND});
    expectLooks(range, {{"open", "opaque"}, {"item", "shown"}, {"obj", "hidden"}}, "open");
    tap(centreOf(part(range, "open")));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{CLOSE_SOUND});
    expectLooks(range, {{"open", "clear"}, {"item", "hidden"}, {"obj", "shown"}}, "shut");

    tapPart(range, "open");
    tapPart(range, "item");
    stepFor(0.3f);
    ASSERT_TRUE(got(MATCH_BOX));
    ItemManager::closeItemViewLayer();
    stepFor(1.1f);
    tap(centreOf(part(range, "open")));
    // With the match box got, shutting the door leaves "obj" hidden, whereas the same shutting
    // above brought it back.
    expectLooks(range, {{"open", "clear"}, {"obj", "hidden"}}, "shut, taken");
}

TEST_F(RangeTest, SolvedTheDoorShowsAtOnceAndOpensOnceASecondLater) {
    complete(SOLVED);
    // Every entry is 1, so a visible "/2" picture has to come from CORRECT_BAR_LIST.
    RangeInput::currentBarList = {1, 1, 1, 1, 1};
    Range* range = push(Range::create());
    // OPENED is already recorded before the clock moves, about a second ahead of the door itself.
    EXPECT_TRUE(done(OPENED));
    // The answer, not the entries.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(part(range, std::to_string(n) + "/2")->isVisible(),
                  RangeInput::CORRECT_BAR_LIST[static_cast<size_t>(n - 1)] == 2);
    expectLooks(range, {{"open", "shown clear"}, {"input", "hidden"}}, "back");
    takeEffects();
    stepFor(1.05f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{OPEN_SOUND});
    expectLooks(range, {{"open", "opaque"}, {"item", "shown"}, {"obj", "hidden"}}, "opened");
}

}  // namespace

/*
 * Checks the steps that run at the start of a new game, and the entered values that such a step
 * puts back to their start. The steps are shared by the whole process and stay once added, so the
 * tests here must not depend on being the only ones to have added some.
 */
#include "Common/NewGameReset.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Common/EnteredValues.h"

namespace {

struct FixturePad {
    static constexpr std::array<int, 3> DEFAULT_VALUES = {1, 1, 1};
    inline static EnteredValues<std::array<int, 3>> currentValues{DEFAULT_VALUES};
    inline static const std::array<std::string, 2> DEFAULT_LETTERS = {"A", "B"};
    inline static EnteredValues<std::array<std::string, 2>> currentLetters{DEFAULT_LETTERS};
};

TEST(NewGameResetTest, EnteredValuesKeepWhatIsEnteredUntilANewGameSetsThemBackToTheirStart) {
    EXPECT_EQ(FixturePad::currentValues, FixturePad::DEFAULT_VALUES);
    FixturePad::currentValues[0] = 3;
    // Assigning a whole array replaces the current values and not the start they return to: {2, 2,
    // 2} and then a 5 in the middle give {2, 5, 2}.
    FixturePad::currentValues = {2, 2, 2};
    FixturePad::currentValues[1] = 5;
    FixturePad::currentLetters[1] = "Z";
    EXPECT_EQ(FixturePad::currentValues, (std::array<int, 3>{2, 5, 2}));

    NewGameReset::runAll();
    EXPECT_EQ(FixturePad::currentValues, FixturePad::DEFAULT_VALUES);
    EXPECT_EQ(FixturePad::currentLetters, FixturePad::DEFAULT_LETTERS);
    // The start values themselves are never touched.
    EXPECT_EQ(FixturePad::DEFAULT_VALUES, (std::array<int, 3>{1, 1, 1}));
}

TEST(NewGameResetTest, StepsRunInTheOrderTheyWereAddedAtEveryNewGame) {
    // Steps stay for the whole run, so they write to a static.
    static std::string order;
    NewGameReset::add([] { order += "a"; });
    NewGameReset::add([] { order += "b"; });
    // An empty step must be passed over and not called.
    NewGameReset::add(nullptr);
    order.clear();
    NewGameReset::runAll();
    NewGameReset::runAll();
    EXPECT_EQ(order, "abab");
}

}  // namespace

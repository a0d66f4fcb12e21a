/*
 * Checks the two rules that bind a script line's words to a command's usage: isPlaceholder tells
 * which usage words stand for values, and misfit tests one value against one placeholder. An empty
 * answer from misfit means the value fits; otherwise the text is the reason for refusing it. Both
 * are called directly with plain strings, so no game or session is needed.
 */
#include "ArgumentBinding.h"

#include <gtest/gtest.h>

using play::ArgumentBinding::isPlaceholder;
using play::ArgumentBinding::misfit;

TEST(ArgumentBindingTest, AUsageWordStandsForAValueWhenItIsAChoiceOrInCapitals) {
    for (const char* word : {"PATH", "ID", "X1", "SECONDS", "FILE", "a|b", "title|game"})
        EXPECT_TRUE(isPlaceholder(word)) << word;
    // Lower-case words are literal, even with a hyphen, so a line has to contain them as written.
    for (const char* word : {"expect", "tap", "not", "falling-block", "through"})
        EXPECT_FALSE(isPlaceholder(word)) << word;
}

// Whole lines are refused through the table (CommandTableTest); here are each
// kind's edges, the values it takes included.
TEST(ArgumentBindingTest, EachKindOfPlaceholderTakesItsValuesAndSaysWhyNotOthers) {
    // The ID rows sit at the edge of a 32-bit int: 2147483647 is taken and 2147483648 refused. A
    // bad PATHS list is reported by its one bad path, "b/" out of "a b/".
    const struct {
        const char* placeholder;
        const char* value;
        const char* why;
    } cases[] = {
        {"front|back", "back", ""},
        {"front|back", "front|back", "front|back expected, not \"front|back\""},
        {"front|back", "Front", "front|back expected, not \"Front\""},
        {"ID", "2002", ""},
        {"N", "-3", ""},
        {"ID", "2147483647", ""},
        {"ID", "2147483648", "ID must be a whole number, not \"2147483648\""},
        {"ID", "20.5", "ID must be a whole number, not \"20.5\""},
        {"N", "", "N must be a whole number, not \"\""},
        {"X", "-0.25", ""},
        {"Y2", "1e3", ""},
        {"SECONDS", "nan", "SECONDS must be a number, not \"nan\""},
        {"X1", "3,5", "X1 must be a number, not \"3,5\""},
        {"PATH", "menu/hint", ""},
        {"PATH", "/menu", "bad path \"/menu\" (names joined by /)"},
        {"PATHS", "a  b/c", ""},
        {"PATHS", "a b/", "bad path \"b/\" (names joined by /)"},
        {"TEXT", "anything at all", ""},
        {"COMMAND", "wait 1", ""},
        {"COMMAND", "wait 1\nwait 2", "COMMAND must be one script line"},
        {"COMMAND", "repeat 2 wait 1", "a repeat cannot be repeated (multiply the counts)"},
        {"COMMAND", "save-from saves", "a set-up command cannot be repeated"},
        {"COMMAND", "fly", "unknown command \"fly\" (escape-play --help lists them)"},
        // Any other capital word is one word of any kind.
        {"FILE", "shot.png", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(misfit(c.placeholder, c.value), c.why) << c.placeholder << " " << c.value;
}

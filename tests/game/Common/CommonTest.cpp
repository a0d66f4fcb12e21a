/*
 * Pins down the text and number helpers of Vantor::Common, mostly through tables of inputs and
 * expected results. Splitting and joining are checked as a pair, since joining the pieces must
 * give back the text they came from. The blank test is compared with a regular expression that
 * serves as its definition. The tables concentrate on the edges: empty text, overflow, negative
 * numbers and text without a match.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "Common/Common.h"

namespace {

using Vantor::Common::joinStrings;
using Vantor::Common::splitString;
using Pieces = std::vector<std::string>;

// One unscoped and one scoped enum, because a scoped one does not convert to a number by itself
// and so needs its own handling in to_string.
enum LocationType { SHEEP = 1101 };
enum class Scoped : int { VALUE = -7 };

TEST(CommonTest, ToStringWritesTheStreamDefaultFormat) {
    EXPECT_EQ(Vantor::Common::to_string(1.0f), "1");
    EXPECT_EQ(Vantor::Common::to_string(0.5f), "0.5");
    // Stream output keeps six significant digits, so the later digits are dropped here, and a
    // million, which needs seven, switches to exponent form.
    EXPECT_EQ(Vantor::Common::to_string(3.14159265f), "3.14159");
    EXPECT_EQ(Vantor::Common::to_string(1000000.0f), "1e+06");
    EXPECT_EQ(Vantor::Common::to_string(-3), "-3");
    EXPECT_EQ(Vantor::Common::to_string(2147483647L), "2147483647");
    EXPECT_EQ(Vantor::Common::to_string(4000000000U), "4000000000");
    EXPECT_EQ(Vantor::Common::to_string(SHEEP), "1101");
    EXPECT_EQ(Vantor::Common::to_string(Scoped::VALUE), "-7");
    EXPECT_EQ(Vantor::Common::to_string(std::vector<char>{'a', 'b', 'c'}), "abc");
    EXPECT_EQ(Vantor::Common::to_string(std::vector<char>{}), "");
}

TEST(CommonTest, StoiAndStofReadTheLeadingNumber) {
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
    };
    // Text without a leading number gives 0, and an integer out of range stops at the nearest
    // limit. The lowest int is written as -2147483647 - 1 because 2147483648 does not fit in an
    // int literal.
    const Case cases[] = {
        {"12ab", 12, 12.0f},       {"3.5", 3, 3.5f},     {" 42x", 42, 42.0f},
        {"-8", -8, -8.0f},         {"+9", 9, 9.0f},      {"\t\n7", 7, 7.0f},
        {"", 0, 0.0f},             {"abc", 0, 0.0f},     {"-", 0, 0.0f},
        {"99999999999", 2147483647, 99999999999.0f},     {"-99999999999", -2147483647 - 1, -99999999999.0f},
        {"1001", 1001, 1001.0f},   {"0", 0, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Vantor::Common::stoi(c.text), c.asInt) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(Vantor::Common::stof(c.text), c.asFloat) << '"' << c.text << '"';
    }
}

TEST(CommonTest, ReplaceStringNeverSearchesInsertedText) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    };
    // In "aaa" each a becomes aa, giving six letters. Searching the inserted text again would find
    // a new a each time and never end.
    const Case cases[] = {
        {"a\\nb\\n", "\\n", "\n", "a\nb\n"},
        {"a\nb", "\n", "\\n", "a\\nb"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"abab", "ab", "b", "bb"},
        {"plain", "x", "y", "plain"},
        {"", "x", "y", ""},
        {"r\r\n", "\r", "", "r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Vantor::Common::replaceString(c.text, c.from, c.to), c.expected) << c.text;
    }
}

TEST(CommonTest, SplitKeepsEveryEmptyPieceAndJoinUndoesIt) {
    struct Case {
        const char* text;
        const char* separator;
        Pieces pieces;
    };
    // Splitting gives one piece more than there are separators, so empty text gives one empty
    // piece. The separator may be longer than one character: "\\n" is a backslash followed by n.
    const std::vector<Case> cases = {
        {"", "|", {""}},
        {"2003|1005", "|", {"2003", "1005"}},
        {"a|", "|", {"a", ""}},
        {"|a", "|", {"", "a"}},
        {"a,,b", ",", {"a", "", "b"}},
        {"whole", ",", {"whole"}},
        {"one\\ntwo", "\\n", {"one", "two"}},
        {"x\n", "\n", {"x", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitString(c.text, c.separator), c.pieces) << c.text;
        EXPECT_EQ(joinStrings(c.pieces, c.separator), c.text) << c.text;
    }
    EXPECT_EQ(joinStrings({}, ","), "");
    EXPECT_EQ(joinStrings({"only"}, ","), "only");
}

TEST(CommonTest, RoundGoesToTheNearestTen) {
    // Halves go up, also below zero: 15 gives 20, while -5 gives 0 and -15 gives -10. The largest
    // int goes down to 2147483640, because 2147483650 would not fit.
    const std::pair<int, int> cases[] = {{14, 10}, {15, 20}, {0, 0},    {-5, 0},    {-6, -10},
                                         {25, 30}, {24, 20}, {99, 100}, {-15, -10}, {2147483647, 2147483640}};
    for (auto [n, expected] : cases) EXPECT_EQ(Vantor::Common::round(n), expected) << n;
}

TEST(CommonTest, RectAddMovesTheOriginOnly) {
    engine::Rect moved = Vantor::Common::rectAdd(engine::Rect(1, 2, 30, 40), engine::Vec2(10, -5));
    EXPECT_EQ(moved, engine::Rect(11, -3, 30, 40));
}

TEST(CommonTest, IsEmptyStringAnswersAsTheBlankPatternDoes) {
    const std::regex blank("\\s*|\\n*", std::regex::ECMAScript);
    // The null character is built with an explicit length, since a plain literal would end at it
    // and give empty text. It does not count as blank.
    const std::string cases[] = {"", "\n\n", "   ", "\t \r\n\v\f", " a ", "a", "\n.\n", std::string(1, '\0')};
    for (const std::string& text : cases) {
        EXPECT_EQ(Vantor::Common::isEmptyString(text), std::regex_match(text, blank)) << '"' << text << '"';
    }
    EXPECT_TRUE(Vantor::Common::isEmptyString("\n\n"));
    EXPECT_FALSE(Vantor::Common::isEmptyString(" a "));
    // A long memo must not take the stack down.
    EXPECT_TRUE(Vantor::Common::isEmptyString(std::string(200000, ' ')));
    // The x comes last, so the whole text must be scanned before the answer is known.
    EXPECT_FALSE(Vantor::Common::isEmptyString(std::string(200000, ' ') + "x"));
}

}  // namespace

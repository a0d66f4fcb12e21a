/*
 * Measures text by a fixed rule that needs no font file, then follows a label's content size as
 * its string, font size and text area change. A label takes the measured size until a text area is
 * set, and returns to it when the area is cleared.
 */
#include "engine/Text.h"

#include <gtest/gtest.h>

#include <string>

#include "EngineTest.h"

using engine::Size;
using engine::Text;

namespace {
class TextTest : public EngineTest {};
}  // namespace

TEST_F(TextTest, MeasuresTextByAFixedRule) {
    struct Case {
        const char* what;
        std::string text;
        float fontSize;
        float maxWidth;
        Size size;
    };
    // A line is 1.2 times the font size high, and a maximum width of 0 means no wrapping. At size
    // 10 an ASCII letter is 6 wide, so a width of 25 takes four: ten letters wrap as 4, 4 and 2,
    // giving 24 x 36.
    const Case cases[] = {
        {"empty", "", 30, 0, {0, 0}},
        {"ASCII is 0.6 of the size wide", "OK", 30, 0, {36, 36}},
        {"other code points are 1.0 wide", "アイテム", 20, 0, {80, 24}},
        {"mixed", "Aア", 10, 0, {16, 12}},
        {"the widest line counts", "ab\nabcd\na", 10, 0, {24, 36}},
        {"a trailing break starts an empty line", "ab\n", 10, 0, {12, 24}},
        {"wraps before the code point that overflows", "abcdefghij", 10, 25, {24, 36}},
        {"a code point wider than the area keeps its own line", "アア", 20, 10, {20, 48}},
        {"52 lines at size 30 are 1872 high", std::string(51, '\n') + "x", 30, 0, {18, 1872}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Text::measure(c.text, c.fontSize, c.maxWidth), c.size);
    }
}

TEST_F(TextTest, ItsContentSizeFollowsTheTextUnlessATextAreaIsSet) {
    Text* label = Text::create("Item is full.", "", 28);
    EXPECT_EQ(label->getContentSize(), Text::measure("Item is full.", 28));
    label->setString("OK");
    EXPECT_EQ(label->getContentSize(), Text::measure("OK", 28));
    label->setFontSize(30);
    EXPECT_EQ(label->getContentSize(), Size(36, 36));

    label->setTextAreaSize(Size(630, 2272));
    EXPECT_EQ(label->getContentSize(), Size(630, 2272));
    // The text area replaces the content size, while the measured size of the text can still be
    // read here.
    EXPECT_EQ(label->getAutoRenderSize(), Size(36, 36));
    label->setTextAreaSize(Size());
    EXPECT_EQ(label->getContentSize(), Size(36, 36));
}

TEST_F(TextTest, DescribesItselfOnOneLine) {
    Text* label = Text::create("say \"hi\"\nthen go", "", 10);
    // Quotes and line breaks inside the text are escaped, which keeps the description on one line.
    EXPECT_NE(label->describe().find("text=\"say \\\"hi\\\"\\nthen go\""), std::string::npos) << label->describe();
}

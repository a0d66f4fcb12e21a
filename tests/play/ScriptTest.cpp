/*
 * Checks that a script keeps its command lines with their original numbers, loads from a file with
 * an error naming a missing one, and writes line breaks as a backslash and an n.
 */
#include "Script.h"

#include <gtest/gtest.h>

#include "TempDir.h"

#include <fstream>

using play::Script;

TEST(ScriptTest, KeepsCommandLinesWithTheirNumbers) {
    const Script script = Script::parse("# a comment\n\ntap  Menu/Hint  \n\t# indented comment\n"
                                        "expect log  two  spaces\r\n   \nwait 1");
    ASSERT_EQ(script.lines().size(), 3u);
    EXPECT_EQ(script.lines()[0].number, 3);
    EXPECT_EQ(script.lines()[0].text, "tap  Menu/Hint");
    EXPECT_EQ(script.lines()[0].words, std::vector<std::string>({"tap", "Menu/Hint"}));
    EXPECT_EQ(script.lines()[1].number, 5);
    EXPECT_EQ(script.lines()[1].restFrom(2), "two  spaces") << "the rest of the line keeps its spacing";
    EXPECT_EQ(script.lines()[1].restFrom(9), "");
    EXPECT_EQ(script.lines()[2].number, 7);
}

TEST(ScriptTest, LoadsAFileAndSaysWhenItCannot) {
    TempDir dir;
    std::ofstream(dir.file("s.txt")) << "dump\n";
    Script script;
    std::string error;
    ASSERT_TRUE(Script::load(dir.file("s.txt"), script, error));
    EXPECT_EQ(script.lines().size(), 1u);
    EXPECT_FALSE(Script::load(dir.file("missing.txt"), script, error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos);
}

TEST(ScriptTest, WritesLineBreaksAsAScriptLineDoes) {
    EXPECT_EQ(Script::escapeLineBreaks("a\nb\n\nc"), "a\\nb\\n\\nc");
    EXPECT_EQ(Script::escapeLineBreaks("no break"), "no break");
}

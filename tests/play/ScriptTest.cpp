/*
 * Checks how text becomes numbered command lines and how a script file is read or refused. Parsing
 * takes any text and drops blank lines and comments, while loading first judges the file itself
 * and also demands at least one command. The file cases are built in temporary folders.
 */
#include "Script.h"

#include <gtest/gtest.h>

#include "TempDir.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

using play::Script;

TEST(ScriptTest, KeepsCommandLinesWithTheirNumbers) {
    const Script script = Script::parse("# a comment\n\ntap  Menu/Hint  \n\t# indented comment\n"
                                        "expect log  two  spaces\r\n   \nwait 1");
    ASSERT_EQ(script.lines().size(), 3u);
    EXPECT_EQ(script.lines()[0].number, 3);
    // Outer white space goes but the double space inside stays; the words are split on runs of
    // spaces, so it leaves no empty word.
    EXPECT_EQ(script.lines()[0].text, "tap  Menu/Hint");
    EXPECT_EQ(script.lines()[0].words, std::vector<std::string>({"tap", "Menu/Hint"}));
    EXPECT_EQ(script.lines()[1].number, 5);
    // Index 2 skips "expect" and "log". An index past the last word gives an empty string.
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

// A script that proves nothing is refused, so a wrong path in a test run fails.
TEST(ScriptTest, RefusesAFileThatHoldsNoScript) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("folder"));
    std::ofstream(dir.file("empty.txt")).flush();
    std::ofstream(dir.file("notes.txt")) << "# only a comment\n\n   \n\t# and another\n";
    // 64 MiB and a byte; sparse, so nothing is written.
    std::ofstream(dir.file("huge.txt")) << "dump\n";
    std::filesystem::resize_file(dir.file("huge.txt"), 64u * 1024 * 1024 + 1);
    // Opening a pipe for reading blocks while nobody writes to it, so the kind of file has to be
    // judged before it is opened, or this test would hang.
    mkfifo(dir.file("pipe").c_str(), 0600);
    const struct {
        std::string path;
        std::string error;
    } cases[] = {
        {dir.file("missing.txt"), "cannot read " + dir.file("missing.txt") + ": no such file"},
        {dir.file("folder"), "cannot read " + dir.file("folder") + ": a folder, not a script"},
        {"/dev/zero", "cannot read /dev/zero: not a regular file"},
        {dir.file("pipe"), "cannot read " + dir.file("pipe") + ": not a regular file"},
        {dir.file("huge.txt"), "cannot read " + dir.file("huge.txt") + ": over 64 MiB"},
        {dir.file("empty.txt"), dir.file("empty.txt") + " holds no command"},
        {dir.file("notes.txt"), dir.file("notes.txt") + " holds no command"},
    };
    for (const auto& c : cases) {
        Script script;
        std::string error;
        EXPECT_FALSE(Script::load(c.path, script, error)) << c.path;
        // Just the start of the message is compared, so more text may follow it.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.path;
    }

    // At the bound it reads whole: "dump", then one line of zero bytes.
    std::filesystem::resize_file(dir.file("huge.txt"), 64u * 1024 * 1024);
    Script script;
    std::string error;
    ASSERT_TRUE(Script::load(dir.file("huge.txt"), script, error)) << error;
    ASSERT_EQ(script.lines().size(), 2u);
    // "dump" and its line break take 5 bytes and the rest is the second line. Zero bytes are not
    // trimmed as white space and do not end the text.
    EXPECT_EQ(script.lines()[1].text.size(), 64u * 1024 * 1024 - 5);
}

TEST(ScriptTest, WritesLineBreaksAsAScriptLineDoes) {
    // Each line break becomes a backslash and an n, two in a row becoming two pairs, so the text
    // fits on one script line.
    EXPECT_EQ(Script::escapeLineBreaks("a\nb\n\nc"), "a\\nb\\n\\nc");
    EXPECT_EQ(Script::escapeLineBreaks("no break"), "no break");
}

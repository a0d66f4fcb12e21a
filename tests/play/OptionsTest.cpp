/*
 * Checks how a command line becomes options: what each switch sets, what holds when it is absent,
 * and which lines are refused with a message. The tests go through a local helper that adds the
 * program name, and need neither a game nor a session.
 */
#include "Options.h"

#include <gtest/gtest.h>

using play::Options;

namespace {

bool parse(std::vector<const char*> args, Options& options, std::string& error) {
    // The parser expects the program name at index 0, as main receives it. The vector is a copy,
    // so the caller's list stays as it was.
    args.insert(args.begin(), "escape-play");
    return Options::parse(static_cast<int>(args.size()), args.data(), options, error);
}

}  // namespace

TEST(OptionsTest, ReadsEveryOption) {
    Options options;
    std::string error;
    ASSERT_TRUE(parse({"--lang", "ja", "--save", "/tmp/x", "--seed", "42", "--resume-after", "7", "--discard-save",
                       "--verbose", "--profile", "--fail-writes", "3", "walk.txt"},
                      options, error))
        << error;
    EXPECT_EQ(options.language, "ja");
    EXPECT_EQ(options.saveDir, "/tmp/x");
    EXPECT_TRUE(options.seeded);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.resumeAfter, 7);
    EXPECT_TRUE(options.discardSave);
    EXPECT_TRUE(options.verbose);
    EXPECT_TRUE(options.profile);
    EXPECT_EQ(options.script, "walk.txt");
    EXPECT_EQ(options.failWrites, 3u);

    // The same object is passed again with its earlier values still in it, so these defaults also
    // show that parse resets what a former call set.
    ASSERT_TRUE(parse({"walk.txt"}, options, error));
    EXPECT_EQ(options.language, "en") << "repeatable: English unless asked";
    EXPECT_FALSE(options.seeded);
    EXPECT_FALSE(options.profile);
    EXPECT_TRUE(options.saveDir.empty());
    ASSERT_TRUE(parse({"--help"}, options, error)) << "no script needed for help";
    EXPECT_TRUE(options.showHelp);
}

TEST(OptionsTest, RefusesABadCommandLine) {
    // The cases cover a missing script, a value that is unknown, absent, empty or not a plain
    // number, an unknown switch and a second script.
    const std::vector<std::vector<const char*>> cases = {
        {},
        {"--lang", "fr", "s.txt"},
        {"--lang"},
        {"--seed", "-1", "s.txt"},
        {"--seed", "4x", "s.txt"},
        {"--resume-after", "", "s.txt"},
        // Past the last line a script can have: as an int it would read -1 and replay everything.
        {"--resume-after", "4294967295", "s.txt"},
        {"--resume-after", "2147483648", "s.txt"},
        {"--save", "", "s.txt"},
        {"--fail-writes", "every", "s.txt"},
        {"--fast", "s.txt"},
        {"a.txt", "b.txt"},
    };
    // Options and error are new for each case, so a message left by the case before cannot satisfy
    // the check.
    for (const auto& args : cases) {
        Options options;
        std::string error;
        EXPECT_FALSE(parse(args, options, error)) << (args.empty() ? "(none)" : args.front());
        EXPECT_FALSE(error.empty());
    }
}

TEST(OptionsTest, TheLargestLineNumberResumesAndTheHelpSaysWhatAScriptMayBe) {
    Options options;
    std::string error;
    // This is the largest 32-bit signed value; one more is among the refused cases above.
    ASSERT_TRUE(parse({"--resume-after", "2147483647", "s.txt"}, options, error)) << error;
    EXPECT_EQ(options.resumeAfter, 2147483647);
    const std::string help = Options::help();
    EXPECT_NE(help.find("SCRIPT is a readable file of at most 64 MiB holding one command at least"), std::string::npos)
        << help;
}

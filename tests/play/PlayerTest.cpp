/*
 * Checks the player's two stages: the validation of a whole script before anything runs, and the
 * run itself, which prints each line and stops at the first failure. Validation tests need only
 * the command table, while run tests launch the game and compare the status, the printed lines and
 * the error report.
 */
#include "Player.h"

#include <gtest/gtest.h>

#include <sstream>

#include "PlayFixture.h"
#include "Script.h"
#include "Session.h"

namespace {

TEST(PlayerTest, ChecksEveryLineBeforeAnythingRuns) {
    // Several save-from lines may open a script. "tap X" passes although no such node exists,
    // because only the form of a command is checked here.
    EXPECT_EQ(validate("save-from a\nsave-from b\ntap X\nexpect scene title\n").status, play::Player::OK);
    EXPECT_EQ(validate("").status, play::Player::OK);

    const Played unknown = validate("tap X\n\n# note\nexpect colour red\n");
    EXPECT_EQ(unknown.status, play::Player::BAD_SCRIPT);
    EXPECT_NE(unknown.err.find("s.txt:4: expect colour red"), std::string::npos) << unknown.err;
    EXPECT_NE(unknown.err.find("unknown check"), std::string::npos) << unknown.err;
    EXPECT_TRUE(unknown.out.empty()) << "nothing runs while checking";

    const Played late = validate("tap X\nsave-from a\n");
    EXPECT_EQ(late.status, play::Player::BAD_SCRIPT);
    EXPECT_NE(late.err.find("s.txt:2:"), std::string::npos) << late.err;
    EXPECT_NE(late.err.find("only at the top"), std::string::npos) << late.err;
}

// The real game, launched in this process; the host's calls are not what these
// tests are about.
class PlayerRunTest : public PlayTest {
protected:
    // Hides the base method and leaves the host's lines out, so that the exact comparisons of out
    // hold with or without a host in the build.
    Played play(const std::string& text, int resumeAfter = 0) { return PlayTest::play(text, resumeAfter, false); }
};

TEST_F(PlayerRunTest, PrintsEachLineAndStopsAtTheFirstFailedCheck) {
    const Played played = play("# launch\nexpect log Finish\nexpect not condition 2001\nexpect condition 2001\nwait 1\n");
    EXPECT_EQ(played.status, play::Player::FAILED);
    EXPECT_EQ(played.out, "2: expect log Finish\n3: expect not condition 2001\n4: expect condition 2001\n");
    EXPECT_NE(played.err.find("s.txt:4: expect condition 2001\n"
                              "  expected: condition 2001\n"
                              "  found:    not complete\n"),
              std::string::npos)
        << played.err;
    EXPECT_NE(played.err.find("last log lines:"), std::string::npos) << played.err;
}

TEST_F(PlayerRunTest, AFailedActionSaysWhy) {
    const Played played = play("tap Nowhere\n");
    EXPECT_EQ(played.status, play::Player::FAILED);
    EXPECT_NE(played.err.find("s.txt:1: tap Nowhere\n  failed:   no node at Nowhere (searched Scene"), std::string::npos)
        << played.err;
}

TEST_F(PlayerRunTest, ARepeatStopsAtTheFirstRepetitionThatFails) {
    // The first repeat passes and the second fails at once; the report names the repetition and
    // then what the inner check found.
    const Played played = play("repeat 4 wait 0.5\nrepeat 3 expect not log Finish\n");
    EXPECT_EQ(played.status, play::Player::FAILED);
    EXPECT_NE(played.err.find("s.txt:2: repeat 3 expect not log Finish\n  failed:   repetition 1 of 3: \"Finish\""),
              std::string::npos)
        << played.err;
}

TEST_F(PlayerRunTest, ANegatedCheckFailsWhenItHolds) {
    const Played played = play("expect not log Finish\n");
    EXPECT_EQ(played.status, play::Player::FAILED);
    EXPECT_NE(played.err.find("  expected: not log Finish\n  found:    \"Finish\"\n"), std::string::npos) << played.err;
}

TEST_F(PlayerRunTest, ALaterLifeSkipsTheLinesOfTheEarlierOnes) {
    const Played played = play("expect not log nothing\nexpect log no such line\nexpect log Finish\n", 2);
    EXPECT_EQ(played.status, play::Player::OK) << played.err;
    EXPECT_EQ(played.out,
              "-- new process life on the same save, going on after line 2\n3: expect log Finish\nok: s.txt\n");
}

TEST_F(PlayerRunTest, AScriptWithoutCommandsStillLaunches) {
    // Parsing gives an empty script here, which the player accepts; the refusal of files without a
    // command belongs to Script::load.
    const Played played = play("# nothing\n");
    EXPECT_EQ(played.status, play::Player::OK);
    EXPECT_EQ(engine::Application::getInstance()->isLaunched(), true);
}

}  // namespace

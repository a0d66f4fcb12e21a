#pragma once
// A script played on the real game launched in this process (one launch a test),
// with what the player printed and what it reported.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../game/Common/FrameTestFixture.h"
#include "Player.h"
#include "Script.h"
#include "Session.h"

struct Played {
    int status;
    std::string out;
    std::string err;
};

// A script checked as the player checks it before anything runs: that needs no
// game, only the command table.
inline Played validate(const std::string& text) {
    play::Options options;
    play::Session session(options, "");
    std::ostringstream out, err;
    play::Player player(session, "s.txt", out, err);
    const bool ok = player.validate(play::Script::parse(text));
    return {ok ? play::Player::OK : play::Player::BAD_SCRIPT, out.str(), err.str()};
}

class PlayTest : public FrameTest {
protected:
    // The game launched on the session's save, as before a script's first command.
    static void launch(play::Session& session) {
        std::string error;
        ASSERT_TRUE(session.prepare(error)) << error;
        ASSERT_TRUE(session.launch(error)) << error;
    }

    // With `hostLines` false the Java host's calls, where the build has one, are
    // left out of `out`.
    Played play(const std::string& text, int resumeAfter = 0, bool hostLines = true) {
        play::Options options;
        play::Session session(options, "");
        std::string error;
        EXPECT_TRUE(session.prepare(error)) << error;
        std::ostringstream out, err;
        play::Player player(session, "s.txt", out, err);
        const int status = player.run(play::Script::parse(text), resumeAfter);
        std::istringstream lines(out.str());
        std::string printed;
        for (std::string line; std::getline(lines, line);)
            if (hostLines || line.rfind("    host: ", 0) != 0) printed += line + "\n";
        return {status, printed, err.str()};
    }
};

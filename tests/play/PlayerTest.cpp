#include "Player.h"

#include <gtest/gtest.h>

#include <sstream>

#include "Script.h"
#include "Session.h"

namespace {

// Checking a script needs no game: only the command table.
struct Checked {
    bool ok;
    std::string errors;
};

Checked validate(const std::string& text) {
    play::Options options;
    play::Session session(options, "");
    std::ostringstream out, err;
    play::Player player(session, "s.txt", out, err);
    const bool ok = player.validate(play::Script::parse(text));
    EXPECT_TRUE(out.str().empty()) << "nothing runs while checking";
    return {ok, err.str()};
}

}  // namespace

TEST(PlayerTest, ChecksEveryLineBeforeAnythingRuns) {
    EXPECT_TRUE(validate("save-from a\nsave-from b\ntap X\nexpect scene title\n").ok);
    EXPECT_TRUE(validate("").ok);

    const Checked unknown = validate("tap X\n\n# note\nexpect colour red\n");
    EXPECT_FALSE(unknown.ok);
    EXPECT_NE(unknown.errors.find("s.txt:4: expect colour red"), std::string::npos) << unknown.errors;
    EXPECT_NE(unknown.errors.find("unknown check"), std::string::npos) << unknown.errors;

    const Checked late = validate("tap X\nsave-from a\n");
    EXPECT_FALSE(late.ok);
    EXPECT_NE(late.errors.find("s.txt:2:"), std::string::npos) << late.errors;
    EXPECT_NE(late.errors.find("only at the top"), std::string::npos) << late.errors;
}

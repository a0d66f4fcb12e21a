// The Java host under the driver. With a JVM in the build (plain build only: a JVM
// and the address sanitizer do not mix) the game runs against it in this process;
// without one, the host checks and callbacks say so.
#include "Host.h"

#include <gtest/gtest.h>

#include "CommandTable.h"
#include "PlayFixture.h"

namespace {

using HostTest = PlayTest;

TEST_F(HostTest, WithAJvmEveryHostCallIsPrintedAfterTheCommandThatMadeIt) {
    if (!play::Host::available()) GTEST_SKIP() << "no JVM in this build";
    const Played played = play("wait 0.1\nbackground\nexpect host deletePush 1\nexpect host push\n");
    ASSERT_EQ(played.status, play::Player::OK) << played.err;
    // The launch's calls come before the first line, the background's after its line.
    const size_t launch = played.out.find("    host: hideHeaderBanner\n");
    const size_t first = played.out.find("1: wait 0.1\n");
    const size_t cancel = played.out.find("2: background\n    host: deletePush 1\n    host: push ");
    EXPECT_LT(launch, first) << played.out;
    EXPECT_NE(cancel, std::string::npos) << played.out;
    // The hint text's line break is written as a script writes it, one call a line.
    EXPECT_NE(played.out.find("\\n"), std::string::npos) << played.out;
}

TEST_F(HostTest, WithAJvmACallMatchesWholeOrByItsLeadingWords) {
    if (!play::Host::available()) GTEST_SKIP() << "no JVM in this build";
    const Played played = play("background\nexpect host deletePush 1\nexpect host deletePush\nexpect not host delete\n"
                               "expect not host deletePush 2\nexpect not host jumpUrl\n");
    EXPECT_EQ(played.status, play::Player::OK) << played.err;
}

TEST_F(HostTest, WithAJvmAMissingCallSaysWhatCameLast) {
    if (!play::Host::available()) GTEST_SKIP() << "no JVM in this build";
    const Played missing = play("expect host jumpUrl\n");
    EXPECT_EQ(missing.status, play::Player::FAILED);
    EXPECT_NE(missing.err.find("found:    no such call among 2, the last \"hideFooterBanner\""), std::string::npos)
        << missing.err;
}

TEST_F(HostTest, WithAJvmTheNativeCallbacksComeFromJava) {
    if (!play::Host::available()) GTEST_SKIP() << "no JVM in this build";
    const Played played = play("host executeCpp %s%n literally\nexpect log %s%n literally\nhost isJapan\n");
    EXPECT_EQ(played.status, play::Player::OK) << played.err;
    EXPECT_NE(played.out.find("3: host isJapan\n    answered false\n"), std::string::npos) << played.out;
}

TEST_F(HostTest, WithoutAJvmTheHostChecksAndCallbacksSaySo) {
    if (play::Host::available()) GTEST_SKIP() << "this build has a JVM";
    play::Options options;
    play::Session session(options, "");
    for (const char* text : {"expect host push", "expect not host push", "host provideIncentive"}) {
        const play::Script script = play::Script::parse(text);
        play::Call call;
        std::string error;
        const play::Command* command = play::CommandTable::match(script.lines().front(), call, error);
        ASSERT_NE(command, nullptr) << error;
        const play::Outcome outcome = command->run(session, call);
        EXPECT_FALSE(outcome.passes(call.negated)) << text;
        EXPECT_EQ(outcome.found, play::Host::NONE) << text;
    }
}

}  // namespace

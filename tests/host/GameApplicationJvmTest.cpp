// The application's background and foreground steps against the Java host in a
// real JVM (plain build only: a JVM and the address sanitizer do not mix).
#include "Platform/GameApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game/Common/FrameTestFixture.h"
#include "Common/Hint.h"
#include "Conditions.h"
#include "JavaHost.h"
#include "engine/HostBridge.h"

namespace {

using Lines = std::vector<std::string>;

// Launches the application against a recording Java host, then sends it to the background and
// foreground and compares the exact, ordered list of host calls each step makes. The launch's own
// calls are cleared first, so a list holds only what the step caused.
class GameApplicationNoSanitizer : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        engine::HostBridge::setHostClass(JavaHost::HOST_CLASS);
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::Application::getInstance()->setDelegate(&app);
        // A fatal failure here makes gtest skip the test body, so no test runs on an application
        // that did not launch.
        ASSERT_TRUE(engine::Application::getInstance()->launch());
        JavaHost::clearCalls();
    }
    GameApplication app;
};

TEST_F(GameApplicationNoSanitizer, BeforeTheClearTheCurrentHintIsScheduledAfterTheOldOneIsCancelled) {
    const std::string hint = ProgressManager::getInstance()->getHint()->getHintText();
    ASSERT_FALSE(hint.empty());
    engine::Application::getInstance()->enterBackground();
    // List equality also checks order: the cancel must come before the push, whose last argument
    // is the same 1.
    EXPECT_EQ(JavaHost::calls(), (Lines{"deletePush 1", "push " + hint + " 8 1"}));

    // Otherwise the two background calls would still be in the next list.
    JavaHost::clearCalls();
    engine::Application::getInstance()->enterForeground();
    EXPECT_EQ(JavaHost::calls(), Lines{"deletePush 1"});
}

TEST_F(GameApplicationNoSanitizer, AfterTheClearNothingIsScheduledButTheOldOneIsStillCancelled) {
    ProgressManager::getInstance()->complateCondition(CLEARED);
    engine::Application::getInstance()->enterBackground();
    EXPECT_EQ(JavaHost::calls(), Lines{"deletePush 1"});
    JavaHost::clearCalls();
    engine::Application::getInstance()->enterForeground();
    EXPECT_EQ(JavaHost::calls(), Lines{"deletePush 1"});
}

TEST_F(GameApplicationNoSanitizer, AHostWithoutPushOnlyCancels) {
    engine::HostBridge::setHostClass(JavaHost::BASIC_HOST_CLASS);
    engine::Application::getInstance()->enterBackground();
    // A non-fatal check, so the host class is restored even on a mismatch.
    EXPECT_EQ(JavaHost::calls(), Lines{"deletePush 1"});
    engine::HostBridge::setHostClass(JavaHost::HOST_CLASS);
}

}  // namespace

/*
 * Exercises the callbacks a host makes into the game and pins down when their effects happen.
 * Logging text and asking for the language act at once, while the alert, the hint and the frame
 * layer are queued. Those three tests check that nothing has changed after the call, run
 * engine::MainThread::drain(), then check the result.
 */
#include "Platform/NativeCallbacks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NativeCallbacksFixture.h"
#include "Common/CsvData.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

namespace {

using Lines = std::vector<std::string>;

using NativeCallbacksTest = NativeCallbacksFixture;

TEST_F(NativeCallbacksTest, ExecuteCppNeverTakesTheTextAsAFormat) {
    engine::LogCapture log;
    // Passed on as a printf-style format, this text would read arguments that do not exist, and %n
    // would even write through one.
    NativeCallbacks::executeCpp("%s%n%d");
    EXPECT_EQ(log.lines(), Lines{"%s%n%d"});
}

TEST_F(NativeCallbacksTest, ShowAlertWaitsForTheMainThread) {
    auto* app = engine::Application::getInstance();
    // The alerts sit in the application singleton, which the fixture does not empty, so the test
    // counts from whatever is there.
    size_t before = app->getAlerts().size();
    NativeCallbacks::showAlert("title");
    EXPECT_EQ(app->getAlerts().size(), before);
    engine::MainThread::drain();
    ASSERT_EQ(app->getAlerts().size(), before + 1);
    EXPECT_EQ(app->getAlerts().back().title, "title");
    EXPECT_EQ(app->getAlerts().back().message, "");
}

TEST_F(NativeCallbacksTest, ProvideIncentiveOpensTheCurrentHintOnTheMainThread) {
    CsvData* hints = CsvManager::getInstance()->getCsvData("Hint.csv");
    NativeCallbacks::provideIncentive();
    EXPECT_EQ(hints->getValue("3001", "isOpen"), "0");
    engine::MainThread::drain();
    EXPECT_EQ(hints->getValue("3001", "isOpen"), "1");
    EXPECT_TRUE(exists(saveDir.file("Hint.csv")));
}

// Without a handler the message box itself is shown (FrameLayerTest).
TEST_F(NativeCallbacksTest, ShowFrameLayerRunsTheHandlerSetWhenItRuns) {
    // The handler below captures this local by reference; TearDown drops the handler, so it cannot
    // run after the local is gone.
    int shown = 0;
    NativeCallbacks::showFrameLayer();
    // Set after the post, as the message box made later in start-up would.
    NativeCallbacks::setShowFrameLayerHandler([&] { ++shown; });
    EXPECT_EQ(shown, 0);
    engine::MainThread::drain();
    EXPECT_EQ(shown, 1);
}

TEST_F(NativeCallbacksTest, IsJapanFollowsTheDeviceLanguage) {
    struct Case {
        engine::LanguageType language;
        bool japan;
    };
    const Case cases[] = {{engine::LanguageType::JAPANESE, true},
                          {engine::LanguageType::ENGLISH, false},
                          {engine::LanguageType::KOREAN, false}};
    for (const Case& c : cases) {
        engine::Application::getInstance()->setCurrentLanguage(c.language);
        EXPECT_EQ(NativeCallbacks::isJapan(), c.japan) << static_cast<int>(c.language);
    }
}

}  // namespace

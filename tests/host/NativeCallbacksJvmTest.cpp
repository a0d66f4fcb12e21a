// The game's native callbacks called by the Java host in a real JVM (plain build
// only: a JVM and the address sanitizer do not mix).
#include "Platform/NativeCallbacks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game/Platform/NativeCallbacksFixture.h"
#include "Common/CsvData.h"
#include "JavaHost.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

namespace {

using Lines = std::vector<std::string>;

// Each test runs twice: with false the callback comes in on the test thread, with true on a second
// Java thread. The expectations are the same for both.
class NativeCallbacksNoSanitizer : public NativeCallbacksFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        NativeCallbacksFixture::SetUp();
        // The hint test reads the English hint file, and the isJapan test expects false as its
        // first answer.
        setLanguage(engine::LanguageType::ENGLISH);
    }
    bool secondThread() const { return GetParam(); }
};

TEST_P(NativeCallbacksNoSanitizer, ExecuteCppLogsTheTextAsDataAtOnce) {
    // The first text holds format specifiers. It must be logged letter for letter, so the text may
    // not serve as a format string.
    const std::string texts[] = {"%s%n", "hello", "\xF0\x9F\x90\x91 ひつじ"};
    for (const std::string& text : texts) {
        engine::LogCapture log;
        JavaHost::invoke("executeCpp", text, secondThread());
        EXPECT_EQ(log.lines(), Lines{text});
    }
}

TEST_P(NativeCallbacksNoSanitizer, ShowAlertOpensTheEngineAlertOnTheMainThread) {
    size_t before = engine::Application::getInstance()->getAlerts().size();
    JavaHost::invoke("showAlert", "動画を見る %d", secondThread());
    // Nothing may open before the drain, even when the callback came in on the main thread itself.
    // Counting from before allows for alerts that are already there.
    EXPECT_EQ(engine::Application::getInstance()->getAlerts().size(), before);
    engine::MainThread::drain();
    const auto& alerts = engine::Application::getInstance()->getAlerts();
    ASSERT_EQ(alerts.size(), before + 1);
    EXPECT_EQ(alerts.back().title, "動画を見る %d");
    EXPECT_EQ(alerts.back().message, "");
}

TEST_P(NativeCallbacksNoSanitizer, ProvideIncentiveOpensTheHintWhenTheMainThreadDrains) {
    CsvData* hints = CsvManager::getInstance()->getCsvData("Hint_English.csv");
    JavaHost::invoke("provideIncentive", "", secondThread());
    EXPECT_EQ(hints->getValue("3001", "isOpen"), "0");
    engine::MainThread::drain();
    EXPECT_EQ(hints->getValue("3001", "isOpen"), "1");
    // Opening the hint must also write the file to the save directory, not just change the table
    // in memory.
    EXPECT_TRUE(exists(saveDir.file("Hint_English.csv")));
}

TEST_P(NativeCallbacksNoSanitizer, ShowFrameLayerRunsItsHandlerOnTheMainThread) {
    int shown = 0;
    bool onMainThread = false;
    // The handler writes to this test's locals, so it may run only while they are in scope.
    NativeCallbacks::setShowFrameLayerHandler([&] {
        ++shown;
        onMainThread = engine::MainThread::isMainThread();
    });
    JavaHost::invoke("showFrameLayer", "", secondThread());
    EXPECT_EQ(shown, 0);
    engine::MainThread::drain();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(onMainThread);
}

// There is no drain here: the answer is the call's return value, so it cannot wait for the main
// thread's queue.
TEST_P(NativeCallbacksNoSanitizer, IsJapanAnswersFromTheDeviceLanguage) {
    EXPECT_FALSE(JavaHost::invoke("isJapan", "", secondThread()));
    engine::Application::getInstance()->setCurrentLanguage(engine::LanguageType::JAPANESE);
    EXPECT_TRUE(JavaHost::invoke("isJapan", "", secondThread()));
}

// The lambda gives the two runs readable name endings, HostThread for false and SecondThread for
// true.
INSTANTIATE_TEST_SUITE_P(FromJava, NativeCallbacksNoSanitizer, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("SecondThread") : std::string("HostThread");
                         });

}  // namespace

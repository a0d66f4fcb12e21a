#include "Platform/NativeCallbacks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

namespace {

using Lines = std::vector<std::string>;

class NativeCallbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThread::adoptCurrentThread();
        engine::MainThread::clear();
    }
    void TearDown() override {
        NativeCallbacks::setProvideIncentiveHandler(nullptr);
        NativeCallbacks::setShowFrameLayerHandler(nullptr);
        engine::MainThread::clear();
        engine::Application::getInstance()->setCurrentLanguage(engine::LanguageType::ENGLISH);
    }
};

TEST_F(NativeCallbacksTest, ExecuteCppNeverTakesTheTextAsAFormat) {
    engine::LogCapture log;
    NativeCallbacks::executeCpp("%s%n%d");
    EXPECT_EQ(log.lines(), Lines{"%s%n%d"});
}

TEST_F(NativeCallbacksTest, ShowAlertWaitsForTheMainThread) {
    auto* app = engine::Application::getInstance();
    size_t before = app->getAlerts().size();
    NativeCallbacks::showAlert("title");
    EXPECT_EQ(app->getAlerts().size(), before);
    engine::MainThread::drain();
    ASSERT_EQ(app->getAlerts().size(), before + 1);
    EXPECT_EQ(app->getAlerts().back().title, "title");
    EXPECT_EQ(app->getAlerts().back().message, "");
}

TEST_F(NativeCallbacksTest, SceneWorkWithoutAHandlerLogsWhatItCouldNotDo) {
    engine::LogCapture log;
    NativeCallbacks::provideIncentive();
    NativeCallbacks::showFrameLayer();
    EXPECT_TRUE(log.lines().empty());
    engine::MainThread::drain();
    EXPECT_EQ(log.lines(), (Lines{"NativeCallbacks: nothing handles provideIncentive yet, so it does nothing",
                                  "NativeCallbacks: nothing handles showFrameLayer yet, so it does nothing"}));
}

TEST_F(NativeCallbacksTest, SceneWorkRunsTheHandlerSetWhenItRuns) {
    Lines ran;
    NativeCallbacks::provideIncentive();
    NativeCallbacks::showFrameLayer();
    // Set after the post, as a class made later in start-up would.
    NativeCallbacks::setProvideIncentiveHandler([&] { ran.push_back("incentive"); });
    NativeCallbacks::setShowFrameLayerHandler([&] { ran.push_back("frame"); });
    EXPECT_TRUE(ran.empty());
    engine::MainThread::drain();
    EXPECT_EQ(ran, (Lines{"incentive", "frame"}));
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

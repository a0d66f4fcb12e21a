/*
 * Runs the process-wide Application through launch, background and foreground changes, language
 * choice and alerts, and checks what it forwards, keeps and logs. The fixture drops the singleton
 * around each test, so the first getInstance() in a test builds a new one. A delegate that writes
 * down its callbacks shows which calls got through and in what order, while a LogCapture shows why
 * others were refused.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "engine/Application.h"
#include "engine/Log.h"

using engine::Application;
using engine::LanguageType;

namespace {

// Each callback appends one word to the same vector, so a single comparison checks both which
// callbacks ran and their order.
class RecordingDelegate : public engine::ApplicationDelegate {
public:
    engine::ContextAttributes contextAttributes() override {
        calls.push_back("attributes");
        // Only depth and stencil are changed; red keeps its default, which the launch test expects
        // to be 8.
        engine::ContextAttributes a;
        a.depth = 16;
        a.stencil = 0;
        return a;
    }
    bool applicationDidFinishLaunching() override {
        calls.push_back("launch");
        return launchResult;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }

    std::vector<std::string> calls;
    bool launchResult = true;
};

class ApplicationTest : public ::testing::Test {
protected:
    // Launch state, a chosen language or recorded alerts left by an earlier test would otherwise
    // change the results here.
    void SetUp() override { Application::destroyInstance(); }
    void TearDown() override { Application::destroyInstance(); }
};

TEST_F(ApplicationTest, LaunchAsksForTheAttributesFirstKeepsThemAndRunsOnce) {
    RecordingDelegate delegate;
    Application* app = Application::getInstance();
    app->setDelegate(&delegate);
    EXPECT_TRUE(app->launch());
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"attributes", "launch"}));
    EXPECT_EQ(app->getContextAttributes().depth, 16);
    EXPECT_EQ(app->getContextAttributes().stencil, 0);
    EXPECT_EQ(app->getContextAttributes().red, 8);

    engine::LogCapture capture;
    // The delegate would still answer true, so this false comes from Application itself, and the
    // call count staying at 2 shows that the delegate was not asked again.
    EXPECT_FALSE(app->launch());
    EXPECT_EQ(delegate.calls.size(), 2u);
    EXPECT_TRUE(capture.contains("already launched"));
}

TEST_F(ApplicationTest, LaunchReportsTheDelegatesResultAndNeedsADelegate) {
    engine::LogCapture capture;
    EXPECT_FALSE(Application::getInstance()->launch());
    EXPECT_TRUE(capture.contains("without a delegate"));

    RecordingDelegate delegate;
    delegate.launchResult = false;
    Application::getInstance()->setDelegate(&delegate);
    EXPECT_FALSE(Application::getInstance()->launch());
}

TEST_F(ApplicationTest, BackgroundAndForegroundAlternateAndRepeatsAreNotForwarded) {
    RecordingDelegate delegate;
    Application* app = Application::getInstance();
    app->setDelegate(&delegate);
    engine::LogCapture capture;
    app->enterBackground();  // before launch
    EXPECT_TRUE(delegate.calls.empty());
    EXPECT_TRUE(capture.contains("not launched"));

    app->launch();
    // Drops "attributes" and "launch", so the final comparison holds background and foreground
    // changes only.
    delegate.calls.clear();
    // A launched app counts as in the foreground, so this call is already a repeat. Of the six
    // calls from here on, this one and the second enterBackground() are logged and dropped; the
    // other four reach the delegate.
    app->enterForeground();
    app->enterBackground();
    app->enterBackground();
    EXPECT_TRUE(app->isInBackground());
    app->enterForeground();
    app->enterBackground();
    app->enterForeground();
    EXPECT_FALSE(app->isInBackground());
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"background", "foreground", "background", "foreground"}));
    EXPECT_EQ(capture.count("already in the"), 2u);
}

TEST_F(ApplicationTest, LanguageCodes) {
    // Case and anything after the language part are ignored, but that part must match whole:
    // "JA-jp" is Japanese while "japanese" is OTHER. "C" counts as English, not as an unknown
    // language.
    struct Case {
        const char* code;
        LanguageType expected;
    } cases[] = {
        {"ja", LanguageType::JAPANESE},       {"ja_JP.UTF-8", LanguageType::JAPANESE},
        {"JA-jp", LanguageType::JAPANESE},    {"ko", LanguageType::KOREAN},
        {"ko_KR.UTF-8", LanguageType::KOREAN}, {"en", LanguageType::ENGLISH},
        {"en_GB", LanguageType::ENGLISH},     {"C", LanguageType::ENGLISH},
        {"C.UTF-8", LanguageType::ENGLISH},   {"", LanguageType::ENGLISH},
        {"zh_CN", LanguageType::CHINESE},     {"de_DE@euro", LanguageType::GERMAN},
        {"pt_BR", LanguageType::OTHER},       {"japanese", LanguageType::OTHER},
    };
    for (const Case& c : cases) EXPECT_EQ(Application::languageFromCode(c.code), c.expected) << c.code;
    // The game reads these numbers.
    EXPECT_EQ(static_cast<int>(LanguageType::JAPANESE), 9);
    EXPECT_EQ(static_cast<int>(LanguageType::KOREAN), 8);
}

TEST_F(ApplicationTest, LanguageComesFromEscapeLangThenLang) {
    {
        ScopedEnv escape("ESCAPE_LANG", "ja");
        ScopedEnv lang("LANG", "ko_KR.UTF-8");
        EXPECT_EQ(Application::getInstance()->getCurrentLanguage(), LanguageType::JAPANESE);
        // A new instance has to work out its language again, so the next answer cannot be one kept
        // from "ja".
        Application::destroyInstance();
        {
            ScopedEnv noEscape("ESCAPE_LANG", nullptr);
            EXPECT_EQ(Application::getInstance()->getCurrentLanguage(), LanguageType::KOREAN);
            Application::destroyInstance();
            ScopedEnv noLang("LANG", nullptr);
            EXPECT_EQ(Application::languageFromEnvironment(), LanguageType::ENGLISH);
        }
    }
    // An explicit choice takes precedence over whatever the environment of the test run says.
    Application::getInstance()->setCurrentLanguage(LanguageType::KOREAN);
    EXPECT_EQ(Application::getInstance()->getCurrentLanguage(), LanguageType::KOREAN);
}

TEST_F(ApplicationTest, AlertsAreRecordedAndLoggedAndKeepScreenOnIsKept) {
    Application* app = Application::getInstance();
    engine::LogCapture capture;
    // The per cent signs show that the text is never used as a format string: "%s" has no argument
    // here and must come through unchanged.
    app->showAlert("Error", "100% %s sure");
    // ASSERT ends the test here on a wrong count, since the next lines index the first alert.
    ASSERT_EQ(app->getAlerts().size(), 1u);
    EXPECT_EQ(app->getAlerts()[0].title, "Error");
    EXPECT_EQ(app->getAlerts()[0].message, "100% %s sure");
    EXPECT_TRUE(capture.contains("Error: 100% %s sure"));

    EXPECT_FALSE(app->isKeepScreenOn());
    app->setKeepScreenOn(true);
    EXPECT_TRUE(app->isKeepScreenOn());
}

}  // namespace

// NativeLauncher against the Java host in a real JVM (plain build only: a JVM
// and the address sanitizer do not mix).
#include "Platform/NativeLauncher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "JavaHost.h"
#include "engine/Application.h"
#include "engine/HostBridge.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

using Lines = std::vector<std::string>;

// The bridge's host class and the application's language are shared by the whole process. TearDown
// puts both back, so a test that changes them does not alter the next one.
class NativeLauncherNoSanitizer : public ::testing::Test {
protected:
    void SetUp() override {
        engine::HostBridge::setHostClass(JavaHost::HOST_CLASS);
        JavaHost::clearCalls();
        // Both answers start as false, so a true left by an earlier test cannot make a query pass.
        JavaHost::setAnswers(false, false);
        engine::Application::getInstance()->setCurrentLanguage(engine::LanguageType::ENGLISH);
    }
    void TearDown() override {
        engine::HostBridge::setHostClass(JavaHost::HOST_CLASS);
        engine::Application::getInstance()->setCurrentLanguage(engine::LanguageType::ENGLISH);
    }
};

// Each row pairs a launcher call with the exact line the host should record. Names and arguments
// may change on the way: push(10, "abc", 0) arrives as "push abc 8 1", and both the show and the
// hide call of a banner are expected to reach the host's hide method.
TEST_F(NativeLauncherNoSanitizer, EveryOperationReachesItsHostMethodWithItsArguments) {
    struct Row {
        const char* name;
        std::function<void()> call;
        std::string expected;
    };
    // The language stays Japanese for the rows after the one that calls this, so the English tweet
    // row has to come before the Japanese one.
    auto japanese = [] { engine::Application::getInstance()->setCurrentLanguage(engine::LanguageType::JAPANESE); };
    const Row rows[] = {
        {"jumpUrl", [] { NativeLauncher::jumpUrl(NativeLauncher::Url::MIVO); },
         std::string("jumpUrl ") + NativeLauncher::Url::MIVO},
        {"push", [] { NativeLauncher::push(10, "abc", 0); }, "push abc 8 1"},
        {"cancel", [] { NativeLauncher::cancel(); }, "deletePush 1"},
        {"showFooterBanner", [] { NativeLauncher::showFooterBanner(); }, "hideFooterBanner"},
        {"hideFooterBanner", [] { NativeLauncher::hideFooterBanner(); }, "hideFooterBanner"},
        {"showHeaderBanner", [] { NativeLauncher::showHeaderBanner(); }, "hideHeaderBanner"},
        {"hideHeaderBanner", [] { NativeLauncher::hideHeaderBanner(); }, "hideHeaderBanner"},
        {"showPanelView1", [] { NativeLauncher::showPanelView1(); }, "showPanelView1"},
        {"showPanelView2", [] { NativeLauncher::showPanelView2(); }, "showPanelView2"},
        {"showPanelView3", [] { NativeLauncher::showPanelView3(); }, "showPanelView3"},
        {"showPanelView4", [] { NativeLauncher::showPanelView4(); }, "showPanelView4"},
        {"showPanelView5", [] { NativeLauncher::showPanelView5(); }, "showPanelView5"},
        {"showPanelView6", [] { NativeLauncher::showPanelView6(); }, "showPanelView6"},
        {"hidePanelView1", [] { NativeLauncher::hidePanelView1(); }, "hidePanelView1"},
        {"hidePanelView2", [] { NativeLauncher::hidePanelView2(); }, "hidePanelView2"},
        {"hidePanelView3", [] { NativeLauncher::hidePanelView3(); }, "hidePanelView3"},
        {"hidePanelView4", [] { NativeLauncher::hidePanelView4(); }, "hidePanelView4"},
        {"hidePanelView5", [] { NativeLauncher::hidePanelView5(); }, "hidePanelView5"},
        {"hidePanelView6", [] { NativeLauncher::hidePanelView6(); }, "hidePanelView6"},
        {"createBanner", [] { NativeLauncher::createBanner(); }, "createBanner"},
        {"showIntersAd", [] { NativeLauncher::showIntersAd(100); }, "showIntersAd"},
        {"showAdfurikunPopup", [] { NativeLauncher::showAdfurikunPopup(); }, "showAdfurikunPopup"},
        {"openTweetDialog en", [] { NativeLauncher::openTweetDialog(); },
         std::string("openTweetDialog ") + NativeLauncher::EN_TWEET_MESSAGE},
        {"openTweetDialog ja", [&] { japanese(); NativeLauncher::openTweetDialog(); },
         std::string("openTweetDialog ") + NativeLauncher::TWEET_MESSAGE},
        {"setupMovie", [] { NativeLauncher::setupMovie(); }, "setupMovie"},
        {"showMovie", [] { NativeLauncher::showMovie(); }, "showMovie"},
        {"otherApp", [] { NativeLauncher::otherApp(); }, "otherApp"},
        {"showRewardedVideoAd", [] { NativeLauncher::showRewardedVideoAd(); }, "showRewardedVideoAd"},
        {"isLoadedRewardedVideoAd", [] { NativeLauncher::isLoadedRewardedVideoAd(); }, "isLoadedRewardedVideoAd"},
        {"isFinishRewardedVideoAd", [] { NativeLauncher::isFinishRewardedVideoAd(); }, "isFinishRewardedVideoAd"},
    };
    for (const Row& row : rows) {
        // Clearing before each row means the record must equal exactly one line, so a second,
        // unexpected call fails the row just as a missing one does.
        JavaHost::clearCalls();
        engine::LogCapture log;
        row.call();
        EXPECT_EQ(JavaHost::calls(), Lines{row.expected}) << row.name;
        // The bridge logs a missing class or method, so an empty log shows that the lookup worked.
        EXPECT_TRUE(log.lines().empty()) << row.name;
    }
}

// The two answers differ in each round and then swap, so a query wired to the wrong host method,
// or one with a fixed result, fails.
TEST_F(NativeLauncherNoSanitizer, QueriesReturnTheHostsAnswer) {
    JavaHost::setAnswers(true, false);
    EXPECT_TRUE(NativeLauncher::isLoadedRewardedVideoAd());
    EXPECT_FALSE(NativeLauncher::isFinishRewardedVideoAd());
    JavaHost::setAnswers(false, true);
    EXPECT_FALSE(NativeLauncher::isLoadedRewardedVideoAd());
    EXPECT_TRUE(NativeLauncher::isFinishRewardedVideoAd());
}

// These operations have no host method behind them here. Those with a result give a neutral one
// (false, a zero size, an empty array), and the host's record must stay empty.
TEST_F(NativeLauncherNoSanitizer, OperationsOfThisPlatformLeaveTheHostAlone) {
    NativeLauncher::setupNotification();
    NativeLauncher::showReviewAlart();
    NativeLauncher::hideNativeAdvance();
    EXPECT_FALSE(NativeLauncher::isPhoneX());
    EXPECT_EQ(NativeLauncher::getScreenSize(), engine::Size(0, 0));
    EXPECT_TRUE(NativeLauncher::getCGRectArray(1, 2, 3, 4).empty());
    EXPECT_TRUE(JavaHost::calls().empty());
}

TEST_F(NativeLauncherNoSanitizer, IntersAdIsCalledInItsShareOfCases) {
    // A fixed seed makes the 50 percent case give the same count on every run.
    engine::Random::seed(7);
    struct Case {
        int percent;
        int minCalls;
        int maxCalls;
    };
    const int tries = 200;
    // Percentages at or below 0 must give no calls, and those at or above 100 a call each time.
    // For 50 the count may be anything from 1 to 199: the test asks that both outcomes occur, not
    // that the share is exact.
    const Case cases[] = {{0, 0, 0}, {-5, 0, 0}, {100, tries, tries}, {250, tries, tries}, {50, 1, tries - 1}};
    for (const Case& c : cases) {
        JavaHost::clearCalls();
        for (int i = 0; i < tries; ++i) NativeLauncher::showIntersAd(c.percent);
        // Each advert shown adds one line to the record, so its length is the number of calls.
        int calls = static_cast<int>(JavaHost::calls().size());
        EXPECT_GE(calls, c.minCalls) << c.percent;
        EXPECT_LE(calls, c.maxCalls) << c.percent;
    }
}

TEST_F(NativeLauncherNoSanitizer, HostWithoutAMethodGivesNoCallAndFalse) {
    // This redirects the bridge alone. The JavaHost helpers go on using HOST_CLASS, whose record
    // also receives the calls made on the basic host, as the last check here shows.
    engine::HostBridge::setHostClass(JavaHost::BASIC_HOST_CLASS);
    // With both answers set to true, the false below can only come from the missing method, not
    // from the host's reply.
    JavaHost::setAnswers(true, true);
    engine::LogCapture log;
    NativeLauncher::push(10, "abc", 0);
    EXPECT_FALSE(NativeLauncher::isLoadedRewardedVideoAd());
    EXPECT_TRUE(JavaHost::calls().empty());
    // The log names the full descriptor, because a method is looked up by name and descriptor
    // together.
    EXPECT_EQ(log.lines(), (Lines{"HostBridge: the host has no method push(Ljava/lang/String;II)V",
                                  "HostBridge: the host has no method isLoadedRewardedVideoAd()Z"}));
    // The game goes on: the methods that host has still work.
    NativeLauncher::cancel();
    EXPECT_TRUE(NativeLauncher::isFinishRewardedVideoAd());
    EXPECT_EQ(JavaHost::calls(), (Lines{"deletePush 1", "isFinishRewardedVideoAd"}));
}

}  // namespace

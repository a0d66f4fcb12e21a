/*
 * Covers the launcher's calls to the host when no Java VM is set, and the constants it chooses
 * from or offers. Calls must return quietly, and queries answer false, zero or empty. The tweet
 * text follows the language held by the application singleton, which each test leaves at English.
 */
#include "Platform/NativeLauncher.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Application.h"
#include "engine/HostBridge.h"
#include "engine/Log.h"

namespace {

class NativeLauncherTest : public ::testing::Test {
protected:
    // Clears any VM set earlier in the same process, so that the calls take the path without a
    // host.
    void SetUp() override { engine::HostBridge::setJavaVM(nullptr); }
    // The language outlives the test in the singleton, so the last row of the tweet table would
    // otherwise leak into later tests.
    void TearDown() override {
        engine::Application::getInstance()->setCurrentLanguage(engine::LanguageType::ENGLISH);
    }
};

TEST_F(NativeLauncherTest, WithoutAHostEveryCallDoesNothingAndQueriesAnswerFalse) {
    // Set up ahead of the calls, so that a complaint logged by one of them about the missing host
    // fails the last check.
    engine::LogCapture log;
    NativeLauncher::jumpUrl(NativeLauncher::Url::MIVO);
    NativeLauncher::push(10, "abc", 0);
    NativeLauncher::cancel();
    NativeLauncher::showFooterBanner();
    NativeLauncher::hideFooterBanner();
    NativeLauncher::showHeaderBanner();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::showPanelView1();
    NativeLauncher::hidePanelView6();
    NativeLauncher::createBanner();
    NativeLauncher::showIntersAd(100);
    NativeLauncher::showAdfurikunPopup();
    NativeLauncher::openTweetDialog();
    NativeLauncher::setupMovie();
    NativeLauncher::showMovie();
    NativeLauncher::otherApp();
    NativeLauncher::showRewardedVideoAd();
    EXPECT_FALSE(NativeLauncher::isLoadedRewardedVideoAd());
    EXPECT_FALSE(NativeLauncher::isFinishRewardedVideoAd());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(NativeLauncherTest, OperationsOfThisPlatformAnswerEmpty) {
    EXPECT_FALSE(NativeLauncher::isPhoneX());
    EXPECT_EQ(NativeLauncher::getScreenSize(), engine::Size(0, 0));
    EXPECT_TRUE(NativeLauncher::getCGRectArray(10, 20, 300, 400).empty());
}

TEST_F(NativeLauncherTest, TweetIsJapaneseOnlyOnJapaneseDevices) {
    struct Case {
        engine::LanguageType language;
        const char* expected;
    };
    const Case cases[] = {{engine::LanguageType::JAPANESE, NativeLauncher::TWEET_MESSAGE},
                          {engine::LanguageType::ENGLISH, NativeLauncher::EN_TWEET_MESSAGE},
                          {engine::LanguageType::KOREAN, NativeLauncher::EN_TWEET_MESSAGE},
                          {engine::LanguageType::CHINESE, NativeLauncher::EN_TWEET_MESSAGE}};
    for (const Case& c : cases) {
        engine::Application::getInstance()->setCurrentLanguage(c.language);
        // Compares the characters, not the pointers, so it does not matter whether both sides name
        // the same array.
        EXPECT_STREQ(NativeLauncher::tweetMessage(), c.expected) << static_cast<int>(c.language);
    }
}

TEST_F(NativeLauncherTest, OtherGamesAreSeventeenDistinctPagesBesideThisGame) {
    // The set merges repeats: 17 therefore counts different addresses, and one listed twice would
    // not add to it.
    std::set<std::string> pages(std::begin(NativeLauncher::Url::OTHER_GAMES), std::end(NativeLauncher::Url::OTHER_GAMES));
    EXPECT_EQ(pages.size(), 17u);
    EXPECT_EQ(pages.count(NativeLauncher::Url::MIVO), 0u);
    EXPECT_EQ(pages.count(NativeLauncher::Url::ABOUT_AS), 0u);
}

}  // namespace

/*
 * Checks the ad manager against the adkit library by raising the kit's callbacks by hand and
 * watching the log, the frame loop and the music. The manager registers itself as the kit's
 * delegate on first use, so tests that raise callbacks call getInstance() first. Starting a video
 * stops the frame loop, and finishing or failing starts it again. Panel and interstitial calls are
 * expected to change nothing on screen and to log nothing.
 */
#include "Platform/AdManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "../Common/FrameTestFixture.h"
#include "engine/Audio.h"
#include "engine/HostBridge.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

namespace {

using Lines = std::vector<std::string>;
using adkit::RewardedVideo;

// Puts a panel on screen, which nothing in the game does.
class PanelAdManager : public AdManager {
public:
    void setPanel(int panel) { _currentPanel = panel; }
};

class AdManagerTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Without a Java VM there is no host to call. Adopting the current thread makes the test's
        // own thread the main thread, which the test with a second thread relies on.
        engine::HostBridge::setJavaVM(nullptr);
        engine::MainThread::adoptCurrentThread();
    }
    static const char* id() { return AdManager::MOVIE_ANDROID_APPID; }
};

TEST_F(AdManagerTest, TheFirstUseInitialisesTheKitOnceWithThisManagerAsDelegate) {
    AdManager* manager = AdManager::getInstance();
    // The second call must not initialise again: the list of initialisations below holds a single
    // entry.
    AdManager::getInstance();
    EXPECT_EQ(RewardedVideo::initializations(), Lines{"e7a03f9c15b28d64f0a9c3e2"});
    EXPECT_EQ(RewardedVideo::delegateFor(id()), manager);
    EXPECT_EQ(manager->getCurrentPanel(), -1);
    EXPECT_FALSE(manager->getFlg());
    // find_first_not_of() gives npos when no character falls outside the set, so these identifiers
    // carry no stray spaces, capitals or punctuation.
    for (const char* appId : {AdManager::MOVIE_ANDROID_APPID, AdManager::MOVIE_IOS_APPID,
                              AdManager::MOVIE_NATIVE_IOS_APPID})
        EXPECT_EQ(std::string(appId).find_first_not_of("0123456789abcdef"), std::string::npos) << appId;
    EXPECT_STREQ(AdManager::MOVIE_NATIVE_ANDROID_APPID, "");
}

TEST_F(AdManagerTest, EveryPanelCallLeavesNoPanelOnScreenAndShowsNothing) {
    // A separate instance rather than the shared manager, because only the subclass can put a
    // panel number in place.
    PanelAdManager* manager = engine::createAutoreleased<PanelAdManager>();
    const std::function<void()> calls[] = {
        [&] { manager->hideNativeMovie(); },  [&] { manager->showPanelView(); },
        [&] { manager->showNativeMovie(2); }, [&] { manager->hideAllPanelView(); }};
    for (int panel : {-1, 0, 1, 2, 3}) {
        for (const auto& call : calls) {
            // Each call leaves -1 behind, so the panel is set again before every one; otherwise
            // only the first call would meet a panel. The capture is also new each time, which
            // ties any logged line to a single call.
            manager->setPanel(panel);
            engine::LogCapture capture;
            call();
            EXPECT_EQ(manager->getCurrentPanel(), -1) << panel;
            EXPECT_TRUE(capture.lines().empty()) << panel;  // no host: nothing called, nothing said
        }
    }
}

TEST_F(AdManagerTest, AnInterstitialShowsNothingBlocksNothingAndPlaysNothing) {
    RecordingContent* content = runContent();
    // Counted before the calls, so that an added view or touch blocker would show as a difference.
    const size_t children = content->getChildrenCount();
    engine::LogCapture capture;
    AdManager::getInstance()->showIntersAd(100, true);
    AdManager::getInstance()->loadAdmobMovieRewardAd();
    EXPECT_EQ(content->getChildrenCount(), children);
    EXPECT_TRUE(engine::Audio::getInstance()->getPlayedEffects().empty());
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(AdManagerTest, EachCallbackWritesItsTwoLinesWithTheIdentifierAsText) {
    AdManager* manager = AdManager::getInstance();
    // Created before any capture starts, so that lines logged while it is being built cannot land
    // in a row.
    SoundManager::getInstance();
    const std::string odd = "id%s%n";  // must never be read as a format
    // raise tells whether the callback had its effect: the kit's raise functions return that
    // themselves, and the two native rows call the manager directly and return its loaded flag.
    struct Row {
        std::function<bool()> raise;
        Lines lines;
    };
    const Row rows[] = {
        {[&] { return RewardedVideo::raisePrepareSuccess(id()); },
         {"prepareSuccess e7a03f9c15b28d64f0a9c3e2", "e7a03f9c15b28d64f0a9c3e2 Reward 準備完了"}},
        {[&] { return RewardedVideo::raiseStartPlaying(id(), "hint"); },
         {"startPlaying e7a03f9c15b28d64f0a9c3e2 hint", "e7a03f9c15b28d64f0a9c3e2 Reward 再生開始(hint)"}},
        {[&] { return RewardedVideo::raiseFinishedPlaying(id()); },
         {"finishedPlaying e7a03f9c15b28d64f0a9c3e2", "Reward 再生完了"}},
        {[&] { return RewardedVideo::raiseFailedPlaying(id()); },
         {"failedPlaying e7a03f9c15b28d64f0a9c3e2", "Reward 再生失敗"}},
        {[&] { return RewardedVideo::raiseAdClose(id()); }, {"adClose e7a03f9c15b28d64f0a9c3e2", "Reward 動画を閉じた"}},
        {[&] { manager->onNativeMovieAdViewLoadFinish(odd); return manager->isNativeLoaded(); },
         {"loadSuccess id%s%n", "id%s%n 取得成功"}},
        {[&] { manager->onNativeMovieAdViewLoadError(odd); return !manager->isNativeLoaded(); },
         {"loadError id%s%n", "id%s%n 取得失敗"}},
    };
    // The order of the rows matters. The load error row proves something only because the success
    // row before it has set the loaded flag.
    for (const Row& row : rows) {
        engine::LogCapture capture;
        EXPECT_TRUE(row.raise());
        EXPECT_EQ(capture.lines(), row.lines);
    }
}

TEST_F(AdManagerTest, AVideoStopsTheFrameLoopUntilItEndsAndOnlyAFailureResumesTheMusic) {
    AdManager::getInstance();
    engine::Audio* audio = engine::Audio::getInstance();
    audio->playMusic("bgm_game.mp3");
    // The music is paused before the video starts, so the checks below can tell who resumes it:
    // finishing leaves it paused, failing plays it again.
    audio->pauseMusic();

    RewardedVideo::raiseStartPlaying(id(), "hint");
    EXPECT_TRUE(director()->isPaused());
    EXPECT_FALSE(director()->isAnimating());
    RewardedVideo::raiseFinishedPlaying(id());
    EXPECT_FALSE(director()->isPaused());
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_TRUE(audio->isMusicPaused());

    // The second round starts from a running loop and paused music, just as the first one did.
    RewardedVideo::raiseStartPlaying(id(), "hint");
    RewardedVideo::raiseFailedPlaying(id());
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_TRUE(audio->isMusicPlaying());
}

TEST_F(AdManagerTest, ACallbackFromTheKitsOwnThreadReachesTheEngineOnTheMainThread) {
    AdManager::getInstance();
    std::thread kit([] { RewardedVideo::raiseStartPlaying(id(), "hint"); });
    // After the join the callback has surely been raised, yet the loop still runs: the work is
    // only queued until the main thread takes its next step.
    kit.join();
    EXPECT_TRUE(director()->isAnimating());
    director()->step();  // the frame loop's drain runs it
    EXPECT_FALSE(director()->isAnimating());
    std::thread([] { RewardedVideo::raiseFinishedPlaying(id()); }).join();
    // The director is stopped here, so its step must drain the queue even then, or the finished
    // video could never restart the loop.
    director()->step();
    EXPECT_TRUE(director()->isAnimating());
}

}  // namespace

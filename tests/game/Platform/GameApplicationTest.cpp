/*
 * Launches the application without a Java VM and checks what it leaves behind: the search paths,
 * the screen settings, the managers, the view and the title scene, and then what going to the
 * background and coming back do to saved tables, music and play time. SetUp makes the fixture's
 * own GameApplication the delegate, so launch(), enterBackground() and enterForeground() on the
 * engine's Application reach it. Whatever has to differ from the defaults is set before launch().
 * The order inside the launch is read from the captured log and from whether the title scene could
 * be built.
 */
#include "Platform/GameApplication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "../Common/FrameTestFixture.h"
#include "Common/Condition.h"
#include "Conditions.h"
#include "Manager/DataManager.h"
#include "Scene/TitleScene.h"
#include "engine/Audio.h"
#include "engine/DrawingView.h"
#include "engine/HostBridge.h"
#include "engine/Log.h"
#include "engine/Physics.h"

namespace {

using Lines = std::vector<std::string>;

class GameApplicationTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        engine::HostBridge::setJavaVM(nullptr);
        // Starts from no paths, so the list after a launch can be compared as a whole with the
        // table.
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::Application::getInstance()->setDelegate(&app);
    }
    // ASSERT_TRUE returns from the enclosing function, which therefore has to be void.
    void launch() { ASSERT_TRUE(engine::Application::getInstance()->launch()); }
    // Index of the first line containing the fragment, or -1 when there is none; callers use it
    // both to compare positions and to prove that a line is absent.
    static long indexOf(const Lines& lines, const std::string& fragment) {
        auto it = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
        return it == lines.end() ? -1 : it - lines.begin();
    }
    bool saved(const std::string& name) const { return std::ifstream(writablePath() + name).good(); }
    static engine::Audio* audio() { return engine::Audio::getInstance(); }

    GameApplication app;
};

TEST_F(GameApplicationTest, LaunchLogsFinishThenEverySearchPathInOrderAndAddsThemAtTheEnd) {
    // Has to exist before the launch, or the lines logged during it would not be captured.
    engine::LogCapture capture;
    launch();
    const Lines lines = capture.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Finish");

    const Lines expected(Constants::SearchPath::LIST.begin(), Constants::SearchPath::LIST.end());
    ASSERT_EQ(expected.size(), 37u);
    const long first = indexOf(lines, "res/TitleScene") - 1;
    ASSERT_GE(first, 0);
    EXPECT_EQ(Lines(lines.begin() + first, lines.begin() + first + 37), expected);
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), expected);
    // One path stands twice in the table, and the comparisons above hold only if the launch keeps
    // the duplicate.
    EXPECT_EQ(std::count(expected.begin(), expected.end(), "res/ObjectLayers/Bathroom"), 2);

    // The sound manager comes before the paths, the first scene after them.
    EXPECT_LT(indexOf(lines, "'stageclear.mp3'"), first);
    // The title finds its scene file, so it was built once the paths were there.
    EXPECT_NE(dynamic_cast<TitleScene*>(SceneManager::getInstance()->getCurrentScene()), nullptr);
    // -1 means that the message was not logged.
    EXPECT_EQ(indexOf(lines, "TitleScene.csb could not be loaded"), -1);
}

TEST_F(GameApplicationTest, LaunchFillsTheViewTableBeforeTheFirstScene) {
    // Takes the title's entry out, so the title scene can only appear if the launch fills the
    // table again before it asks for the scene.
    SceneManager::setContentLayer(SceneManager::TITLE, nullptr);
    launch();
    EXPECT_NE(dynamic_cast<TitleScene*>(SceneManager::getInstance()->getCurrentScene()), nullptr);
}

TEST_F(GameApplicationTest, LaunchSetsUpTheScreenTheManagersAndRunsTheTitleScene) {
    // Turned on first, so that finding it off below is the work of the launch.
    engine::Application::getInstance()->setKeepScreenOn(true);
    launch();
    const engine::ContextAttributes& attributes = engine::Application::getInstance()->getContextAttributes();
    EXPECT_EQ((std::vector<int>{attributes.red, attributes.green, attributes.blue, attributes.alpha, attributes.depth,
                                attributes.stencil}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));
    EXPECT_EQ(director()->getDesignResolutionSize(), engine::Size(640, 1136));
    EXPECT_FALSE(engine::Application::getInstance()->isKeepScreenOn());
    // One sixtieth of a second as a float, that is 60 frames a second.
    EXPECT_EQ(director()->getAnimationInterval(), 0.016666668f);

    EXPECT_EQ(audio()->getPreloadedMusic(), (Lines{"stageclear.mp3", "bgm_game.mp3", "bgm_title.mp3"}));
    EXPECT_EQ(adkit::RewardedVideo::initializations(), Lines{AdManager::MOVIE_ANDROID_APPID});
    EXPECT_EQ(adkit::RewardedVideo::delegateFor(AdManager::MOVIE_ANDROID_APPID), AdManager::getInstance());

    ASSERT_NE(director()->getRunningScene(), nullptr);
    // The running scene is the physics scene; the title is a content layer, which SceneManager
    // hands out separately.
    EXPECT_NE(director()->getRunningScene()->getPhysicsWorld(), nullptr);
    EXPECT_EQ(director()->getRunningScene(), SceneManager::getInstance()->getPhysicsScene());
    EXPECT_NE(dynamic_cast<TitleScene*>(SceneManager::getInstance()->getCurrentScene()), nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);

    // Pictures of "FileName.csv" arrive in the background, beside those the title shows.
    const size_t shown = engine::TextureCache::getInstance()->getTextureCount();
    engine::TextureCache::getInstance()->waitForAsyncLoads();
    stepFor(1.0f / 60);
    EXPECT_EQ(static_cast<size_t>(TextureManager::getInstance()->getCount()),
              engine::TextureCache::getInstance()->getTextureCount() - shown);
}

TEST_F(GameApplicationTest, LaunchMakesAWindowViewOnlyWhenThePlatformGaveNone) {
    launch();
    auto* window = dynamic_cast<engine::WindowView*>(director()->getDrawingView());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getFrameRect(), engine::Rect(0, 0, 640, 1136));
    // The frame is as large as the design resolution, so it is shown unscaled.
    EXPECT_EQ(window->getFrameZoomFactor(), 1.0f);
    EXPECT_FALSE(window->getTitle().empty());
    EXPECT_FALSE(window->isOpen()) << "the desktop loop opens it; a headless launch needs no display";
}

TEST_F(GameApplicationTest, LaunchKeepsTheViewThePlatformGave) {
    // Differs from the launch's own window in title and size, and the check compares pointers, so
    // a replacement of any kind would be noticed.
    engine::WindowView* given = engine::WindowView::createWithRect("host", engine::Rect(0, 0, 320, 568));
    director()->setDrawingView(given);
    launch();
    EXPECT_EQ(director()->getDrawingView(), given);
}

TEST_F(GameApplicationTest, BackgroundSavesTheTablesStopsTheLoopAndPausesTheMusicAndForegroundResumesOnlyThePlayScreen) {
    launch();
    ProgressManager::getInstance();  // the screens have read the tables by now
    // Changes the condition only in memory, so the table has something to write when the
    // application goes to the background.
    ProgressManager::getInstance()->getCondition(2001)->complate();  // progress to keep, in memory only
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_TITLE, SoundManager::BGM_TITLE_VOLUME);
    engine::Application::getInstance()->enterBackground();
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_TRUE(audio()->isMusicPaused());
    EXPECT_TRUE(saved("Condition.csv"));

    // The loop starts again on every screen, but the music only on the play screen, which the
    // second round below shows.
    engine::Application::getInstance()->enterForeground();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_TRUE(audio()->isMusicPaused());  // the title's music stays paused

    director()->replaceScene(buildContent(SceneManager::GAME));
    engine::Application::getInstance()->enterBackground();
    EXPECT_TRUE(audio()->isMusicPaused());
    engine::Application::getInstance()->enterForeground();
    EXPECT_TRUE(audio()->isMusicPlaying());
}

TEST_F(GameApplicationTest, BackgroundSavesThePlayTimeOnlyOnThePlayScreen) {
    launch();
    // A known value to start from: after 3 s on the title it must still be 7.
    DataManager::getInstance()->saveTime(7);
    stepFor(3.0f);
    engine::Application::getInstance()->enterBackground();
    EXPECT_EQ(DataManager::getInstance()->getTime(), 7);  // the title keeps no play time
    engine::Application::getInstance()->enterForeground();

    director()->replaceScene(SceneManager::getInstance()->scene(SceneManager::GAME));
    stepFor(3.0f);
    engine::Application::getInstance()->enterBackground();
    // 3 s on the play screen are added to the saved 7; asking for 9 leaves a second of slack.
    EXPECT_GE(DataManager::getInstance()->getTime(), 7 + 2);
}

TEST_F(GameApplicationTest, BackgroundAfterTheClearStillSavesEveryTableLoaded) {
    launch();
    ProgressManager::getInstance()->complateCondition(CLEARED);
    // Removes any copy already written, so the file found below can only come from going to the
    // background.
    std::remove((writablePath() + "Condition.csv").c_str());
    engine::LogCapture capture;
    engine::Application::getInstance()->enterBackground();
    EXPECT_TRUE(saved("Condition.csv"));
    EXPECT_FALSE(saved("Hint_English.csv"));  // no hint is chosen for a notification
}

// Away from the play screen nothing sets the settings again: going to the background
// writes what a failed write left unsaved.
TEST_F(GameApplicationTest, BackgroundOnTheTitleWritesTheSettingsAFailedWriteLeftUnsaved) {
    launch();
    // The injector holds this variable by reference, so setting it to 0 later lets writes through
    // without installing another injector.
    int fault = ENOSPC;
    engine::FileUtils::getInstance()->setFaultInjector(
        [&](engine::FileUtils::Operation op, const std::string&) { return op == engine::FileUtils::Operation::WRITE ? fault : 0; });
    // The write fails, so 30 stays in memory and does not reach the file.
    DataManager::getInstance()->saveBgmVolume(30);
    fault = 0;
    engine::Application::getInstance()->enterBackground();
    // Drops the values in memory; the next getInstance() has to read the file, which proves that
    // 30 was written.
    engine::Settings::destroyInstance();
    EXPECT_EQ(engine::Settings::getInstance()->getIntegerForKey("bgm"), 30);
}

}  // namespace

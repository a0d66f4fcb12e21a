/*
 * Drives the engine's audio singleton and checks its bookkeeping: the current track, its position,
 * the volumes and the records of played effects. The fixture fills a temporary resource folder
 * with files that hold plain text, so what counts is whether a name is found, not what is in the
 * file. Sound time moves when a test calls update() or steps the Director, which makes the end of
 * a track exact and free of real waiting. Log captures show which requests were reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "TempDir.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

using engine::Audio;

namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both singletons are dropped first, so search paths, volumes and records left by an
        // earlier test cannot leak into this one.
        engine::FileUtils::destroyInstance();
        Audio::destroyInstance();
        engine::FileUtils::getInstance()->setResourceRoot(dir.path());
        engine::FileUtils::getInstance()->addSearchPath("res/Sound");
        // The folder has to exist before the loop below: an ofstream creates a file but not its
        // directories, and would fail silently here.
        std::filesystem::create_directories(dir.file("res/Sound"));
        for (const char* name : {"bgm_title.mp3", "bgm_game.mp3", "stageclear.mp3", "yes.mp3", "bell.m4a"})
            std::ofstream(dir.file(std::string("res/Sound/") + name)) << "sound";
        // Borrowed from the singleton: the pointer is dead once destroyInstance() has run, so no
        // test may destroy the instance and go on using it.
        audio = Audio::getInstance();
    }
    void TearDown() override {
        Audio::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    // As a member it outlives TearDown(), so the files are still there while the singletons are
    // being destroyed.
    TempDir dir;
    Audio* audio = nullptr;
};

TEST_F(AudioTest, PausedMusicDoesNotCountAsPlayingAndALaterPlayStartsTheTrack) {
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->playMusic("bgm_title.mp3");
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_TRUE(audio->isMusicLooping());
    EXPECT_EQ(audio->getMusicName(), "bgm_title.mp3");

    audio->update(3.0f);
    audio->pauseMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_TRUE(audio->isMusicPaused());
    EXPECT_EQ(audio->getMusicName(), "bgm_title.mp3");
    audio->resumeMusic();
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_EQ(audio->getMusicPosition(), 3.0f);

    // Starting another track while one is paused must clear the pause and begin at 0, not carry
    // over the 3 seconds of the old track.
    audio->pauseMusic();
    audio->playMusic("bgm_game.mp3");
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_FALSE(audio->isMusicPaused());
    EXPECT_EQ(audio->getMusicName(), "bgm_game.mp3");
    EXPECT_EQ(audio->getMusicPosition(), 0.0f);

    audio->stopMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_FALSE(audio->isMusicPaused());
    EXPECT_EQ(audio->getMusicName(), "");
    audio->resumeMusic();  // nothing paused: nothing starts
    EXPECT_FALSE(audio->isMusicPlaying());
}

// A name without a file is still treated as playing, so game logic that waits on a sound behaves
// the same; the gap shows up in the log.
TEST_F(AudioTest, SoundsWithoutAFilePlayByNameAndAreNotedOnceEach) {
    engine::LogCapture capture;
    audio->playMusic("bgm_none.mp3", false);
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_EQ(audio->getMusicName(), "bgm_none.mp3");
    EXPECT_FALSE(audio->isMusicLooping());
    audio->playMusic("bgm_none.mp3");
    EXPECT_NE(audio->playEffect("none.mp3"), 0u);
    EXPECT_NE(audio->playEffect("none.mp3"), 0u);
    ASSERT_EQ(audio->getPlayedEffects().size(), 2u);
    EXPECT_EQ(audio->getPlayedEffects()[0].name, "none.mp3");
    audio->preloadMusic("missing.mp3");
    EXPECT_EQ(audio->getPreloadedMusic(), (std::vector<std::string>{"missing.mp3"}));
    // Both missing sounds were asked for twice but logged once. The quotes in the search text
    // matter: a bare none.mp3 would also match inside bgm_none.mp3.
    EXPECT_EQ(capture.count("'bgm_none.mp3'"), 1u);
    EXPECT_EQ(capture.count("'none.mp3'"), 1u);
    EXPECT_EQ(capture.count("'missing.mp3'"), 1u);

    // A file that is there plays without a word.
    capture.clear();
    audio->playEffect("yes.mp3");
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(AudioTest, AnEmptyNamePlaysNothingAndIsLogged) {
    audio->playMusic("bgm_title.mp3");
    engine::LogCapture capture;
    // An empty name is not ignored: it also ends the track that was playing.
    audio->playMusic("");
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_EQ(audio->playEffect(""), 0u);
    EXPECT_TRUE(audio->getPlayedEffects().empty());
    audio->preloadMusic("");
    EXPECT_TRUE(audio->getPreloadedMusic().empty());
    // One line each from playMusic, playEffect and preloadMusic.
    EXPECT_EQ(capture.count("without a name"), 3u);
}

TEST_F(AudioTest, PreloadKeepsTheFirstOrder) {
    // bgm_game.mp3 comes second and fourth; the repeat is dropped and the name keeps its second
    // place.
    for (const char* name : {"stageclear.mp3", "bgm_game.mp3", "bgm_title.mp3", "bgm_game.mp3"}) audio->preloadMusic(name);
    EXPECT_EQ(audio->getPreloadedMusic(),
              (std::vector<std::string>{"stageclear.mp3", "bgm_game.mp3", "bgm_title.mp3"}));
    EXPECT_FALSE(audio->isMusicPlaying());
}

TEST_F(AudioTest, VolumesAreHeldBetweenZeroAndOneAndOutliveTheTrack) {
    // NAN has its own case because its comparisons are all false, so a plain clamp can let it
    // through; here it must become 0.
    struct Case {
        float set, expected;
    } cases[] = {{0.25f, 0.25f}, {-0.01f, 0.0f}, {1.5f, 1.0f}, {0.0f, 0.0f}, {NAN, 0.0f}, {1.0f, 1.0f}};
    for (const Case& c : cases) {
        audio->setMusicVolume(c.set);
        audio->setEffectsVolume(c.set);
        EXPECT_EQ(audio->getMusicVolume(), c.expected) << c.set;
        EXPECT_EQ(audio->getEffectsVolume(), c.expected) << c.set;
    }
    // The volume belongs to the player, not to the track, so two track changes leave it at 0.25.
    audio->setMusicVolume(0.25f);
    audio->playMusic("bgm_title.mp3");
    audio->playMusic("bgm_game.mp3");
    EXPECT_EQ(audio->getMusicVolume(), 0.25f);
}

TEST_F(AudioTest, EffectsAreRecordedWithTheirParametersAndTheVolumeIsGlobal) {
    audio->setEffectsVolume(0.4f);
    unsigned once = audio->playEffect("yes.mp3");
    unsigned looped = audio->playEffect("bell.m4a", true, 1.5f, -0.5f, 0.8f);
    EXPECT_NE(once, 0u);
    EXPECT_NE(looped, once);
    // Changed after both effects started, to show that a record keeps the volume of the moment it
    // was played: 0.4 below, while the global value reads 0.1.
    audio->setEffectsVolume(0.1f);

    const auto& played = audio->getPlayedEffects();
    // Stops the test here on a wrong count, since the lines below index both records.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].name, "yes.mp3");
    EXPECT_FALSE(played[0].loop);
    EXPECT_EQ(played[0].pitch, 1.0f);
    EXPECT_EQ(played[0].pan, 0.0f);
    EXPECT_EQ(played[0].gain, 1.0f);
    EXPECT_EQ(played[0].volume, 0.4f);
    EXPECT_EQ(played[1].name, "bell.m4a");
    EXPECT_TRUE(played[1].loop);
    EXPECT_EQ(played[1].pitch, 1.5f);
    EXPECT_EQ(played[1].pan, -0.5f);
    EXPECT_EQ(played[1].gain, 0.8f);
    EXPECT_EQ(audio->getEffectsVolume(), 0.1f);

    audio->stopEffect(once);
    EXPECT_FALSE(audio->isEffectPlaying(once));
    EXPECT_TRUE(audio->isEffectPlaying(looped));
    audio->stopAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(looped));
}

TEST_F(AudioTest, UpdateEndsSoundsPlayedOnceAndLoopsTheOthers) {
    // The 3 seconds are used up as 2 before the pause and 1 after it; the 10 in between must not
    // count. On reaching its end, a track played once also gives up its name.
    audio->setSoundLength("stageclear.mp3", 3.0f);
    audio->playMusic("stageclear.mp3", false);
    audio->update(2.0f);
    audio->pauseMusic();
    audio->update(10.0f);  // paused music does not advance
    audio->resumeMusic();
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->update(1.0f);
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_EQ(audio->getMusicName(), "");

    audio->setSoundLength("bgm_title.mp3", 2.0f);
    audio->playMusic("bgm_title.mp3");
    // 5 seconds into a looping 2-second track is two full rounds and 1 second of the third, hence
    // position 1.
    audio->update(5.0f);
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_EQ(audio->getMusicPosition(), 1.0f);
    audio->playMusic("stageclear.mp3", false);
    audio->finishMusic();
    EXPECT_FALSE(audio->isMusicPlaying());

    unsigned once = audio->playEffect("yes.mp3");
    unsigned looped = audio->playEffect("bell.m4a", true);
    // Half the default length leaves the single effect playing; the full length added next brings
    // it to 1.5 times and ends it, while the looped one goes on.
    audio->update(Audio::DEFAULT_EFFECT_SECONDS * 0.5f);
    EXPECT_TRUE(audio->isEffectPlaying(once));
    audio->update(Audio::DEFAULT_EFFECT_SECONDS);
    EXPECT_FALSE(audio->isEffectPlaying(once));
    EXPECT_TRUE(audio->isEffectPlaying(looped));
}

TEST_F(AudioTest, DirectorStepsPlayATrackToItsEndButNotWhilePaused) {
    // The fixture does not touch the Director, so this test resets it before and after, keeping
    // its pause state and clock apart from other tests.
    engine::Director::reset();
    engine::Director* director = engine::Director::getInstance();
    audio->setSoundLength("stageclear.mp3", 0.5f);
    audio->playMusic("stageclear.mp3", false);
    director->pause();
    // 60 steps are a full second, twice the track's length, so a track that advanced during the
    // pause would have ended.
    for (int i = 0; i < 60; ++i) director->step();
    EXPECT_TRUE(audio->isMusicPlaying());
    director->resume();
    // At 60 steps a second the half-second track ends around step 30. Checking at 28 and at 32
    // leaves room for rounding in the summed step times.
    for (int i = 0; i < 28; ++i) director->step();
    EXPECT_TRUE(audio->isMusicPlaying());
    for (int i = 0; i < 4; ++i) director->step();
    EXPECT_FALSE(audio->isMusicPlaying());
    engine::Director::reset();
}

TEST_F(AudioTest, FinishedEffectRecordsAreBounded) {
    // Goes 50 over the limit, so that once update() has ended these effects there are more
    // finished records than may be kept.
    for (size_t i = 0; i < Audio::MAX_EFFECT_RECORDS + 50; ++i) audio->playEffect("yes.mp3");
    unsigned looped = audio->playEffect("bell.m4a", true);
    audio->update(5.0f);
    audio->playEffect("yes.mp3");
    const auto& played = audio->getPlayedEffects();
    // Only finished records count towards the limit. The looped effect and the newest one are
    // still playing and are kept on top of it, even though the looped one is older than the last
    // call.
    EXPECT_EQ(std::count_if(played.begin(), played.end(), [](const Audio::Effect& e) { return !e.playing; }),
              static_cast<long>(Audio::MAX_EFFECT_RECORDS));
    EXPECT_TRUE(audio->isEffectPlaying(looped));
    EXPECT_EQ(audio->getPlayedEffects().back().name, "yes.mp3");
}

}  // namespace

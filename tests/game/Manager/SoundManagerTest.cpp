/*
 * Drives SoundManager through play, pause, fade-out, track change and effects, then reads the
 * outcome back from engine::Audio and the captured log. The fixture starts a scene and saves fixed
 * volume settings, so an expected volume is a factor times a setting. Timed work belongs to the
 * current scene: stepFor moves it on, and replacing the scene ends it. A fade-out logs the volume
 * at each step, which lets the tests count its steps as well as see where it ends.
 */
#include "Manager/SoundManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <type_traits>

#include "../Common/FrameTestFixture.h"
#include "engine/Audio.h"
#include "engine/Log.h"

namespace {

using Sounds = SoundManager::fileName;

class SoundManagerTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Gives the director a current scene, without which fade-outs and delayed effects are not
        // scheduled.
        content = runContent();
        // The settings are percentages: music plays at its factor times 0.5, effects at theirs
        // times 0.8.
        DataManager::getInstance()->saveBgmVolume(50);
        DataManager::getInstance()->saveSeVolume(80);
    }
    static SoundManager* sound() { return SoundManager::getInstance(); }
    static engine::Audio* audio() { return engine::Audio::getInstance(); }
    // The fade-out's "%f" lines among the captured ones.
    static std::vector<float> volumesLogged(const engine::LogCapture& capture) {
        std::vector<float> volumes;
        for (const std::string& line : capture.lines()) {
            char* end = nullptr;
            const float v = std::strtof(line.c_str(), &end);
            // A line counts only if strtof consumed something and reached the end, so "0.225000"
            // is taken while an empty line or a worded message is not.
            if (end != line.c_str() && *end == '\0') volumes.push_back(v);
        }
        return volumes;
    }
    RecordingContent* content = nullptr;
};

TEST_F(SoundManagerTest, MusicStartsAtItsFactorOfTheSettingAndOnlyWhenNothingPlays) {
    sound()->play(Sounds::BGM_TITLE, SoundManager::BGM_TITLE_VOLUME);
    EXPECT_TRUE(audio()->isMusicPlaying());
    EXPECT_EQ(audio()->getMusicName(), "bgm_title.mp3");
    EXPECT_TRUE(audio()->isMusicLooping());
    // Factor 0.5 times the setting 0.5.
    EXPECT_FLOAT_EQ(audio()->getMusicVolume(), 0.25f);

    // With the title still playing the new track is not started, but its factor 0.4 is stored as
    // the default all the same.
    sound()->play(Sounds::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    EXPECT_EQ(sound()->getDefaultBgmVolume(), 0.4f);
    EXPECT_EQ(audio()->getMusicName(), "bgm_title.mp3");
    EXPECT_FLOAT_EQ(audio()->getMusicVolume(), 0.25f);

    audio()->stopMusic();
    sound()->play(Sounds::BGM_STAGE_CLEAR, SoundManager::BGM_CLEAR_VOLUME);
    EXPECT_EQ(audio()->getMusicName(), "stageclear.mp3");
    EXPECT_FALSE(audio()->isMusicLooping());
    EXPECT_FLOAT_EQ(audio()->getMusicVolume(), 0.5f);

    audio()->stopMusic();
    // A setting of zero does not keep the track from starting; it plays at volume 0.
    DataManager::getInstance()->saveBgmVolume(0);
    sound()->play(Sounds::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    EXPECT_TRUE(audio()->isMusicPlaying());
    EXPECT_EQ(audio()->getMusicVolume(), 0.0f);
}

TEST_F(SoundManagerTest, TheFirstUsePreloadsTheClearGameAndTitleMusic) {
    // Fetching the instance is enough to preload; the expected list also fixes the order.
    sound();
    EXPECT_EQ(audio()->getPreloadedMusic(),
              (std::vector<std::string>{"stageclear.mp3", "bgm_game.mp3", "bgm_title.mp3"}));
    EXPECT_FALSE(audio()->isMusicPlaying());
}

TEST_F(SoundManagerTest, PausedMusicIsNotPlayingSoAPlayStartsTheNewTrack) {
    sound()->play(Sounds::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    sound()->pauseMusic();
    EXPECT_TRUE(audio()->isMusicPaused());
    sound()->resumptionMusci();
    EXPECT_TRUE(audio()->isMusicPlaying());
    // Pausing leaves the paused track loaded but not playing, so the play below is not turned away
    // as it would be during playback.
    sound()->pauseMusic();
    sound()->play(Sounds::BGM_TITLE, SoundManager::BGM_TITLE_VOLUME);
    EXPECT_EQ(audio()->getMusicName(), "bgm_title.mp3");
}

TEST_F(SoundManagerTest, EffectsPlayOnceAtTheirFactorOfTheSettingAndDelayedOnesDieWithTheScene) {
    // The factor goes into the shared effects volume, 0.5 * 0.8 = 0.4, while the gain of the
    // effect itself stays at 1.
    sound()->soundEffect(Sounds::YES_BTN, 0.5f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.4f);
    ASSERT_EQ(audio()->getPlayedEffects().size(), 1u);
    const engine::Audio::Effect& effect = audio()->getPlayedEffects()[0];
    EXPECT_EQ(effect.name, "yes.mp3");
    EXPECT_FALSE(effect.loop);
    EXPECT_EQ(effect.pitch, 1.0f);
    EXPECT_EQ(effect.pan, 0.0f);
    EXPECT_EQ(effect.gain, 1.0f);

    sound()->soundEffect(Sounds::NO_BTN, 1.0f, 0.5f);
    // Just short of the 0.5 s delay; the next step goes past it to 0.55 s.
    stepFor(0.45f);
    EXPECT_EQ(audio()->getPlayedEffects().size(), 1u);
    stepFor(0.1f);
    ASSERT_EQ(audio()->getPlayedEffects().size(), 2u);
    EXPECT_EQ(audio()->getPlayedEffects()[1].name, "no.mp3");
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.8f);

    sound()->soundEffect(Sounds::BELL, 1.0f, 0.5f);
    // The scene goes before the delay is over and takes the pending bell with it, so the count
    // stays at two.
    director()->replaceScene(buildContent(SceneManager::CLEAR));
    stepFor(1.0f);
    EXPECT_EQ(audio()->getPlayedEffects().size(), 2u);
}

// Steps come a tenth of the time apart, the first at the start, so the tenth falls at nine tenths.
// For 2 s that is 0, 0.2 and so on up to 1.8 s, where the music stops.
TEST_F(SoundManagerTest, AFadeOutStepsTenTimesAndStopsAtNineTenthsOfItsTime) {
    const struct {
        float seconds;
    } cases[] = {{2.0f}, {5.0f}, {1.0f}};
    for (const auto& c : cases) {
        // play does nothing while music is playing, so each round has to begin in silence.
        audio()->stopMusic();
        sound()->play(Sounds::BGM_TITLE, SoundManager::BGM_TITLE_VOLUME);
        engine::LogCapture capture;
        sound()->stopMusic(c.seconds);
        // Lands 0.05 s before the last step: nine volumes are logged and the track still plays.
        stepFor(0.9f * c.seconds - 0.05f);
        EXPECT_TRUE(audio()->isMusicPlaying()) << c.seconds;
        EXPECT_EQ(volumesLogged(capture).size(), 9u) << c.seconds;
        stepFor(0.1f);
        EXPECT_FALSE(audio()->isMusicPlaying()) << c.seconds;
        const std::vector<float> volumes = volumesLogged(capture);
        ASSERT_EQ(volumes.size(), 10u) << c.seconds;
        // Each step takes a tenth of the starting volume: 0.25 - 0.025 = 0.225.
        EXPECT_NEAR(volumes[0], 0.225f, 1e-6f);
        EXPECT_NEAR(volumes[9], 0.0f, 1e-6f);
        // Another full duration adds no line, so the schedule ends after its tenth step.
        stepFor(c.seconds);
        EXPECT_EQ(volumesLogged(capture).size(), 10u);
    }
}

TEST_F(SoundManagerTest, OverlappingFadeOutsNeverTakeTheVolumeBelowSilence) {
    sound()->play(Sounds::BGM_TITLE, SoundManager::BGM_TITLE_VOLUME);
    engine::LogCapture capture;
    sound()->stopMusic(1.0f);
    stepFor(0.3f);
    // Two more fades start while the first is still running. All three run to their end, which
    // gives 3 * 10 logged volumes, and those past silence are held at 0.
    sound()->stopMusic(1.0f);
    sound()->stopMusic(1.0f);
    stepFor(2.0f);
    const std::vector<float> volumes = volumesLogged(capture);
    ASSERT_EQ(volumes.size(), 30u);
    for (float v : volumes) EXPECT_GE(v, 0.0f);
    EXPECT_EQ(volumes.back(), 0.0f);
    EXPECT_EQ(audio()->getMusicVolume(), 0.0f);

    // The next track sets the volume again.
    sound()->play(Sounds::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    EXPECT_FLOAT_EQ(audio()->getMusicVolume(), 0.2f);
}

TEST_F(SoundManagerTest, AFadeOutDiesWithItsSceneAndLeavesTheMusicAtTheVolumeReached) {
    sound()->play(Sounds::BGM_TITLE, SoundManager::BGM_TITLE_VOLUME);
    sound()->stopMusic(1.0f);
    stepFor(0.35f);  // four steps down
    director()->replaceScene(buildContent(SceneManager::CLEAR));
    stepFor(1.0f);
    EXPECT_TRUE(audio()->isMusicPlaying());
    // Four steps of 0.025 off 0.25 leave 0.15, and nothing puts the volume back.
    EXPECT_NEAR(audio()->getMusicVolume(), 0.15f, 1e-6f);
}

TEST_F(SoundManagerTest, ChangingTheMusicStopsTheOldTrackAtNineTenthsAndStartsTheNewAtOneSecond) {
    sound()->play(Sounds::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    sound()->changeBackGroundMusic(Sounds::BGM_MINI_GAME_1, SoundManager::BGM_MINI_GAME_VOLUME);
    // The new default is stored at the call, a second before the new track starts.
    EXPECT_EQ(sound()->getDefaultBgmVolume(), SoundManager::BGM_MINI_GAME_VOLUME);
    stepFor(0.85f);
    EXPECT_EQ(audio()->getMusicName(), "bgm_game.mp3");
    stepFor(0.1f);
    EXPECT_FALSE(audio()->isMusicPlaying());
    stepFor(0.1f);
    EXPECT_EQ(audio()->getMusicName(), "bgm_game1.mp3");
    EXPECT_TRUE(audio()->isMusicLooping());
    EXPECT_FLOAT_EQ(audio()->getMusicVolume(), 0.15f);
}

// A change soon after another (leaving a mini-game the moment it opened): the
// first track must not start in the gap and keep the second from playing.
TEST_F(SoundManagerTest, TheLaterOfTwoChangesIsTheMusicThatPlays) {
    // The gap of 0.95 s falls between the stop of the old track at 0.9 s and the start of the
    // first change at 1 s, when nothing is playing.
    for (float gap : {0.0f, 0.05f, 0.1f, 0.5f, 0.95f}) {
        // The round before leaves the game music on, which would make the play below do nothing.
        audio()->stopMusic();
        sound()->play(Sounds::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
        sound()->changeBackGroundMusic(Sounds::BGM_MINI_GAME_1, SoundManager::BGM_MINI_GAME_VOLUME);
        stepFor(gap);
        sound()->changeBackGroundMusic(Sounds::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
        stepFor(3.0f);
        EXPECT_TRUE(audio()->isMusicPlaying()) << gap;
        EXPECT_EQ(audio()->getMusicName(), "bgm_game.mp3") << gap;
        EXPECT_FLOAT_EQ(audio()->getMusicVolume(), 0.2f) << gap;
    }
}

TEST_F(SoundManagerTest, WithoutACurrentSceneAFadeOutStopsAtOnceAndADelayedEffectIsDropped) {
    // Leaves the director without a current scene, so there is nothing to schedule timed work on.
    director()->replaceScene(SceneManager::getInstance()->scene(99));
    stepFor(0.1f);
    sound()->play(Sounds::BGM_TITLE, SoundManager::BGM_TITLE_VOLUME);
    engine::LogCapture capture;
    sound()->stopMusic(2.0f);
    EXPECT_FALSE(audio()->isMusicPlaying());
    sound()->soundEffect(Sounds::BELL, 1.0f, 0.1f);
    stepFor(0.5f);
    EXPECT_TRUE(audio()->getPlayedEffects().empty());
    // One line comes from the fade-out and one from the delayed effect.
    EXPECT_EQ(capture.count("no current scene"), 2u);
}

TEST_F(SoundManagerTest, TheFirstElevenNamesAreArraysAndSomeNamesShareAFile) {
    // decltype tells a character array from a pointer, a difference that sizeof and template
    // deduction would also see.
    EXPECT_TRUE(std::is_array<decltype(Sounds::BGM_GAME)>::value);
    EXPECT_TRUE(std::is_array<decltype(Sounds::ROULETTE)>::value);
    EXPECT_FALSE(std::is_array<decltype(Sounds::DRUM_ROLL_START)>::value);
    // Compares the characters, not the addresses: two names may hold the same file name in
    // separate storage.
    EXPECT_STREQ(Sounds::STAGE_CLEAR, Sounds::BGM_STAGE_CLEAR);
    EXPECT_STREQ(Sounds::BGM_GAME2, Sounds::BGM_GINGER);
    EXPECT_STREQ(Sounds::DOG, Sounds::DOG_2);
    EXPECT_STREQ(Sounds::POURING_WATER, Sounds::WASHING_SPACE);
    EXPECT_STREQ(Sounds::DOOR_OPEN_OLD, "door_open_old.mp3");
    EXPECT_STRNE(Sounds::LOW_C, Sounds::HIGH_C);
}

}  // namespace

#pragma once
// The simple audio engine, headless: it keeps what would be heard (the music
// track, whether it plays or is paused, the volumes, the effects started) so
// that tests and the play driver can ask. Sounds are played by name: the resource
// pack carries no sound files, so a name that no search path holds still plays
// (one log line the first time a name is missing). An empty name plays nothing.
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Audio {
public:
    static Audio* getInstance();
    // Drops the instance and everything it plays (tests).
    static void destroyInstance();

    // Tracks have no real length headless: each lasts this long unless set otherwise.
    static constexpr float DEFAULT_TRACK_SECONDS = 120.0f;
    static constexpr float DEFAULT_EFFECT_SECONDS = 1.0f;
    static constexpr size_t MAX_EFFECT_RECORDS = 1000;

    // Music. A play replaces whatever track was loaded, paused or not, and starts it
    // from the beginning.
    void preloadMusic(const std::string& name);
    void playMusic(const std::string& name, bool loop = true);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    // Playing means started and neither paused nor stopped.
    bool isMusicPlaying() const { return _musicState == MusicState::PLAYING; }
    bool isMusicPaused() const { return _musicState == MusicState::PAUSED; }
    // The loaded track (playing or paused); empty when stopped.
    const std::string& getMusicName() const { return _musicName; }
    bool isMusicLooping() const { return _musicLoop; }
    // Clamped to 0..1.
    void setMusicVolume(float volume);
    float getMusicVolume() const { return _musicVolume; }
    // Seconds into the current track.
    float getMusicPosition() const { return _musicPosition; }
    // A track that plays once ends now, as if it had played to its end; a looping one starts over.
    void finishMusic();
    // Preloaded tracks, in the order first asked for.
    const std::vector<std::string>& getPreloadedMusic() const { return _preloaded; }

    // Effects. Returns the id of the playing effect, 0 for an empty name.
    unsigned int playEffect(const std::string& name, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f);
    void stopEffect(unsigned int id);
    void stopAllEffects();
    bool isEffectPlaying(unsigned int id) const;
    // Global: applies to effects already playing too. Clamped to 0..1.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return _effectsVolume; }

    // Effects started since the instance was made (or the record cleared), oldest first;
    // only the latest MAX_EFFECT_RECORDS that have finished are kept.
    struct Effect {
        unsigned int id = 0;
        std::string name;
        bool loop = false;
        float pitch = 1.0f, pan = 0.0f, gain = 1.0f;
        // The global effects volume when it was started.
        float volume = 1.0f;
        bool playing = true;
        float position = 0.0f;
    };
    const std::vector<Effect>& getPlayedEffects() const { return _effects; }
    void clearPlayedEffects() { _effects.clear(); }

    // The nominal length of a sound file, for tracks and effects a test wants to end at a
    // given moment; others last DEFAULT_TRACK_SECONDS (music) or DEFAULT_EFFECT_SECONDS.
    void setSoundLength(const std::string& name, float seconds);

    // Advances playing sounds by dt seconds: a track played once stops at its end, a
    // looping one starts over; effects played once stop at their end. Paused music
    // does not advance. The director may call it from its step.
    void update(float dt);

private:
    Audio() = default;
    // False (logged) for an empty name; notes once per name that no file holds it.
    bool playable(const char* what, const std::string& name);
    float lengthOf(const std::string& name, float fallback) const;

    enum class MusicState { STOPPED, PLAYING, PAUSED };
    MusicState _musicState = MusicState::STOPPED;
    std::string _musicName;
    bool _musicLoop = true;
    float _musicVolume = 1.0f;
    float _musicPosition = 0.0f;
    std::vector<std::string> _preloaded;

    float _effectsVolume = 1.0f;
    unsigned int _nextEffectId = 1;
    std::vector<Effect> _effects;
    std::map<std::string, float> _lengths;
    std::set<std::string> _playedByName;
};

}  // namespace engine

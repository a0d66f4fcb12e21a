/*
 * Keeps track of which music and effects are playing, by name, position and state. The play calls
 * create the state, and update(dt) moves positions on and ends or wraps whatever has reached its
 * length. Lengths come from setSoundLength or from a default. Time passes here just through
 * update, so without those calls nothing finishes by itself.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

Audio* s_instance = nullptr;

// NaN keeps the old value; everything else is held to 0..1.
bool clampVolume(float volume, float& out) {
    if (std::isnan(volume)) return false;
    out = std::min(1.0f, std::max(0.0f, volume));
    return true;
}

}  // namespace

Audio* Audio::getInstance() {
    if (!s_instance) s_instance = new Audio();
    return s_instance;
}

void Audio::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

bool Audio::playable(const char* what, const std::string& name) {
    if (name.empty()) {
        log("Audio: %s without a name; nothing played", what);
        return false;
    }
    // A missing file is not an error: the name still plays. The insert succeeds once per name, so
    // the message is logged once and not at each play.
    if (!FileUtils::getInstance()->isFileExist(name) && _playedByName.insert(name).second)
        log("Audio: no file for %s '%s'; played by name", what, name.c_str());
    return true;
}

float Audio::lengthOf(const std::string& name, float fallback) const {
    auto it = _lengths.find(name);
    return it == _lengths.end() ? fallback : it->second;
}

// A negative length or NaN becomes 0, and such a sound ends at the next update, or stays at
// position 0 if it loops.
void Audio::setSoundLength(const std::string& name, float seconds) { _lengths[name] = std::max(0.0f, seconds); }

void Audio::preloadMusic(const std::string& name) {
    if (!playable("music", name)) return;
    if (std::find(_preloaded.begin(), _preloaded.end(), name) == _preloaded.end()) _preloaded.push_back(name);
}

void Audio::playMusic(const std::string& name, bool loop) {
    // Stops the old track before the new name is checked, so an empty name leaves silence. Playing
    // the current track again restarts it from 0.
    stopMusic();
    if (!playable("music", name)) return;
    _musicName = name;
    _musicLoop = loop;
    _musicState = MusicState::PLAYING;
}

void Audio::pauseMusic() {
    if (_musicState == MusicState::PLAYING) _musicState = MusicState::PAUSED;
}

void Audio::resumeMusic() {
    if (_musicState == MusicState::PAUSED) _musicState = MusicState::PLAYING;
}

void Audio::stopMusic() {
    _musicState = MusicState::STOPPED;
    _musicName.clear();
    _musicPosition = 0.0f;
}

void Audio::setMusicVolume(float volume) {
    if (!clampVolume(volume, _musicVolume)) log("Audio: music volume is not a number; kept %f", _musicVolume);
}

void Audio::finishMusic() {
    // Paused or stopped music is left as it is.
    if (_musicState != MusicState::PLAYING) return;
    if (_musicLoop)
        _musicPosition = 0.0f;
    else
        stopMusic();
}

// Returns the id for stopEffect and isEffectPlaying, or 0 if the name is empty. The effects volume
// is copied into the record, so a later setEffectsVolume applies to new effects and not to this
// one.
unsigned int Audio::playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) {
    if (!playable("effect", name)) return 0;
    Effect effect;
    effect.id = _nextEffectId++;
    effect.name = name;
    effect.loop = loop;
    effect.pitch = pitch;
    effect.pan = pan;
    effect.gain = gain;
    effect.volume = _effectsVolume;
    _effects.push_back(effect);
    // Old finished records go first, so a long session does not grow without end.
    size_t finished = static_cast<size_t>(
        std::count_if(_effects.begin(), _effects.end(), [](const Effect& e) { return !e.playing; }));
    // Erases from the front, oldest first, until MAX_EFFECT_RECORDS finished records remain;
    // playing ones are stepped over. erase returns the next element, so the iterator advances by
    // hand just in the other branch.
    for (auto it = _effects.begin(); finished > MAX_EFFECT_RECORDS && it != _effects.end();) {
        if (!it->playing) {
            it = _effects.erase(it);
            --finished;
        } else {
            ++it;
        }
    }
    return effect.id;
}

// The record stays in the list, marked as not playing, until playEffect prunes it.
void Audio::stopEffect(unsigned int id) {
    for (Effect& e : _effects)
        if (e.id == id) e.playing = false;
}

void Audio::stopAllEffects() {
    for (Effect& e : _effects) e.playing = false;
}

bool Audio::isEffectPlaying(unsigned int id) const {
    for (const Effect& e : _effects)
        if (e.id == id) return e.playing;
    // An id whose record was pruned or that was not given out counts as not playing.
    return false;
}

void Audio::setEffectsVolume(float volume) {
    if (!clampVolume(volume, _effectsVolume)) log("Audio: effects volume is not a number; kept %f", _effectsVolume);
}

void Audio::update(float dt) {
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!(dt > 0.0f)) return;
    if (_musicState == MusicState::PLAYING) {
        float length = lengthOf(_musicName, DEFAULT_TRACK_SECONDS);
        _musicPosition += dt;
        // A loop keeps its overshoot: at length 10, position 9.8 plus 0.5 wraps to 0.3. A zero
        // length is set to 0 by hand, since fmod by zero gives NaN.
        if (_musicPosition >= length) {
            if (!_musicLoop)
                stopMusic();
            else
                _musicPosition = length > 0.0f ? std::fmod(_musicPosition, length) : 0.0f;
        }
    }
    for (Effect& e : _effects) {
        if (!e.playing) continue;
        float length = lengthOf(e.name, DEFAULT_EFFECT_SECONDS);
        e.position += dt;
        if (e.position < length) continue;
        if (e.loop)
            e.position = length > 0.0f ? std::fmod(e.position, length) : 0.0f;
        else
            e.playing = false;
    }
}

}  // namespace engine

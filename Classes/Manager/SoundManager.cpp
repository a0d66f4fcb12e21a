/*
 * Plays one background track at a time, and sound effects, at the caller's factor times the
 * percentage held by DataManager. Fades, track changes and delayed effects are steps run on the
 * current scene, so they depend on one being there. changeBackGroundMusic starts a fade and calls
 * play one second later; play leaves a running track alone, so the old one has to be stopped by
 * then.
 */
#include "Manager/SoundManager.h"

#include <algorithm>
#include <functional>

#include "Common/RunAfter.h"
#include "Common/SharedInstance.h"
#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"
#include "engine/Audio.h"
#include "engine/Log.h"

namespace {

// Runs `step` on the current scene after `delay`; false (logged) without one.
bool runOnCurrentScene(float delay, const std::function<void()>& step, const char* caller) {
    engine::Node* scene = SceneManager::getInstance()->getCurrentScene();
    if (!scene) {
        engine::log("SoundManager::%s: no current scene to wait on", caller);
        return false;
    }
    RunAfter::on(scene, delay, step);
    return true;
}

}  // namespace

SoundManager* SoundManager::getInstance() { return SharedInstance<SoundManager>::get(); }

void SoundManager::destroyInstanceForTests() { SharedInstance<SoundManager>::drop(); }

SoundManager* SoundManager::create() { return engine::createAutoreleased<SoundManager>(); }

bool SoundManager::init() {
    if (!engine::Node::init()) return false;
    engine::Audio* audio = engine::Audio::getInstance();
    for (const char* track : {fileName::BGM_STAGE_CLEAR, fileName::BGM_GAME, fileName::BGM_TITLE})
        audio->preloadMusic(track);
    return true;
}

void SoundManager::play(const std::string& name, float factor) {
    _defaultBgmVolume = factor;
    engine::Audio* audio = engine::Audio::getInstance();
    // A call during playback changes only the remembered factor, neither the track nor its volume.
    if (audio->isMusicPlaying()) return;
    // Set anew before each start, since a fade leaves the volume lowered. A factor of 0.5 with a
    // setting of 80 gives 0.4.
    audio->setMusicVolume(factor * static_cast<float>(DataManager::getInstance()->getBgmVolume()) / 100.0f);
    audio->preloadMusic(name);
    audio->playMusic(name, name != fileName::BGM_STAGE_CLEAR);
}

void SoundManager::changeBackGroundMusic(const std::string& name, float factor) {
    stopMusic();
    _defaultBgmVolume = factor;
    // A later change wins: the track of an earlier one still waiting would start in
    // the silence before the later one and keep it from playing.
    const unsigned change = ++_musicChange;
    runOnCurrentScene(1.0f, [name, factor, change] {
        SoundManager* sound = SoundManager::getInstance();
        // With changes 4 and 5 both waiting, the step of 4 finds the counter at 5 and does
        // nothing.
        if (change == sound->_musicChange) sound->play(name, factor);
    }, "changeBackGroundMusic");
}

void SoundManager::stopMusic() { stopMusic(1.0f); }

void SoundManager::stopMusic(float seconds) {
    engine::Audio* audio = engine::Audio::getInstance();
    // A tenth of the volume at the moment of the call: from 0.8, each step takes off 0.08. The
    // first step runs with no delay and the others follow at seconds * 0.1 apart.
    const float step = audio->getMusicVolume() * 0.1f;
    if (!SceneManager::getInstance()->getCurrentScene()) {
        engine::log("SoundManager::stopMusic: no current scene to fade on; stopping at once");
        audio->stopMusic();
        return;
    }
    for (int i = 0; i < FADE_STEPS; ++i) {
        const bool last = i == FADE_STEPS - 1;
        runOnCurrentScene(seconds * 0.1f * static_cast<float>(i), [step, last] {
            engine::Audio* audio = engine::Audio::getInstance();
            // Overlapping fades would step below silence.
            const float volume = std::clamp(audio->getMusicVolume() - step, 0.0f, 1.0f);
            audio->setMusicVolume(volume);
            engine::log("%f", volume);
            if (last) audio->stopMusic();
        }, "stopMusic");
    }
}

void SoundManager::pauseMusic() { engine::Audio::getInstance()->pauseMusic(); }

void SoundManager::resumptionMusci() { engine::Audio::getInstance()->resumeMusic(); }

void SoundManager::soundEffect(const std::string& name, float factor) {
    engine::Audio* audio = engine::Audio::getInstance();
    audio->setEffectsVolume(static_cast<float>(DataManager::getInstance()->getSeVolume()) * factor / 100.0f);
    audio->playEffect(name, false, 1.0f, 0.0f, 1.0f);
}

void SoundManager::soundEffect(const std::string& name, float factor, float delay) {
    // Goes through the immediate overload once the delay is over, so the volume setting of that
    // moment applies. The name is copied into the step because the caller's string may be gone by
    // then.
    runOnCurrentScene(delay, [name, factor] { SoundManager::getInstance()->soundEffect(name, factor); },
                      "soundEffect");
}

#pragma once
// The phone's games on a running play screen: the host pushed over the room, the
// held input blocker, the effects played and the host's place on the stack.
#include <gtest/gtest.h>

#include <string>

#include "../Room/RoomTestFixture.h"
#include "Phone/GameLayer.h"
#include "engine/Audio.h"
#include "engine/Random.h"

class MiniGameTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        engine::Random::seed(17);
        scene = runGameScene();
        stepFor(0.1f);
    }

    template <class Host>
    Host* push(Host* host) {
        scene->addObjectLayer(host);
        return host;
    }
    bool onStack(const ObjectLayer* view) const {
        for (ObjectLayer* layer : scene->getObjectLayers())
            if (layer == view) return true;
        return false;
    }
    static bool inputHeld() { return GameManager::getInstance()->getInteractionBlocker() != nullptr; }
    static size_t effects(const std::string& name) {
        size_t n = 0;
        for (const auto& effect : engine::Audio::getInstance()->getPlayedEffects()) n += effect.name == name;
        return n;
    }
    static std::string music() {
        engine::Audio* audio = engine::Audio::getInstance();
        return audio->isMusicPlaying() ? audio->getMusicName() : "none";
    }
    static bool isComplete(int condition) {
        return ProgressManager::getInstance()->getCondition(condition)->isComplate();
    }
    // One frame of 1/60 s.
    static void frame() { director()->step(engine::Director::DEFAULT_STEP); }

    GameScene* scene = nullptr;
};

#pragma once
// The play screen's overlays on the resource pack: a running scene of type 1 whose
// content layer records the touches it is handed, taps through the real dispatch
// at a node's centre, and the overlays of a kind on the content layer.
#include <string>
#include <vector>

#include "../Common/FrameTestFixture.h"
#include "Manager/MemoManager.h"
#include "Touching.h"
#include "engine/Audio.h"

class OverlayTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        MemoManager::destroyInstanceForTests();
        content = runContent(SceneManager::GAME);
    }
    void TearDown() override {
        FrameTest::TearDown();
        MemoManager::destroyInstanceForTests();
    }

    // Children of the content layer of type T, in child order.
    template <class T>
    std::vector<T*> overlays() const {
        std::vector<T*> found;
        for (engine::Node* child : content->getChildren()) {
            if (auto* overlay = dynamic_cast<T*>(child)) found.push_back(overlay);
        }
        return found;
    }

    // The effects started since the last call, by name.
    static std::vector<std::string> effectsPlayed() {
        std::vector<std::string> names;
        for (const engine::Audio::Effect& effect : engine::Audio::getInstance()->getPlayedEffects())
            names.push_back(effect.name);
        engine::Audio::getInstance()->clearPlayedEffects();
        return names;
    }

    static bool inputBlocked() { return GameManager::getInstance()->getInteractionBlocker() != nullptr; }

    RecordingContent* content = nullptr;
};

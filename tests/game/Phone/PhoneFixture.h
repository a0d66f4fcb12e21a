#pragma once
// The phone's views on a running play screen: the phone pushed over the room, a
// finger in screen points (the views sit 200 points above the bottom), a clock
// that steps finely for the timelines measured in hundredths of a second.
#include <gtest/gtest.h>

#include <string>

#include "../Room/CloseUpFixture.h"
#include "Phone/PassCodeDisplay.h"
#include "Phone/SmartPhoneLayer.h"
#include "Phone/StoreInput.h"
#include "engine/Text.h"
#include "engine/EventDispatcher.h"

class PhoneViewTest : public CloseUpTest {
protected:
    static constexpr int LOCK_SOLVED = 2007;
    static constexpr int INSTALLED = 2008;
    static constexpr int ACCEPTED = 2009;

    void TearDown() override {
        StoreInput::currentPassword = StoreInput::DEFAULT_PASSWORDS;
        CloseUpTest::TearDown();
    }

    SmartPhoneLayer* pushPhone() { return phone = push(SmartPhoneLayer::create()); }

    // A view point as the play screen hands it over, and back.
    static engine::Vec2 onScreen(const engine::Vec2& inView) { return inView + engine::Vec2(0, 200); }

    static void press(const engine::Vec2& screen) { engine::TouchInjector::began(screen); }
    static void moveTo(const engine::Vec2& screen) { engine::TouchInjector::moved(screen); }
    static void release(const engine::Vec2& screen) { engine::TouchInjector::ended(screen); }

    // Steps of a millisecond, for timelines finer than a frame.
    static void stepFinely(float seconds) {
        const long steps = std::lround(seconds * 1000.0f);
        for (long i = 0; i < steps; ++i) engine::Director::getInstance()->step(0.001f);
    }

    static std::string shown(const engine::Text* label) { return label ? label->getString() : "<no label>"; }
    bool ignoringInput() const { return GameManager::getInstance()->getInteractionBlocker() != nullptr; }

    SmartPhoneLayer* phone = nullptr;
};

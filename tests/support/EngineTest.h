#pragma once
// Base fixture for engine-driven tests: a clean director before and after each
// test, and the two ways tests move time and touch the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/MainThread.h"
#include "engine/Types.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { resetEngine(); }
    void TearDown() override { resetEngine(); }

    static engine::Director* director() { return engine::Director::getInstance(); }

    // Whole steps of 1/60 s, as many as the seconds hold (rounded).
    static void stepFor(float seconds) {
        const long steps = std::lround(seconds * 60.0f);
        for (long i = 0; i < steps; ++i) engine::Director::getInstance()->step(engine::Director::DEFAULT_STEP);
    }
    static void tap(const engine::Vec2& at) { engine::TouchInjector::tap(at); }

private:
    static void resetEngine() {
        engine::Director::reset();
        engine::MainThread::clear();
    }
};

#pragma once
// Base fixture for engine-driven tests: every engine service torn down before
// and after each test, a fresh temporary writable directory, and the two ways
// tests move time and touch the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "TempDir.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/MainThread.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Texture.h"
#include "engine/Types.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngine();
        engine::FileUtils::getInstance()->setWritablePath(_writable.path());
    }
    void TearDown() override { resetEngine(); }

    static engine::Director* director() { return engine::Director::getInstance(); }
    // A new empty scene, running at once.
    static engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        return scene;
    }
    // Ends with '/'; removed with everything in it after the test.
    std::string writablePath() const { return _writable.path(); }

    // Whole steps of 1/60 s, as many as the seconds hold (rounded).
    static void stepFor(float seconds) {
        const long steps = std::lround(seconds * 60.0f);
        for (long i = 0; i < steps; ++i) engine::Director::getInstance()->step(engine::Director::DEFAULT_STEP);
    }
    static void tap(const engine::Vec2& at) { engine::TouchInjector::tap(at); }

private:
    // The scene graph first: what dies with it may still use the services below.
    static void resetEngine() {
        engine::Director::reset();
        engine::MainThread::clear();
        engine::TextureCache::destroyInstance();
        engine::Audio::destroyInstance();
        engine::Settings::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::Application::destroyInstance();
    }

    TempDir _writable;
};

// With a running empty scene in `scene`.
class RunningSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    engine::Scene* scene = nullptr;
};

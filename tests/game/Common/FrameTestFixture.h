#pragma once
// A running engine on the resource pack with no manager left over from an earlier
// test, and a content layer of our own that records the touches it is handed,
// for the types whose real content layers are not in the game yet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Scene.h"
#include "Constants/Constants.h"
#include "EngineTest.h"
#include "Manager/Animator.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Manager/TextureManager.h"
#include "Platform/AdManager.h"
#include "Platform/ViewTable.h"
#include "adkit/RewardedVideo.h"
#include "engine/Application.h"
#include "engine/EventDispatcher.h"
#include "engine/Layer.h"
#include "engine/FileUtils.h"

// Records "began x,y", "moved x,y", "ended x,y", "cancelled x,y".
class RecordingContent : public Vantor::Scene {
public:
    static Vantor::Scene* make() { return engine::createAutoreleased<RecordingContent>(); }

    void touch(const engine::Vec2& p) override { record("began", p); }
    void touchMoved(const engine::Vec2& p) override { record("moved", p); }
    void touchEnded(const engine::Vec2& p) override { record("ended", p); }
    void touchCancelled(const engine::Vec2& p) override { record("cancelled", p); }

    std::vector<std::string> touches;

private:
    void record(const char* what, const engine::Vec2& p) {
        touches.push_back(std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                          std::to_string(static_cast<int>(p.y)));
    }
};

// A window-sized node beneath the overlays under test: counts the touches that reach
// it (it claims each one without swallowing).
class TouchProbe : public engine::Layer {
public:
    static TouchProbe* create() { return engine::createAutoreleased<TouchProbe>(); }
    bool init() override {
        if (!engine::Layer::init()) return false;
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { return ++began, true; };
        listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { ++ended; };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        return true;
    }
    int began = 0;
    int ended = 0;
};

class FrameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dropManagers();
        ViewTable::fill();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoot(ESCAPE_RESOURCE_ROOT);
        for (const char* path : Constants::SearchPath::LIST) files->addSearchPath(path);
        setLanguage(engine::LanguageType::ENGLISH);
    }

    void TearDown() override {
        EngineTest::TearDown();
        dropManagers();
        setLanguage(engine::LanguageType::ENGLISH);
    }

    static void dropManagers() {
        SceneManager::destroyInstanceForTests();
        GameManager::destroyInstanceForTests();
        GameManager::isTouch = false;
        MemoManager::destroyInstanceForTests();
        SoundManager::destroyInstanceForTests();
        AdManager::destroyInstanceForTests();
        TextureManager::destroyInstanceForTests();
        ProgressManager::destroyInstanceForTests();
        ItemManager::destroyInstanceForTests();
        DataManager::destroyInstanceForTests();
        CsvManager::destroyInstanceForTests();
        adkit::RewardedVideo::reset();
        engine::AutoreleasePool::getInstance()->drain();
    }

    // Direct children of `parent` that are a T.
    template <class T>
    static size_t childrenOfType(const engine::Node* parent) {
        size_t n = 0;
        for (engine::Node* child : parent->getChildren())
            if (dynamic_cast<T*>(child)) ++n;
        return n;
    }

    static void setLanguage(engine::LanguageType language) {
        engine::Application::getInstance()->setCurrentLanguage(language);
    }

    // Builds a scene of `type` with a recording content layer and runs it at once.
    static RecordingContent* runContent(int type = SceneManager::GAME) {
        SceneManager::setContentLayerForTests(type, &RecordingContent::make);
        director()->runWithScene(SceneManager::getInstance()->scene(type));
        return dynamic_cast<RecordingContent*>(SceneManager::getInstance()->getCurrentScene());
    }
    // A scene of `type` with a recording content layer, not started.
    static engine::Scene* buildContent(int type) {
        SceneManager::setContentLayerForTests(type, &RecordingContent::make);
        return SceneManager::getInstance()->scene(type);
    }
};

// A running content layer with a touch probe beneath whatever a test lays over it.
class ProbedContentTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        content = runContent();
        probe = TouchProbe::create();
        content->addChild(probe);
    }
    RecordingContent* content = nullptr;
    TouchProbe* probe = nullptr;
};

// A title scene of our own that counts how often it is built, so a second switch
// to the title shows.
class CountedTitleTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        titlesBuilt = 0;
        SceneManager::setContentLayerForTests(SceneManager::TITLE, &makeTitle);
    }
    static Vantor::Scene* makeTitle() {
        ++titlesBuilt;
        return RecordingContent::make();
    }
    inline static int titlesBuilt = 0;
};

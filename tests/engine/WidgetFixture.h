#pragma once
// A running scene with the picture and scene-file fixtures of tests/data/scenes
// on the search paths, for tests of widgets, sprites and scene files.
#include <string>

#include "EngineTest.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/Texture.h"

class WidgetFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        resetFiles();
        engine::FileUtils::getInstance()->setResourceRoot(std::string(ESCAPE_TEST_DATA) + "/scenes");
        engine::FileUtils::getInstance()->setSearchPaths({"pictures", "."});
        scene = engine::Scene::create();
        director()->runWithScene(scene);
    }
    void TearDown() override {
        EngineTest::TearDown();
        resetFiles();
    }

    // Adds a node to the running scene and returns it.
    template <class T>
    T* put(T* node, int z = 0) {
        scene->addChild(node, z);
        return node;
    }

    engine::Scene* scene = nullptr;

private:
    static void resetFiles() {
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
};

#pragma once
// A running scene with the fixtures of tests/data on the search paths (pictures
// and scene files of tests/data/scenes, particle definitions), for tests of
// widgets, sprites and scene files.
#include <string>

#include "EngineTest.h"
#include "engine/FileUtils.h"

class WidgetFixture : public RunningSceneTest {
protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(ESCAPE_TEST_DATA);
        engine::FileUtils::getInstance()->setSearchPaths({"scenes/pictures", "scenes", "particles"});
    }

    // Adds a node to the running scene and returns it.
    template <class T>
    T* put(T* node, int z = 0) {
        scene->addChild(node, z);
        return node;
    }
};

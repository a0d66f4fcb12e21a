#include "Scene/CutScene.h"

#include <gtest/gtest.h>

#include "RemoconFixture.h"
#include "engine/Log.h"

namespace {

// A cut-scene with the door's scene file that leaves when told, counting its end.
class TestScene : public CutScene {
public:
    using CutScene::init;
    bool init(const char* file) { return initCutScene(file); }
    // Each end adds whether the block was still held as it ran.
    void leaveAfter(float delay, std::vector<bool>* ends) {
        leave(delay, [ends] { ends->push_back(GameManager::getInstance()->getInteractionBlocker() != nullptr); });
    }
};

class CutSceneTest : public RemoconTest {
protected:
    TestScene* start(const char* file) {
        TestScene* scene = engine::createAutoreleased<TestScene>(file);
        if (scene) game->getLayer()->addChild(scene);
        return scene;
    }
    std::vector<bool> ends;
};

// The block holds from the start; the file fades in over 1 s; leaving waits its
// delay, fades the file out over 1 s, runs the end with the block still held, then
// lifts the block and goes.
TEST_F(CutSceneTest, TheBlockHoldsFromStartToEndAndTheFileFadesInAndOutOverOneSecondEach) {
    ASSERT_NE(play({1001}), nullptr);
    TestScene* scene = start("DoorAction.csb");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(held());
    EXPECT_EQ(scene->getRoot()->getOpacity(), 0);
    stepFor(1.0f);
    EXPECT_EQ(scene->getRoot()->getOpacity(), 255);

    scene->leaveAfter(2.0f, &ends);
    stepFor(1.95f);
    EXPECT_EQ(scene->getRoot()->getOpacity(), 255);
    stepFor(0.55f);
    EXPECT_GT(scene->getRoot()->getOpacity(), 0);
    EXPECT_LT(scene->getRoot()->getOpacity(), 255);
    EXPECT_TRUE(ends.empty());
    stepFor(0.55f);
    EXPECT_EQ(cutScene<TestScene>(), nullptr);
    EXPECT_FALSE(held());
    EXPECT_EQ(ends, std::vector<bool>{true});
}

TEST_F(CutSceneTest, WithoutItsSceneFileTheSceneStillRunsItsTimeAndLiftsTheBlock) {
    ASSERT_NE(play({1001}), nullptr);
    engine::LogCapture log;
    TestScene* scene = start("Absent.csb");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(log.contains("TestScene: Absent.csb could not be loaded"));
    ASSERT_NE(scene->getRoot(), nullptr);
    EXPECT_TRUE(held());
    scene->leaveAfter(0.0f, &ends);
    stepFor(0.95f);
    EXPECT_TRUE(held());
    stepFor(0.1f);
    EXPECT_EQ(cutScene<TestScene>(), nullptr);
    EXPECT_FALSE(held());
    EXPECT_EQ(ends, std::vector<bool>{true});
}

}  // namespace

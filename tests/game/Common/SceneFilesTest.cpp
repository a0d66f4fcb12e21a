#include "Common/SceneFiles.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineTest.h"
#include "Scene/DoorAction.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace {

class SceneFilesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::ofstream(writablePath() + "Whole.csb") << R"({"type": "Node", "name": "root", "children": [
            {"type": "Widget", "name": "front"}]})";
        std::ofstream(writablePath() + "Broken.csb") << "{ not a scene";
        engine::FileUtils::getInstance()->setSearchPaths({writablePath()});
    }
};

// A file that is missing and one that does not parse are told the same way, once,
// by the node that asked (under its own type), after the engine's own line; the
// caller gets nothing in the file's place.
TEST_F(SceneFilesTest, AFileThatCannotBeLoadedIsToldOnceInTheOnePhrasingByWhoeverAsked) {
    engine::Node* owner = engine::Node::create();
    for (const std::string file : {"Absent.csb", "Broken.csb"}) {
        SCOPED_TRACE(file);
        engine::LogCapture log;
        EXPECT_EQ(SceneFiles::load(owner, file), nullptr);
        ASSERT_EQ(log.lines().size(), 2u);
        EXPECT_NE(log.lines().front().find("SceneFile \"" + file + "\""), std::string::npos);
        EXPECT_EQ(log.lines().back(), "Node: " + file + " could not be loaded; nothing of it is shown");
    }

    engine::LogCapture log;
    DoorAction* scene = new DoorAction();  // not initialised: only its type speaks
    EXPECT_EQ(SceneFiles::load(scene, "Absent.csb"), nullptr);
    EXPECT_EQ(log.lines().back(), "DoorAction: Absent.csb could not be loaded; nothing of it is shown");
    delete scene;
}

TEST_F(SceneFilesTest, AFileThatLoadsComesBackWholeAndUnaddedWithNothingLogged) {
    engine::Node* owner = engine::Node::create();
    engine::LogCapture log;
    engine::Node* root = SceneFiles::load(owner, "Whole.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "root");
    EXPECT_NE(root->getChildByName("front"), nullptr);
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_TRUE(owner->getChildren().empty());
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace

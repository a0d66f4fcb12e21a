/*
 * Checks the sample view against its scene file: first the file alone, then the view built from
 * it, then the view built when the file cannot be found. Log captures tell a normal load, which
 * writes nothing, from a failed one, which names the file.
 */
#include "Room/SampleLayer.h"

#include <gtest/gtest.h>

#include "RoomTestFixture.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"

namespace {

class SampleLayerTest : public RoomTest {};

TEST_F(SampleLayerTest, TheSceneFileHoldsTheFrontPoint) {
    engine::Node* root = engine::SceneFile::load(SampleLayer::LAYER_NAME);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->getChildByName<engine::Widget*>("front"), nullptr);
}

TEST_F(SampleLayerTest, ItIsACloseUpSizedViewWithItsFrontAsItsOnlyPointAndNothingScheduled) {
    engine::LogCapture log;
    SampleLayer* view = SampleLayer::create();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(view->getContentSize(), engine::Size(640, 736));
    EXPECT_EQ(view->getPosition(), engine::Vec2(0, 0));
    ASSERT_EQ(view->getPoints().size(), 1u);
    engine::Widget* front = view->getPoints().at(0);
    EXPECT_EQ(front->getName(), "front");
    EXPECT_TRUE(front->isVisible());
    // The front hangs under the loaded root, which is itself the view's child, so the view is two
    // levels up.
    EXPECT_EQ(front->getParent()->getParent(), view);
    EXPECT_FALSE(view->isUpdateScheduled());

    // Its refresh and its own close change nothing.
    view->loadLayer();
    view->close();
    EXPECT_FLOAT_EQ(view->getIdleTimer(), 0.0f);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SampleLayerTest, WithoutItsSceneFileItIsAnEmptyViewAndSaysWhy) {
    // Only the CsvData folder stays searchable, so the scene file is not found and create must
    // still return a view.
    engine::FileUtils::getInstance()->setSearchPaths({"res/CsvData"});
    engine::LogCapture log;
    SampleLayer* view = SampleLayer::create();
    ASSERT_NE(view, nullptr);
    // Its only point is an empty stand-in: nothing of the file is there.
    ASSERT_EQ(view->getPoints().size(), 1u);
    EXPECT_TRUE(view->getPoints().at(0)->getChildren().empty());
    EXPECT_TRUE(log.contains("SampleLayer.csb"));
}

}  // namespace

/*
 * Checks the LineAt pop-up over a running title scene: loading, opening, touch blocking, closing
 * and show(). The fixture runs the title first and keeps its content node, then open() adds a new
 * pop-up to that node. Tests step time by hand, since the result of a tap depends on how far the
 * opening or closing has run.
 */
#include "Common/LineAt.h"

#include <gtest/gtest.h>

#include "Common/FrameLayer.h"
#include "FrameTestFixture.h"
#include "Touching.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Log.h"

namespace {

class LineAtTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        content = runContent(SceneManager::TITLE);
    }
    // A pop-up that could not be created is returned as null and is not added.
    LineAt* open() {
        LineAt* lineAt = LineAt::create();
        if (lineAt) content->addChild(lineAt);
        return lineAt;
    }
    RecordingContent* content = nullptr;
};

TEST_F(LineAtTest, TheSceneFileHoldsTheFrameWithItsCloseButtonAndPicture) {
    engine::LogCapture log;
    LineAt* lineAt = open();
    ASSERT_NE(lineAt, nullptr);
    EXPECT_NE(lineAt->getFrame(), nullptr);
    EXPECT_NE(lineAt->getCloseButton(), nullptr);
    ASSERT_NE(lineAt->getImage(), nullptr);
    EXPECT_TRUE(lineAt->getImage()->isTouchEnabled());
    EXPECT_EQ(log.count("is missing") + log.count("not of the kind expected"), 0u);
    EXPECT_STREQ(LineAt::fileName::WARNING, FrameLayer::fileName::WARNING);
    EXPECT_STREQ(LineAt::fileName::CLEAR, "clear.png");
}

TEST_F(LineAtTest, OpeningRecordsItAsShownAndGrowsTheFrameIn) {
    EXPECT_FALSE(DataManager::getInstance()->isShowLineAt());
    LineAt* lineAt = open();
    EXPECT_TRUE(DataManager::getInstance()->isShowLineAt());
    EXPECT_EQ(lineAt->getFrame()->getScale(), 0.0f);
    EXPECT_EQ(lineAt->getFrame()->getOpacity(), 0);
    stepFor(0.4f);
    // The scale overshoots to about 1.2 at 0.4 s and settles at exactly 1 by 0.5 s.
    EXPECT_NEAR(lineAt->getFrame()->getScale(), 1.2f, 0.01f);
    stepFor(0.1f);
    EXPECT_FLOAT_EQ(lineAt->getFrame()->getScale(), 1.0f);
    EXPECT_EQ(lineAt->getFrame()->getOpacity(), 255);
    EXPECT_TRUE(lineAt->getCloseButton()->isTouchEnabled());
}

TEST_F(LineAtTest, TapsDuringTheOpeningReachNothingAndTheCloseButtonThenShrinksItAway) {
    auto* probe = TouchProbe::create();
    content->addChild(probe);
    LineAt* lineAt = open();
    // Closing takes the pop-up off its parent, yet its parent and frame are read afterwards, so
    // the test holds its own reference until release().
    lineAt->retain();
    stepFor(0.5f);
    // The frame is already full size at 0.5 s, but this tap must still be swallowed: it neither
    // closes the pop-up nor reaches the probe.
    tap(centreOf(lineAt->getCloseButton()));
    stepFor(1.0f);
    EXPECT_EQ(lineAt->getParent(), content);
    EXPECT_EQ(probe->began, 0);

    tap(centreOf(lineAt->getCloseButton()));
    // The first accepted tap disables the button at once, so a second one cannot start another
    // closing.
    EXPECT_FALSE(lineAt->getCloseButton()->isTouchEnabled());
    stepFor(0.45f);
    EXPECT_EQ(lineAt->getParent(), content);
    stepFor(0.1f);
    EXPECT_EQ(lineAt->getParent(), nullptr);
    EXPECT_EQ(lineAt->getFrame()->getScale(), 0.0f);
    lineAt->release();

    stepFor(0.2f);  // the closing's own block has passed
    tap(engine::Vec2(320, 568));
    EXPECT_EQ(probe->began, 1);
}

TEST_F(LineAtTest, ThePictureLeavesThePopUpOpenAndTheCloseButtonStillWorks) {
    LineAt* lineAt = open();
    stepFor(1.0f);
    tap(centreOf(lineAt->getImage()));
    stepFor(1.0f);
    ASSERT_EQ(lineAt->getParent(), content);
    tap(centreOf(lineAt->getCloseButton()));
    stepFor(0.6f);
    bool stillThere = false;
    // Searches by type because the removed pop-up may already be destroyed, which makes the old
    // pointer unusable.
    for (engine::Node* node : content->getChildren()) stillThere |= dynamic_cast<LineAt*>(node) != nullptr;
    EXPECT_FALSE(stillThere);
}

TEST_F(LineAtTest, ShowPutsItOnTheCurrentSceneAtZ100Once) {
    LineAt* lineAt = LineAt::create();
    ASSERT_NE(lineAt, nullptr);
    lineAt->show();
    lineAt->show();
    EXPECT_EQ(lineAt->getParent(), content);
    EXPECT_EQ(lineAt->getLocalZOrder(), 100);
}

TEST_F(LineAtTest, WithoutItsSceneFileNothingOpensAndNothingIsRecorded) {
    // The title scene is already built, so emptying the search paths affects only the pop-up's own
    // load.
    engine::FileUtils::getInstance()->setSearchPaths({});
    engine::LogCapture log;
    EXPECT_EQ(LineAt::create(), nullptr);
    EXPECT_TRUE(log.contains("LineAt.csb"));
    EXPECT_FALSE(DataManager::getInstance()->isShowLineAt());
}

}  // namespace

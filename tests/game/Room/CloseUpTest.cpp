/*
 * Checks what a close-up gets from the CloseUp template when it supplies little more than a scene
 * file name, and in which order its own hooks run. One fixture view has no rules at all; the other
 * notes each hook in a static list that the tests compare with the expected order. That list
 * outlives the views, so a test clears it before it creates one.
 */
#include "Room/CloseUp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CloseUpFixture.h"
#include "engine/Log.h"

namespace {

// Declared ahead because the list of views names both classes, while each class needs the finished
// list for its own base.
class FixturePicture;
class FixtureCorner;
// The test's own views, listed apart from the game's.
using FixtureViews = ViewList<FixturePicture, FixtureCorner>;

// A picture-only close-up: its scene file and nothing else.
class FixturePicture : public CloseUp<FixturePicture, FixtureViews> {
public:
    static constexpr const char* LAYER_NAME = "FixturePicture.csb";
};

// A close-up with rules of its own, noting when each of its steps runs.
class FixtureCorner : public CloseUp<FixtureCorner, FixtureViews> {
public:
    static constexpr const char* LAYER_NAME = "FixturePicture.csb";
    static constexpr int SHOWN_WHILE_UNDONE = 2040;

    void loadLayer() override {
        steps.push_back("loadLayer");
        setShown(obj, !done(SHOWN_WHILE_UNDONE));
    }

    // Static, so the tap callback can write to it without capturing the view.
    inline static std::vector<std::string> steps;
    engine::Widget* obj = nullptr;

protected:
    void setupObjects() override {
        // Notes whether the front was already there, since the child lookup on the next line
        // depends on it.
        steps.push_back(std::string("setupObjects:") + (front() ? "front" : "no front"));
        obj = child("obj");
        bindTap(obj, [] { steps.push_back("tap"); });
    }
    void afterLoad() override { steps.push_back("afterLoad"); }
};

class CloseUpShapeTest : public CloseUpTest {};

TEST_F(CloseUpShapeTest, APictureOnlyCloseUpIsItsSceneFileAsTheOnlyPointOfAViewOfTheCloseUpSize) {
    engine::LogCapture log;
    FixturePicture* view = push(FixturePicture::create());
    ASSERT_NE(view, nullptr);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    EXPECT_EQ(view->getContentSize(), engine::Size(640, 736));
    ASSERT_EQ(view->getPoints().size(), 1u);
    EXPECT_EQ(view->getPoints().at(0)->getName(), "front");
    EXPECT_NE(view->getPoints().at(0)->getChildByName("obj"), nullptr);
    EXPECT_FALSE(view->isUpdateScheduled());
    EXPECT_EQ(top(), view);

    // Its refresh and its own close change nothing; the back button pops it.
    view->loadLayer();
    view->close();
    EXPECT_TRUE(log.lines().empty());
    stepFor(2.1f);  // the footer in place
    tapOn(backButton());
    EXPECT_EQ(stackSize(), 1u);
}

TEST_F(CloseUpShapeTest, InitFindsTheChildrenBindsThenRefreshesThenRunsWhatFollowsTheFirstRefresh) {
    FixtureCorner::steps.clear();
    FixtureCorner* view = push(FixtureCorner::create());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(FixtureCorner::steps,
              (std::vector<std::string>{"setupObjects:front", "loadLayer", "afterLoad"}));
    EXPECT_TRUE(view->obj->isVisible());

    // Every refresh follows the records; the taps bound in setupObjects work.
    complete(FixtureCorner::SHOWN_WHILE_UNDONE);
    view->loadLayer();
    EXPECT_FALSE(view->obj->isVisible());
    // The refresh has just hidden the widget. It is shown again by hand so that the tap can reach
    // it.
    view->obj->setVisible(true);
    tapOn(view->obj);
    EXPECT_EQ(FixtureCorner::steps.back(), "tap");
}

TEST_F(CloseUpShapeTest, WithoutItsSceneFileACloseUpStillStandsOnAnEmptyFrontAndSaysWhichFile) {
    // Leaves one search path, under which the scene file is not found.
    engine::FileUtils::getInstance()->setSearchPaths({"res/CsvData"});
    engine::LogCapture log;
    FixtureCorner::steps.clear();
    FixtureCorner* view = FixtureCorner::create();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getPoints().size(), 1u);
    EXPECT_TRUE(view->getPoints().at(0)->getChildren().empty());
    EXPECT_TRUE(log.contains("FixturePicture.csb"));
    // obj is null from here on, and both the tap binding and the refresh are handed that null. All
    // three hooks must still run in their usual order.
    EXPECT_TRUE(log.contains("child \"obj\" of \"front\" is missing"));
    EXPECT_EQ(FixtureCorner::steps, (std::vector<std::string>{"setupObjects:front", "loadLayer", "afterLoad"}));
}

}  // namespace

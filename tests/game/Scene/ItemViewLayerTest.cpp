/*
 * Tests the zoom view of a single item: which picture it shows, how its panel pops in, how it
 * closes and what it does to input meanwhile. The views are made directly and put on the content
 * layer, without an item bar. Time moves only through stepFor(), so each stage of an animation can
 * be checked at a known moment. Opening and closing block input for a while, and a flag in
 * GameManager stays up as long as a view exists.
 */
#include "Scene/ItemViewLayer.h"

#include <gtest/gtest.h>

#include "ItemBarFixture.h"
#include "Scene/ItemLayer.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"

namespace {

using engine::Vec2;

class ItemViewLayerTest : public ItemBarTest {
protected:
    void SetUp() override {
        ItemBarTest::SetUp();
        content = runContent();
    }
    // Goes straight to the view's factory, so nothing stops a test from having two views at once.
    // The content layer holds the view; the returned pointer is good until the view is removed.
    // Input is blocked for 0.3 s from here, so a test that wants its taps to count steps past that
    // first.
    ItemViewLayer* open(int type) {
        ItemViewLayer* view = ItemViewLayer::createWithItemType(type);
        content->addChild(view);
        return view;
    }
    static engine::Button* closeButton(ItemViewLayer* view) {
        // Looks the button up by name inside the panel, so it needs the button from the scene
        // file. The test that runs without that file calls close() on the view instead.
        return view->getPanel()->getChildByName<engine::Button*>(Constants::ItemViewLayer::CLOSE);
    }
    static void tapClose(ItemViewLayer* view) { tapOn(closeButton(view)); }
    static bool flag() { return GameManager::getInstance()->isItemViewLayer(); }
};

TEST_F(ItemViewLayerTest, SceneFileHoldsThePanelAndItsCloseButton) {
    engine::LogCapture log;
    engine::Node* root = engine::SceneFile::load(Constants::ItemViewLayer::NAME);
    ASSERT_NE(root, nullptr);
    auto* panel = root->getChildByName<engine::ImageView*>(Constants::ItemViewLayer::LAYER);
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->getChildByName<engine::Button*>(Constants::ItemViewLayer::CLOSE), nullptr);
    // Opened under the same capture, so a child the view looks up and does not find would show in
    // the log even if the two lookups above succeed.
    open(1001);
    EXPECT_EQ(missingChildren(log), 0u);
    EXPECT_EQ(log.count("could not be loaded"), 0u);
}

TEST_F(ItemViewLayerTest, WithoutItsSceneFileTheItemStillShowsAndTheViewCloses) {
    engine::FileUtils::getInstance()->setSearchPaths({"res/CsvData", "res/Items/Images"});
    engine::LogCapture log;
    ItemViewLayer* view = open(1001);
    EXPECT_TRUE(log.contains("ItemViewLayer.csb"));
    EXPECT_TRUE(log.contains("\"itemViewLayer\""));
    // The view makes do with a panel of its own when the file gives none, and the picture hangs on
    // it as usual. close() is then called at once, during the opening's input block, which holds
    // back taps but not calls.
    ASSERT_NE(view->getPanel(), nullptr);
    EXPECT_EQ(view->getItemImage()->getParent(), view->getPanel());
    view->close();
    stepFor(0.25f);
    EXPECT_TRUE(views().empty());
}

TEST_F(ItemViewLayerTest, TheImageFollowsTheItem) {
    struct Case {
        int type;
        const char* className;
        const char* picture;
    };
    const Case cases[] = {
        {1002, "Match", "MatchStick.jpg"},      {1003, "Match", "MatchBox.jpg"},
        {1006, "PhoneCable", "Cable_item.jpg"}, {1007, "PhoneCable", "Phone_item.jpg"},
        {1013, "IceCream", "Cone.jpg"},         {1014, "IceCream", "Ice.jpg"},
        {1017, "Bank", "Bank.jpg"},             {1001, "ImageView", "Key.jpg"},
        {1104, "ImageView", "Whale_item.jpg"},  {1022, "RedRemocon", "RemoconRed.jpg"},
        {1023, "BlueRemocon", "RemoconBlue.jpg"}, {1029, "RedRemocon2", "RemoconBlue.jpg"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so a missing child is reported against the item that
        // caused it.
        engine::LogCapture log;
        ItemViewLayer* view = open(c.type);
        engine::Widget* image = view->getItemImage();
        ASSERT_NE(image, nullptr) << c.type;
        EXPECT_EQ(image->getTypeName(), c.className) << c.type;
        // The cast is unchecked: it relies on each item class in the table being an ImageView, as
        // the plain pictures are.
        EXPECT_EQ(static_cast<engine::ImageView*>(image)->getTextureFile(), c.picture) << c.type;
        EXPECT_EQ(image->getParent(), view->getPanel());
        const engine::Size panel = view->getPanel()->getContentSize();
        EXPECT_EQ(image->getPosition(), Vec2(panel.width / 2, panel.height / 2));
        // A plain ImageView, as for 1001 and 1104, knows no item type, so the check applies just
        // to pictures with a class of their own.
        if (auto* item = dynamic_cast<ItemLayer*>(image)) {
            EXPECT_EQ(item->getItemType(), c.type);
        }
        EXPECT_FALSE(log.contains("is missing")) << c.type;
        // Takes the view down before the next case, so the views do not pile up on the content
        // layer.
        view->removeFromParent();
    }
}

TEST_F(ItemViewLayerTest, CoversTheScreenButTheHeader) {
    TouchProbe* probe = TouchProbe::create();
    content->addChild(probe, -1);
    ItemViewLayer* view = open(1001);
    EXPECT_EQ(view->getPosition(), Vec2());
    EXPECT_EQ(view->getContentSize(), engine::Size(640, 936));
    // Waits out the opening's input block, so the taps below meet the view itself. It covers y
    // from 0 to 936: the tap at 930 stops there, the one at 940 reaches the probe.
    stepFor(0.5f);
    for (float y : {2.0f, 468.0f, 930.0f}) tap(Vec2(320, y));
    EXPECT_EQ(probe->began, 0);
    tap(Vec2(320, 940));
    EXPECT_EQ(probe->began, 1);
}

TEST_F(ItemViewLayerTest, ThePanelPopsInWhileInputIsBlocked) {
    ItemViewLayer* view = open(1001);
    engine::ImageView* panel = view->getPanel();
    EXPECT_FLOAT_EQ(panel->getScale(), 0.8f);
    EXPECT_EQ(panel->getOpacity(), 0);
    EXPECT_EQ(view->getOpacity(), 0) << "the red never shows";
    // The pop has two halves of 0.1 s. The scale overshoots from 0.8 to 1.05 while the panel
    // becomes opaque, then settles at 1.0.
    stepFor(0.1f);
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_NEAR(panel->getScale(), 1.05f, 1e-4);
    stepFor(0.1f);
    EXPECT_NEAR(panel->getScale(), 1.0f, 1e-4);

    // 0.2 s after opening the panel looks finished, but the block lasts 0.3 s, so this tap is
    // lost. The same tap 0.1 s later closes the view.
    tapClose(view);
    EXPECT_EQ(views().size(), 1u) << "input is blocked for 0.3 s";
    stepFor(0.1f);
    tapClose(view);
    stepFor(0.25f);
    EXPECT_TRUE(views().empty());
}

TEST_F(ItemViewLayerTest, TheCloseButtonHonoursTheInputFlag) {
    ItemViewLayer* view = open(1001);
    stepFor(0.5f);
    GameManager::isTouch = true;
    tapClose(view);
    stepFor(0.5f);
    EXPECT_EQ(views().size(), 1u);
}

TEST_F(ItemViewLayerTest, ClosingFliesThePanelUpAndRemovesTheViewWithInputIgnored) {
    ItemViewLayer* view = open(1001);
    stepFor(0.5f);
    engine::ImageView* panel = view->getPanel();
    const Vec2 start = panel->getPosition();
    view->close();
    EXPECT_NE(GameManager::getInstance()->getInteractionBlocker(), nullptr);
    // Halfway through the 0.2 s flight: the position is the mean of start and end, and the scale
    // has fallen from 1 to 0.5. The flag is still up here, since it follows the view's existence
    // and not the start of its closing.
    stepFor(0.1f);
    // No slot holds the key here: the flight ends at (0 + 35, 936 + 70).
    EXPECT_NEAR(panel->getPositionX(), (start.x + 35) / 2, 0.5f);
    EXPECT_NEAR(panel->getPositionY(), (start.y + 1006) / 2, 0.5f);
    EXPECT_NEAR(panel->getScale(), 0.5f, 1e-3);
    EXPECT_TRUE(flag());
    stepFor(0.1f);
    EXPECT_TRUE(views().empty());
    EXPECT_FALSE(flag());
    EXPECT_EQ(GameManager::getInstance()->getInteractionBlocker(), nullptr);
}

TEST_F(ItemViewLayerTest, TheFlagSaysWhetherAnyViewExists) {
    EXPECT_FALSE(flag());
    ItemViewLayer* first = open(1001);
    EXPECT_TRUE(flag());
    // Two views at once: the flag alone could not tell them apart, so the live count decides.
    // Removing the first takes it from 2 to 1 and the flag stays up; it falls when the count
    // reaches 0. The short steps give a removed view a frame to go.
    ItemViewLayer* second = open(1005);
    EXPECT_EQ(ItemViewLayer::getLiveCount(), 2);
    // The old view of a swap goes in the frame the new one comes.
    first->removeFromParent();
    stepFor(0.02f);
    EXPECT_EQ(ItemViewLayer::getLiveCount(), 1);
    EXPECT_TRUE(flag());
    second->removeFromParent();
    stepFor(0.02f);
    EXPECT_EQ(ItemViewLayer::getLiveCount(), 0);
    EXPECT_FALSE(flag());
}

}  // namespace

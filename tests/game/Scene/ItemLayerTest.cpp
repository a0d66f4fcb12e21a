#include "Scene/ItemLayer.h"

#include <gtest/gtest.h>

#include "ItemBarFixture.h"
#include "engine/EventDispatcher.h"

namespace {

using engine::Vec2;

class ItemLayerTest : public ItemBarTest {
protected:
    void SetUp() override {
        ItemBarTest::SetUp();
        content = runContent();
        image = ItemLayer::create();
        image->loadTexture("Key.jpg");
        image->setPosition(320, 468);
        content->addChild(image);
    }
    Vec2 centre() const { return image->convertToWorldSpace(Vec2(200, 200)); }
    static bool inputIgnored() { return GameManager::getInstance()->getInteractionBlocker() != nullptr; }

    ItemLayer* image = nullptr;
};

TEST_F(ItemLayerTest, AnEmptyImageThatTakesTouches) {
    ItemLayer* bare = ItemLayer::create();
    EXPECT_EQ(bare->getItemType(), 0);
    EXPECT_EQ(bare->getTextureFile(), "");
    EXPECT_TRUE(bare->isTouchEnabled());
}

TEST_F(ItemLayerTest, ATapActionRunsWhenATouchEndsOnTheWidgetOnly) {
    int taps = 0;
    image->setWidgetEvent(image, [&taps] { ++taps; });
    tap(centre());
    EXPECT_EQ(taps, 1);
    engine::TouchInjector::began(centre());
    engine::TouchInjector::cancelled(centre());
    engine::TouchInjector::began(centre());
    engine::TouchInjector::moved(Vec2(5, 5));
    engine::TouchInjector::ended(Vec2(5, 5));
    EXPECT_EQ(taps, 1);
    // Not the base layer's binding: the input flag plays no part.
    GameManager::isTouch = true;
    tap(centre());
    EXPECT_EQ(taps, 2);
}

TEST_F(ItemLayerTest, APictureChangeFadesOverOneSecondWithInputIgnored) {
    int called = 0;
    image->changeTexture("Match.jpg", [&called] { ++called; });
    EXPECT_TRUE(inputIgnored());
    stepFor(0.5f);
    EXPECT_EQ(image->getOpacity(), 0);
    EXPECT_EQ(image->getTextureFile(), "Match.jpg");
    stepFor(0.4f);
    EXPECT_GT(image->getOpacity(), 0);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(effects(SoundManager::fileName::GREATE), 0u);
    stepFor(0.1f);
    EXPECT_EQ(image->getOpacity(), 255);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(effects(SoundManager::fileName::GREATE), 1u);
    EXPECT_FALSE(inputIgnored());
}

TEST_F(ItemLayerTest, ARootNodeShowsHalfASecondAfterItJoins) {
    engine::Node* root = engine::Node::create();
    root->setPosition(40, 40);
    image->setRootNode(root);
    EXPECT_EQ(root->getParent(), image);
    EXPECT_EQ(root->getPosition(), Vec2());
    EXPECT_FALSE(root->isVisible());
    stepFor(0.45f);
    EXPECT_FALSE(root->isVisible());
    stepFor(0.1f);
    EXPECT_TRUE(root->isVisible());
}

}  // namespace

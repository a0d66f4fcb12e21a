/*
 * Covers ItemManager's three jobs: naming an item's picture, finding its record in the item table,
 * and passing calls to the item bar. The first two need only the tables. The forwarding calls are
 * run twice, once on the title screen, where there is no bar and they must do nothing, and once on
 * a real play screen, where slots, zoom views and saved flags show that they arrived.
 */
#include <gtest/gtest.h>

#include "../Common/TableTestFixture.h"
#include "../Scene/ItemBarFixture.h"
#include "Common/Item.h"
#include "Manager/ItemManager.h"
#include "engine/Log.h"

namespace {

class ItemManagerTest : public TableTest {};

TEST_F(ItemManagerTest, PictureOfEveryItem) {
    const std::pair<int, const char*> cases[] = {
        {0, ""},
        {1001, "Key.jpg"},
        {1018, "Binoculars.jpg"},
        {1027, "Binoculars.jpg"},
        {1023, "RemoconBlue.jpg"},
        {1029, "RemoconBlue.jpg"},
        {1034, "Driver.jpg"},
        {1035, "bonus.jpg"},
        {1050, "bonus.jpg"},
        {1101, "Sheep_item.jpg"},
        {1108, "Crocodile_item.jpg"},
        {1109, "bonus.jpg"},
        {-1, "bonus.jpg"},
    };
    // Different ids may share a picture, as 1018 and 1027 do, and ids outside the named ones, such
    // as 1109 or -1, get bonus.jpg. Only 0 gives an empty name here.
    for (auto [id, picture] : cases) EXPECT_EQ(ItemManager::getItemFileName(id), picture) << id;
}

TEST_F(ItemManagerTest, RecordsByPosition) {
    ItemManager* items = ItemManager::getInstance();
    Item* sheep = items->getItem(1101);
    EXPECT_EQ(sheep->getItemId(), 1101);
    EXPECT_EQ(items->getItem(1001)->getId(), "1001");
    EXPECT_EQ(items->getItem(1108)->getId(), "1108");
    sheep->obtainItem();
    // A second Item made for the same id sees the change, so the record writes to the shared table
    // and not to a private copy.
    EXPECT_TRUE(Item::createWithId("1101")->isGet());
}

TEST_F(ItemManagerTest, EveryItemSitsAtItsPlace) {
    ItemManager* items = ItemManager::getInstance();
    engine::LogCapture log;
    for (int id = 1001; id <= 1108; ++id) EXPECT_EQ(items->getItem(id)->getItemId(), id);
    // The ids run without a gap from 1001 to 1108, so each row is found at its expected position
    // and no lookup logs a miss.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ItemManagerTest, LookupsOffTheTableAreLoggedAndReadAsAMissingRow) {
    useOwnResources();
    // A save cut short long ago: the last rows are gone.
    writeFile(saveDir.file("Item.csv"), "id,isGet,isUse\n1001,1,0\n1002,0,0");
    // The second value is the expected isGet(): a row that is not there reads as true, unlike
    // 1002, which exists and holds 0.
    const std::pair<int, bool> cases[] = {{1001, true}, {1002, false}, {1101, true}, {1000, true}, {99999, true}};
    for (auto [id, got] : cases) {
        // A new capture per round keeps a miss logged for one id from counting for the next.
        engine::LogCapture log;
        Item* item = ItemManager::getInstance()->getItem(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->isGet(), got) << id;
        EXPECT_EQ(log.contains("is not at its place"), id > 1002 || id < 1001) << id;
    }
}

class ItemManagerForwardingTest : public FrameTest {};

TEST_F(ItemManagerForwardingTest, WithoutThePlayScreenEveryCallDoesNothing) {
    // The title screen has no item bar, so getItemListLayer() is null for all the calls that
    // follow.
    runContent(SceneManager::TITLE);
    ASSERT_EQ(ItemManager::getItemListLayer(), nullptr);
    ItemManager::addItem(1001);
    ItemManager::showItemViewLayer(1001);
    ItemManager::removeItem(1001);
    ItemManager::removeForItemListLayer(1001);
    ItemManager::setVisible(1001, false);
    ItemManager::closeItemViewLayer();
    ItemManager::loadTexture();
    EXPECT_EQ(ItemManager::getCurrentItemType(), 0);
    EXPECT_EQ(ItemManager::getCurrentItemCount(), 0);
    EXPECT_EQ(ItemManager::getItemPosition(1001), engine::Vec2());
    EXPECT_FALSE(ItemManager::getInstance()->getItem(1001)->isGet()) << "no bar, nothing recorded";
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());
}

class ItemManagerItemPlayTest : public ItemPlayTest {};

TEST_F(ItemManagerItemPlayTest, EveryCallReachesTheBarOfThePlayScreen) {
    // Stored before the play screen opens, so the bar finds 1005 when it is built and the item
    // added later takes the second slot.
    seedItems({1005});
    ASSERT_NE(openPlayScreen(), nullptr);
    ASSERT_EQ(ItemManager::getItemListLayer(), bar);

    ItemManager::addItem(1001);
    EXPECT_EQ(slots(), (std::vector<int>{1005, 1001, 0, 0, 0, 0}));
    ASSERT_EQ(views().size(), 1u) << "a pick-up opens its zoom view";
    EXPECT_EQ(effects(SoundManager::fileName::ITEM_GET), 1u);
    EXPECT_EQ(ItemManager::getCurrentItemCount(), 2);
    EXPECT_EQ(ItemManager::getItemPosition(1001), bar->getSlot(1)->getPosition());
    ItemManager::closeItemViewLayer();
    // Closing takes some time, so the view is gone only after this step.
    stepFor(0.3f);
    EXPECT_TRUE(views().empty());

    select(1001);
    EXPECT_EQ(ItemManager::getCurrentItemType(), 1001);
    ItemManager::setVisible(1001, false);
    EXPECT_FALSE(bar->getSlot(1)->isVisible());
    // Hiding the selected item also drops the selection, so the current type goes back to 0.
    EXPECT_EQ(ItemManager::getCurrentItemType(), 0);

    ItemManager::removeForItemListLayer(1005);
    // The flags are isGet and isUse. This call takes the item off the bar but leaves it unused,
    // while removeItem() below also marks it as used.
    EXPECT_EQ(savedFlags(1005), "1,0");
    ItemManager::removeItem(1001);
    EXPECT_EQ(savedFlags(1001), "1,1");
    EXPECT_EQ(ItemManager::getCurrentItemCount(), 0);

    // Item 1021 was never put in the bar, so the zoom view does not depend on owning a slot.
    ItemManager::showItemViewLayer(1021);
    EXPECT_EQ(views().size(), 1u);
}

}  // namespace

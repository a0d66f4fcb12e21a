/*
 * Checks item records, which are views of a row in the item table: two records of one id see each
 * other's changes, and a missing row is logged without stopping the caller.
 */
#include <gtest/gtest.h>

#include "Common/Item.h"
#include "TableTestFixture.h"
#include "engine/Log.h"

namespace {

class ItemTest : public TableTest {};

TEST_F(ItemTest, TwoRecordsOfOneIdShareTheRow) {
    Item* key = Item::createWithId("1001");
    Item* other = Item::createWithId("1001");
    EXPECT_EQ(key->getItemId(), 1001);
    EXPECT_FALSE(key->isGet());
    key->obtainItem();
    EXPECT_TRUE(other->isGet());
    EXPECT_FALSE(other->isUse());
    other->use();
    EXPECT_TRUE(key->isUse());

    key->reset();
    EXPECT_FALSE(other->isGet());
    EXPECT_FALSE(other->isUse());
    // Saving is the caller's business.
    EXPECT_FALSE(exists(saveDir.file("Item.csv")));
}

TEST_F(ItemTest, FlagsReadAsSetUnlessTheCellIsZero) {
    useOwnResources();
    // Row 1001 has an empty isUse, row 1003 has neither cell and 1099 has no row. These all read
    // as set, so a damaged table shows an item as got or used; a "0" reads as not set.
    writeResource("Item.csv", "id,isGet,isUse\n1001,0,\n1002,1,2\n1003");
    struct Case {
        const char* id;
        bool got;
        bool used;
    };
    const Case cases[] = {{"1001", false, true}, {"1002", true, true}, {"1003", true, true}, {"1099", true, true}};
    for (const Case& c : cases) {
        Item* item = Item::createWithId(c.id);
        EXPECT_EQ(item->isGet(), c.got) << c.id;
        EXPECT_EQ(item->isUse(), c.used) << c.id;
    }
}

TEST_F(ItemTest, AnIdWithoutARowIsLoggedAndReadsAsSet) {
    engine::LogCapture log;
    Item* missing = Item::createWithId("1500");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isGet());
    EXPECT_TRUE(log.contains("getByID:1500file :Item.csv"));
    // Writing to a missing row is logged too, with a message of its own.
    missing->obtainItem();
    EXPECT_TRUE(log.contains("not found ID =1500"));
}

}  // namespace

#pragma once
// The item records, one per row of "Item.csv", and the picture of every item.
// The play screen's item bar is reached through here as well; those operations
// come with the item bar.
#include <string>

#include "Common/Item.h"
#include "Common/RecordList.h"
#include "Constants/CsvConstants.h"
#include "engine/Node.h"

class ItemManager : public engine::Node {
public:
    // Item ids, the "id" column of "Item.csv"; 0 is no item.
    enum ItemType : int { NONE = 0 };

    static ItemManager* getInstance();
    static ItemManager* create();
    bool init() override;

    // The record at position type - 1001. An id off the table, or a table whose row
    // there holds another id, is logged and answered by a record looked up by id
    // (got and used when the table lacks the row).
    Item* getItem(int type);
    // The enlarged picture; the item bar's icon is this name with ".png" appended.
    static std::string getItemFileName(int type);

    // For tests only: drops the instance, so the next getInstance() builds its
    // records from the tables of that moment.
    static void destroyInstanceForTests();

private:
    RecordList<Item> _items{CsvConstants::FileName::ITEM, "item", 1001};
};

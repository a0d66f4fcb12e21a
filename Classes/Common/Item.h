#pragma once
// One row of "Item.csv": whether the item has been picked up and used up.
#include <string>

#include "Common/TableRecord.h"

class Item : public TableRecord {
public:
    // Autoreleased; a holder retains it.
    static Item* createWithId(const std::string& id);
    virtual bool initWithId(const std::string& id);

    bool isGet() const;
    bool isUse() const;
    void obtainItem();
    void use();
    // Neither used nor got.
    void reset();
    int getItemId() const;
};

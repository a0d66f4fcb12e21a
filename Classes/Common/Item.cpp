/*
 * Keeps an item's got and used marks as two cells of its table row, set to "1" and put back to "0"
 * by reset.
 */
#include "Common/Item.h"

#include "Common/Common.h"
#include "Constants/CsvConstants.h"

namespace Keys = CsvConstants::Keys::Item;

Item* Item::createWithId(const std::string& id) { return createRecord<Item>(id); }

bool Item::initWithId(const std::string& id) {
    return TableRecord::initWithId(id, CsvConstants::FileName::ITEM);
}

bool Item::isGet() const { return isSet(Keys::IS_GET); }
bool Item::isUse() const { return isSet(Keys::IS_USE); }
void Item::obtainItem() { setCell(Keys::IS_GET, "1"); }
// Sets the used mark alone, so an item that was got stays got.
void Item::use() { setCell(Keys::IS_USE, "1"); }

void Item::reset() {
    setCell(Keys::IS_USE, "0");
    setCell(Keys::IS_GET, "0");
}

int Item::getItemId() const { return Vantor::Common::stoi(getId()); }

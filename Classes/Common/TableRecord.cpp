/*
 * Reads and writes one row of a CSV table by its id, keeping a reference to the table from
 * initWithId until destruction.
 */
#include "Common/TableRecord.h"

#include "Common/CsvData.h"
#include "Manager/CsvManager.h"

TableRecord::~TableRecord() {
    if (_table) _table->release();
}

bool TableRecord::initWithId(const std::string& id, const std::string& tableFileName) {
    if (!engine::Node::init()) return false;
    _id = id;
    _table = CsvManager::getInstance()->getCsvData(tableFileName);
    // Held so a record never outlives its table.
    if (_table) _table->retain();
    return true;
}

std::string TableRecord::getValue(const std::string& key) const {
    return _table ? _table->getValue(_id, key) : "";
}

// With no table at all the value is empty, which differs from "0", so this answers true.
bool TableRecord::isSet(const std::string& key) const { return getValue(key) != "0"; }

void TableRecord::setCell(const std::string& key, const std::string& value) {
    if (_table) _table->setValue(_id, key, value);
}

/*
 * Ties a TableRecord to the condition table, so that completion is one flag cell, which the code
 * here only ever sets to "1".
 */
#include "Common/Condition.h"

#include "Constants/CsvConstants.h"

Condition* Condition::createWithId(const std::string& id) { return createRecord<Condition>(id); }

bool Condition::initWithId(const std::string& id) {
    return TableRecord::initWithId(id, CsvConstants::FileName::CONDITION);
}

bool Condition::isComplate() const { return isSet(CsvConstants::Keys::Condition::IS_COMPLATE); }

void Condition::complate() { setCell(CsvConstants::Keys::Condition::IS_COMPLATE, "1"); }

/*
 * Reads and writes one hint row through TableRecord's cells; releasing a hint writes "1" to the
 * cell that isOpen tests.
 */
#include "Common/Hint.h"

#include "Common/Common.h"
#include "Constants/CsvConstants.h"

namespace Keys = CsvConstants::Keys::Hint;

Hint* Hint::createWithId(const std::string& id) { return createRecord<Hint>(id); }

bool Hint::initWithId(const std::string& id) {
    return TableRecord::initWithId(id, CsvConstants::FileName::HINT);
}

bool Hint::isOpen() const { return isSet(Keys::IS_OPEN); }
void Hint::releaseHint() { setCell(Keys::IS_OPEN, "1"); }
std::string Hint::getHintText() const { return getValue(Keys::TEXT); }

// The cell holds parts joined by "|", so "3|7" gives "3" and "7"; getConditionKeys splits its own
// cell the same way.
std::vector<std::string> Hint::getConditionIds() const {
    return Vantor::Common::splitString(getValue(Keys::CONDITION_ID), "|");
}

std::vector<std::string> Hint::getConditionKeys() const {
    return Vantor::Common::splitString(getValue(Keys::CONDITION_KEY), "|");
}

int Hint::getHintId() const { return Vantor::Common::stoi(getId()); }

#pragma once
// One row of the hint table of the device's language ("Hint.csv" on Japanese
// devices, "Hint_English.csv" elsewhere).
#include <string>
#include <vector>

#include "Common/TableRecord.h"

class Hint : public TableRecord {
public:
    // Autoreleased; a holder retains it.
    static Hint* createWithId(const std::string& id);
    virtual bool initWithId(const std::string& id);

    bool isOpen() const;
    void releaseHint();
    std::string getHintText() const;
    // The ids whose state ends this hint, and one key per id ("isGet"/"isUse" for items).
    std::vector<std::string> getConditionIds() const;
    std::vector<std::string> getConditionKeys() const;
    int getHintId() const;
};

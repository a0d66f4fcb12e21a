#pragma once
// One row of "Condition.csv": whether a step of the game is complete.
#include <string>

#include "Common/TableRecord.h"

class Condition : public TableRecord {
public:
    // Autoreleased; a holder retains it.
    static Condition* createWithId(const std::string& id);
    virtual bool initWithId(const std::string& id);

    bool isComplate() const;
    void complate();
};

#pragma once
// One row of a progress table, named by its id. It holds no copy of the row: every
// read goes to the table's current cell and every change to the table in memory,
// so two records of one id always agree. Saving is the caller's business.
#include <string>

#include "engine/Node.h"

class CsvData;

class TableRecord : public engine::Node {
public:
    ~TableRecord() override;

    const std::string& getId() const { return _id; }
    // The row's cell under the key; empty when the row (logged) or the key is missing.
    std::string getValue(const std::string& key) const;

protected:
    bool initWithId(const std::string& id, const std::string& tableFileName);
    // Anything but "0" counts as set, so a missing row or cell reads as set.
    bool isSet(const std::string& key) const;
    void setCell(const std::string& key, const std::string& value);
    CsvData* getTable() const { return _table; }

    template <class T>
    static T* createRecord(const std::string& id) {
        T* record = new T();
        if (record->initWithId(id)) {
            record->autorelease();
            return record;
        }
        delete record;
        return nullptr;
    }

private:
    std::string _id;
    CsvData* _table = nullptr;
};

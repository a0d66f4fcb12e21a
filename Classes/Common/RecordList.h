#pragma once
// One record per row of a progress table, found by position: record t sits at
// t - firstId. The tables list their ids in order without gaps; a table that does
// not (an old or damaged save) must never send a lookup past the end.
#include <string>

#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "engine/Log.h"
#include "engine/Vector.h"

template <class T>
class RecordList {
public:
    RecordList(const char* fileName, const char* noun, int firstId)
        : _fileName(fileName), _noun(noun), _firstId(firstId) {}

    // One record per text of the table's "id" column, in table order.
    void load() {
        CsvData* table = CsvManager::getInstance()->getCsvData(_fileName);
        if (!table) return;
        for (const std::string& id : table->getValues("id")) _records.pushBack(T::createWithId(id));
    }

    // An id off the table, or a row there holding another id, is logged and answered
    // by a record looked up by id, which reads the row wherever it is (or as a missing row).
    T* at(int type) const {
        const long index = static_cast<long>(type) - _firstId;
        const std::string id = Vantor::Common::to_string(type);
        if (index >= 0 && index < static_cast<long>(_records.size())) {
            T* record = _records.at(static_cast<size_t>(index));
            if (record->getId() == id) return record;
        }
        engine::log("%s: %s %d is not at its place (%zu rows)", _fileName, _noun, type, _records.size());
        return T::createWithId(id);
    }

    size_t size() const { return _records.size(); }

private:
    const char* _fileName;
    const char* _noun;
    int _firstId;
    engine::Vector<T*> _records;
};

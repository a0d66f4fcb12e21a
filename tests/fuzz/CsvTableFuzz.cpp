// The CSV table reader on a saved copy of any bytes: read over the pack's copy,
// read back and changed. (Saving is left out: each one syncs the disk, and the
// text it writes is the table's own.)
#include <cstddef>
#include <cstdint>

#include "Common/CsvData.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUp("res/CsvData");
    // The length picks the table, so both shapes of saved copy are reached.
    const char* name = (size & 1) ? "Condition.csv" : "Item.csv";
    fuzz::writeFile(name, data, size);
    engine::FileUtils::getInstance()->setWritablePath(fuzz::writableFolder());

    if (CsvData* table = CsvData::create(name)) {
        const CsvData::Row keys = table->getKeys();
        for (const CsvData::ValueMap& row : table->getAllValues())
            for (const auto& cell : row) (void)table->getValue(cell.second, cell.first);
        if (table->getCount() > 0 && keys.size() > 1) {
            const std::string id = table->getValues(keys.front()).front();
            table->setValue(id, keys.back(), 1);
            (void)table->getValue(id, keys.back());
        }
        table->release();
    }
    fuzz::clearWritable();
    return 0;
}

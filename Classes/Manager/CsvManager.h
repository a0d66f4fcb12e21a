#pragma once
// The one way to the progress tables: each is loaded on first request and kept for
// the whole process; saveAll() writes every loaded table back.
#include <string>
#include <vector>

#include "engine/Map.h"
#include "engine/Node.h"

class CsvData;

class CsvManager : public engine::Node {
public:
    static CsvManager* getInstance();
    static CsvManager* create();
    ~CsvManager() override;
    bool init() override;

    // "Hint.csv" stands for "Hint_English.csv" on devices that are not Japanese.
    CsvData* getCsvData(const std::string& fileName);
    // The player is told once per process life when a saved copy could not be read.
    CsvData* createCsvData(const std::string& fileName);

    // False when no table could be had or its file could not be written.
    bool save(const std::string& fileName);
    bool addValue(const std::string& fileName, const std::vector<std::string>& row);
    bool removeValue(const std::string& fileName, const std::string& id);
    bool setValue(const std::string& fileName, const std::string& id, const std::string& key,
                  const std::string& value);
    // Every table requested so far that changed since it was last written; a table
    // still as read from the pack with no saved copy (a fresh install's) holds
    // nothing of the player's and is not written. A failed file is logged by the
    // table and the rest go on. The player is told once per process life that
    // progress cannot be saved. Within a frame, a touch or an application callback
    // the tables are written once, when it ends. Settings that a failed write left
    // unsaved are written again with them.
    void saveAll();

    // For tests only: drops the instance and its tables, so the next getInstance()
    // reads the files afresh. Records made from the old tables must go first.
    static void destroyInstanceForTests();

private:
    std::string tableName(const std::string& fileName) const;
    // The table, or null after the failure line on the standard output.
    CsvData* tableFor(const std::string& fileName, const char* failureLine);
    bool saveTable(CsvData* table);

    engine::Map<std::string, CsvData*> _tables;
};

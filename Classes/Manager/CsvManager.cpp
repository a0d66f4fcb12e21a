/*
 * Keeps CSV tables in one map, keyed by the file name after the language choice, and loads a table
 * when a request does not find it there. The edit calls and save() reach their table through
 * tableFor(), which goes through getCsvData(). The edit calls only forward to the table; writing
 * is asked for through save() or saveAll().
 */
#include "Manager/CsvManager.h"

#include <cstdio>

#include "Common/CsvData.h"
#include "Common/DeviceLanguage.h"
#include "Common/SaveAlert.h"
#include "Common/SharedInstance.h"
#include "Constants/CsvConstants.h"
#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/SaveQueue.h"
#include "engine/Settings.h"

CsvManager* CsvManager::getInstance() { return SharedInstance<CsvManager>::get(); }

void CsvManager::destroyInstanceForTests() { SharedInstance<CsvManager>::drop(); }

CsvManager* CsvManager::create() { return engine::createAutoreleased<CsvManager>(); }

// The callback queued by saveAll() captures `this`, so it must be withdrawn before the map it
// walks is destroyed.
CsvManager::~CsvManager() { engine::SaveQueue::cancel(this); }

bool CsvManager::init() { return engine::Node::init(); }

std::string CsvManager::tableName(const std::string& fileName) const {
    bool japanese = Vantor::isJapaneseDevice();
    if (!japanese && fileName == CsvConstants::FileName::HINT) return CsvConstants::FileName::EN_HINT;
    return fileName;
}

// The map is searched by the resolved name, so on a device that is not Japanese HINT and EN_HINT
// share one table. A failed load is not stored, and the next request tries the file again.
CsvData* CsvManager::getCsvData(const std::string& fileName) {
    const std::string name = tableName(fileName);
    if (CsvData* table = _tables.at(name)) return table;
    return createCsvData(name);
}

// Takes the name as given: no language choice and no look into the map first.
CsvData* CsvManager::createCsvData(const std::string& fileName) {
    CsvData* table = CsvData::create(fileName);
    if (!table) return nullptr;
    if (const std::optional<int>& lost = table->getLostSavedCopy()) SaveAlert::reportUnreadable(*lost);
    _tables.insert(fileName, table);
    table->release();  // the map keeps it
    return table;
}

CsvData* CsvManager::tableFor(const std::string& fileName, const char* failureLine) {
    CsvData* table = getCsvData(fileName);
    if (!table) std::printf("%s NotFound fileName = %s\n", failureLine, fileName.c_str());
    return table;
}

bool CsvManager::save(const std::string& fileName) {
    CsvData* table = tableFor(fileName, "保存できませんでした。");
    return table && saveTable(table);
}

bool CsvManager::saveTable(CsvData* table) {
    if (table->save()) return true;
    // Read straight after the failed save, since another write in between could replace the last
    // error.
    SaveAlert::report(engine::FileUtils::getInstance()->getLastWriteError());
    return false;
}

bool CsvManager::addValue(const std::string& fileName, const std::vector<std::string>& row) {
    CsvData* table = tableFor(fileName, "追加できませんでした。");
    if (table) table->addValue(row);
    // True says only that the table was found, not that the edit changed anything; removeValue()
    // and setValue() answer the same way.
    return table != nullptr;
}

bool CsvManager::removeValue(const std::string& fileName, const std::string& id) {
    CsvData* table = tableFor(fileName, "追加できませんでした。");
    if (table) table->removeValue(id);
    return table != nullptr;
}

bool CsvManager::setValue(const std::string& fileName, const std::string& id, const std::string& key,
                          const std::string& value) {
    CsvData* table = tableFor(fileName, "更新できませんでした。");
    if (table) table->setValue(id, key, value);
    return table != nullptr;
}

void CsvManager::saveAll() {
    // The map is walked when the callback runs, so tables loaded after the request are covered
    // too.
    engine::SaveQueue::request(this, [this] {
        for (auto& entry : _tables)
            if (!entry.second->isUnsavedPackCopy()) saveTable(entry.second);
        engine::Settings::retryUnsaved();
    });
}

#include "Manager/CsvManager.h"

#include <cstdio>

#include "Common/CsvData.h"
#include "Constants/CsvConstants.h"
#include "engine/Application.h"

namespace {
CsvManager* s_instance = nullptr;
}

CsvManager* CsvManager::getInstance() {
    if (!s_instance) {
        s_instance = create();
        if (s_instance) s_instance->retain();
    }
    return s_instance;
}

void CsvManager::destroyInstanceForTests() {
    if (!s_instance) return;
    CsvManager* old = s_instance;
    s_instance = nullptr;
    old->_tables.clear();
    old->release();
}

CsvManager* CsvManager::create() { return engine::createAutoreleased<CsvManager>(); }

bool CsvManager::init() { return engine::Node::init(); }

std::string CsvManager::tableName(const std::string& fileName) const {
    bool japanese = engine::Application::getInstance()->getCurrentLanguage() == engine::LanguageType::JAPANESE;
    if (!japanese && fileName == CsvConstants::FileName::HINT) return CsvConstants::FileName::EN_HINT;
    return fileName;
}

CsvData* CsvManager::getCsvData(const std::string& fileName) {
    const std::string name = tableName(fileName);
    if (CsvData* table = _tables.at(name)) return table;
    return createCsvData(name);
}

CsvData* CsvManager::createCsvData(const std::string& fileName) {
    CsvData* table = CsvData::create(fileName);
    if (!table) return nullptr;
    _tables.insert(fileName, table);
    table->release();  // the map keeps it
    return table;
}

bool CsvManager::save(const std::string& fileName) {
    CsvData* table = getCsvData(fileName);
    if (!table) {
        std::printf("保存できませんでした。 NotFound fileName = %s\n", fileName.c_str());
        return false;
    }
    return table->save();
}

bool CsvManager::addValue(const std::string& fileName, const std::vector<std::string>& row) {
    CsvData* table = getCsvData(fileName);
    if (!table) {
        std::printf("追加できませんでした。 NotFound fileName = %s\n", fileName.c_str());
        return false;
    }
    table->addValue(row);
    return true;
}

bool CsvManager::removeValue(const std::string& fileName, const std::string& id) {
    CsvData* table = getCsvData(fileName);
    if (!table) {
        std::printf("追加できませんでした。 NotFound fileName = %s\n", fileName.c_str());
        return false;
    }
    table->removeValue(id);
    return true;
}

bool CsvManager::setValue(const std::string& fileName, const std::string& id, const std::string& key,
                          const std::string& value) {
    CsvData* table = getCsvData(fileName);
    if (!table) {
        std::printf("更新できませんでした。 NotFound fileName = %s\n", fileName.c_str());
        return false;
    }
    table->setValue(id, key, value);
    return true;
}

void CsvManager::saveAll() {
    for (auto& entry : _tables) entry.second->save();
}

#include "Common/CsvData.h"

#include <algorithm>

#include "Common/Common.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

using Vantor::Common::joinStrings;
using Vantor::Common::replaceString;
using Vantor::Common::splitString;

CsvData* CsvData::create(const std::string& fileName) {
    CsvData* table = new CsvData();
    if (table->init(fileName)) return table;
    delete table;
    return nullptr;
}

bool CsvData::init(const std::string& fileName) {
    if (!engine::Node::init()) return false;
    _fileName = fileName;
    _lines = readData(fileName);
    if (_lines.empty()) return false;
    setCsvData(_lines);
    _columnCount = static_cast<int>(_keys.size());
    // A saved copy that reads back to the same bytes needs no write until a change.
    if (!_savedText.empty() && encodeTable(_keys, _rows) == _savedText) markSynced();
    std::string().swap(_savedText);
    return true;
}

std::string CsvData::savedPath() const {
    return engine::FileUtils::getInstance()->getWritablePath() + _fileName;
}

std::vector<std::string> CsvData::readData(const std::string& fileName) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string saved = files->getWritablePath() + fileName;
    // An empty copy is taken for none: a table worth keeping always has its keys line.
    const std::string savedText = files->isFileExist(saved) ? files->getStringFromFile(saved) : "";
    if (!savedText.empty()) {
        std::vector<std::string> lines = decodeLines(savedText);
        _savedText = savedText;
        engine::log("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", fileName.c_str());
        return lines;
    }
    const std::string resource = files->fullPathForFilename(fileName);
    if (resource.empty()) engine::log("%s: no saved copy and no resource file", fileName.c_str());
    std::vector<std::string> lines = decodeLines(resource.empty() ? "" : files->getStringFromFile(resource));
    engine::log("%s:デフォルトデータ", fileName.c_str());
    return lines;
}

std::vector<std::string> CsvData::decodeLines(const std::string& text) {
    std::vector<std::string> lines = splitString(text, "\n");
    for (std::string& line : lines) line = replaceString(replaceString(line, "\r", ""), "\\n", "\n");
    return lines;
}

std::string CsvData::encodeTable(const Row& keys, const std::vector<Row>& rows) {
    std::string text = replaceString(joinStrings(keys, ","), "\n", "\\n");
    for (const Row& row : rows) {
        text += '\n';
        text += replaceString(joinStrings(row, ","), "\n", "\\n");
    }
    return text;
}

void CsvData::setCsvData(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    _keys = subCsvLine(lines.front());
    for (size_t i = 1; i < lines.size(); ++i) _rows.push_back(subCsvLine(lines[i]));
    changed();
}

int CsvData::getCount() const { return static_cast<int>(_rows.size()); }

CsvData::Row CsvData::getKeys() const { return _keys; }

int CsvData::getIndexByID(const std::string& id) const {
    for (size_t i = 0; i < _rows.size(); ++i) {
        if (!_rows[i].empty() && _rows[i][0] == id) return static_cast<int>(i);
    }
    return -1;
}

int CsvData::checkColumnNumber(const std::string& key) const {
    const size_t count = std::min(_keys.size(), static_cast<size_t>(std::max(_columnCount, 0)));
    for (size_t i = 0; i < count; ++i) {
        if (_keys[i] == key) return static_cast<int>(i);
    }
    engine::log("key = %s", key.c_str());
    ENGINE_ASSERT(false, "key is not found");
    return -1;
}

CsvData::ValueMap CsvData::getByID(const std::string& id) const {
    int index = getIndexByID(id);
    if (index < 0) {
        engine::log("%s", ("該当のIDが存在しません\ngetByID:" + id + "file :" + _fileName).c_str());
        return {};
    }
    return setKeyValue(_keys, _rows[static_cast<size_t>(index)]);
}

std::string CsvData::getValue(const std::string& id, const std::string& key) const {
    ValueMap row = getByID(id);
    auto it = row.find(key);
    return it == row.end() ? std::string() : it->second;
}

int CsvData::getValueCount(const std::string& id, const std::string& key) const {
    return static_cast<int>(getValue(id, key).size());
}

std::vector<std::string> CsvData::getValues(const std::string& key) const {
    std::vector<std::string> values;
    int column = checkColumnNumber(key);
    if (column < 0) return values;
    for (const Row& row : _rows) {
        values.push_back(static_cast<size_t>(column) < row.size() ? row[static_cast<size_t>(column)] : "");
    }
    return values;
}

std::vector<CsvData::ValueMap> CsvData::getValues(const std::string& key, const std::string& value) const {
    std::vector<ValueMap> found;
    int column = checkColumnNumber(key);
    if (column < 0) return found;
    for (const Row& row : _rows) {
        if (static_cast<size_t>(column) < row.size() && row[static_cast<size_t>(column)] == value) {
            found.push_back(setKeyValue(_keys, row));
        }
    }
    return found;
}

std::vector<CsvData::ValueMap> CsvData::getValues(const std::string& key, int number) const {
    return getValues(key, Vantor::Common::to_string(number));
}

std::vector<CsvData::ValueMap> CsvData::getAllValues() const {
    std::vector<ValueMap> all;
    for (const Row& row : _rows) all.push_back(setKeyValue(_keys, row));
    return all;
}

CsvData::ValueMap CsvData::getLastValue() const {
    if (_rows.empty()) return {};
    return setKeyValue(_keys, _rows.back());
}

std::vector<std::string> CsvData::getNestData(const std::string& cell) const { return splitString(cell, "|"); }

std::string CsvData::convertNestDataToString(const std::vector<std::string>& list) const {
    return joinStrings(list, "|");
}

std::vector<std::string> CsvData::subCsvLine(const std::string& line) const { return splitString(line, ","); }

std::string CsvData::makeCsvLine(const std::vector<std::string>& list) const { return joinStrings(list, ","); }

CsvData::ValueMap CsvData::setKeyValue(const Row& keys, const Row& cells) const {
    // A short row lacks the keys past its last cell; a repeated key keeps its first cell.
    ValueMap map;
    for (size_t i = 0; i < keys.size() && i < cells.size(); ++i) map.emplace(keys[i], cells[i]);
    return map;
}

void CsvData::output() const {
    engine::log("%s", _fileName.c_str());
    engine::log("%s", makeCsvLine(_keys).c_str());
    for (const Row& row : _rows) engine::log("%s", makeCsvLine(row).c_str());
}

void CsvData::setValue(const std::string& id, const std::string& key, const std::string& text) {
    int column = checkColumnNumber(key);
    int index = getIndexByID(id);
    if (index < 0) ENGINE_ASSERT(false, "not found ID =" + id);
    if (column < 0 || index < 0) return;
    Row row = _rows[static_cast<size_t>(index)];
    // A short row grows to reach the column, so the write is never lost.
    if (row.size() <= static_cast<size_t>(column)) row.resize(static_cast<size_t>(column) + 1);
    row[static_cast<size_t>(column)] = text;
    setValue(id, row);
}

void CsvData::setValue(const std::string& id, const std::string& key, int number) {
    setValue(id, key, Vantor::Common::to_string(number));
}

void CsvData::setValue(const std::string& id, const Row& row) {
    int index = getIndexByID(id);
    if (index < 0 || _rows[static_cast<size_t>(index)] == row) return;
    _rows[static_cast<size_t>(index)] = row;
    changed();
}

void CsvData::addValue(const Row& row) {
    _rows.push_back(row);
    changed();
}

void CsvData::removeValue(const std::string& id) {
    int index = getIndexByID(id);
    if (index < 0) return;
    _rows.erase(_rows.begin() + index);
    changed();
}

void CsvData::removeValue(const std::string& key, const std::string& value) {
    for (const ValueMap& row : getValues(key, value)) {
        auto it = _keys.empty() ? row.end() : row.find(_keys.front());
        removeValue(it == row.end() ? std::string() : it->second);
    }
}

void CsvData::removeValue(const std::string& key, int number) {
    removeValue(key, Vantor::Common::to_string(number));
}

void CsvData::resetValue() {
    if (_rows.empty()) return;
    _rows.clear();
    changed();
}

void CsvData::markSynced() {
    _syncedPath = savedPath();
    _synced = engine::FileUtils::getInstance()->getFileStamp(_syncedPath);
}

bool CsvData::save() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = savedPath();
    // A copy that is still the one written or read needs no write.
    if (path == _syncedPath && files->getFileStamp(path) == _synced) return true;
    if (!files->writeStringToFile(encodeTable(_keys, _rows), path)) {
        engine::log("%s: could not be saved to %s", _fileName.c_str(), path.c_str());
        return false;
    }
    markSynced();
    return true;
}

#include "Common/CsvData.h"

#include <algorithm>
#include <unordered_map>

#include "Common/Common.h"
#include "Constants/CsvConstants.h"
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
    _unchangedSinceRead = true;
    _columnCount = static_cast<int>(_keys.size());
    // A saved copy that reads back to the same bytes needs no write until a change.
    if (!_savedText.empty() && encodeTable(_keys, _rows) == _savedText) markSynced();
    std::string().swap(_savedText);
    return true;
}

std::string CsvData::savedPath() const {
    return engine::FileUtils::getInstance()->getWritablePath() + _fileName;
}

namespace {

// A saved copy is read a line at a time. What lies past many times the resource
// copy's size, or its longest line, is no save: left out unread.
constexpr size_t SAVED_SIZE_FACTOR = 16;
constexpr size_t SAVED_SIZE_FLOOR = 256 * 1024;
constexpr size_t SAVED_LINE_FLOOR = 4 * 1024;
// Reading stops here, however long the lines read past: no save comes near it.
constexpr size_t SAVED_READ_LIMIT = 16 << 20;
// Past this many, what a damaged copy lost is counted rather than listed.
constexpr size_t LEFT_OUT_LISTED = 10;

using Row = CsvData::Row;

// UTF-8 without control characters other than line feeds and tabs.
bool isText(const std::string& cell) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(cell.data());
    const size_t size = cell.size();
    for (size_t i = 0; i < size;) {
        const unsigned char c = bytes[i];
        if (c < 0x80) {
            if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) return false;
            ++i;
            continue;
        }
        size_t length = 0;
        // Bounds for the second byte only. After E0 and F0 they rule out overlong forms, after ED
        // the surrogates, and after F4 anything above U+10FFFF. Lead bytes C0 and C1 could only
        // start overlong forms, so they fall through to the refusal.
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // The length test comes first so that no byte past the end is read: a cell holding just a
        // lone E3 gives 0 + 3 > 1 and is refused.
        if (i + length > size || bytes[i + 1] < low || bytes[i + 1] > high) return false;
        for (size_t k = 2; k < length; ++k)
            if (bytes[i + k] < 0x80 || bytes[i + k] > 0xBF) return false;
        i += length;
    }
    return true;
}

// Where each cell of a line of column names goes among the keys; false when the
// line does not name columns: it must start with the id column and name each known
// column at most once.
bool columnsOf(const Row& keys, const Row& cells, std::vector<size_t>& columns) {
    columns.clear();
    // An exact match is taken before the search, since a table with a repeated column name would
    // fail the check for duplicates below.
    if (cells == keys) {
        for (size_t i = 0; i < keys.size(); ++i) columns.push_back(i);
        return true;
    }
    if (cells.empty() || cells.front() != keys.front()) return false;
    for (const std::string& cell : cells) {
        // A subset or another order is fine: with keys id,a,b the line id,b gives columns 0 and 2,
        // so cell 1 of each row goes to column 2.
        const auto key = std::find(keys.begin(), keys.end(), cell);
        if (key == keys.end()) return false;
        const size_t column = static_cast<size_t>(key - keys.begin());
        if (std::find(columns.begin(), columns.end(), column) != columns.end()) return false;
        columns.push_back(column);
    }
    return true;
}

std::string idOf(const std::string& line) { return line.substr(0, line.find(',')); }

std::string lineNumber(size_t index) { return "line " + std::to_string(index + 1); }

// The columns the game writes: the player's progress. Every other cell is the pack's.
bool isProgressColumn(const std::string& key) {
    namespace keys = CsvConstants::Keys;
    for (const char* progress : {keys::Item::IS_GET, keys::Item::IS_USE, keys::Condition::IS_COMPLATE, keys::Hint::IS_OPEN})
        if (key == progress) return true;
    return false;
}

// A saved copy's text as the line reader gives it: split at LF, CR LF or a lone CR.
engine::FileUtils::SavedLines linesOfText(const std::string& text) {
    engine::FileUtils::SavedLines saved;
    saved.outcome = engine::FileUtils::SavedRead::READ;
    saved.lines = splitString(replaceString(replaceString(text, "\r\n", "\n"), "\r", "\n"), "\n");
    return saved;
}

// The saved copy's lines as the overlay reads them: a byte-order mark skipped, "\n"
// pairs turned into line feeds, and the lines the reader gave up on as too long.
struct SavedText {
    std::vector<std::string> lines;
    std::vector<bool> tooLong;
};

SavedText savedTextOf(const engine::FileUtils::SavedLines& saved) {
    SavedText text{saved.lines, {}};
    std::vector<std::string>& lines = text.lines;
    if (!lines.empty() && lines.front().compare(0, 3, "\xEF\xBB\xBF") == 0) lines.front().erase(0, 3);
    for (std::string& line : lines) line = replaceString(line, "\\n", "\n");
    text.tooLong.assign(lines.size(), false);
    for (size_t i : saved.tooLong)
        if (i < lines.size()) text.tooLong[i] = true;
    return text;
}

// What the resource copy tells of its rows and columns.
struct PackShape {
    const Row& keys;
    const std::vector<Row>& rows;
    std::unordered_map<std::string, size_t> position;  // the first row of each id
    std::vector<bool> flags;     // the columns holding nothing but flags
    std::vector<bool> progress;  // the columns the game writes

    std::string idAt(size_t row) const { return rows[row].empty() ? std::string() : rows[row][0]; }
};

PackShape shapeOf(const Row& keys, const std::vector<Row>& rows) {
    PackShape pack{keys, rows, {}, {}, {}};
    for (size_t i = 0; i < rows.size(); ++i) pack.position.emplace(pack.idAt(i), i);
    // A column that holds nothing but flags in the resource copy takes nothing else.
    pack.flags.assign(keys.size(), !rows.empty());
    pack.flags[0] = false;
    for (const Row& row : rows)
        for (size_t c = 1; c < keys.size(); ++c)
            if (c >= row.size() || (row[c] != "0" && row[c] != "1")) pack.flags[c] = false;
    pack.progress.resize(keys.size());
    std::transform(keys.begin(), keys.end(), pack.progress.begin(), isProgressColumn);
    return pack;
}

// The first line that names the columns, and where each of its cells goes. When no
// line does, `line` is past the last one and the columns are the resource copy's.
struct Header {
    size_t line;
    std::vector<size_t> columns;
    bool named(const SavedText& text) const { return line != text.lines.size(); }
};

Header headerOf(const Row& keys, const SavedText& text) {
    Header header{text.lines.size(), {}};
    for (size_t i = 0; i < text.lines.size() && !header.named(text); ++i)
        if (columnsOf(keys, splitString(text.lines[i], ","), header.columns)) header.line = i;
    if (!header.named(text)) {
        header.columns.clear();
        for (size_t i = 0; i < keys.size(); ++i) header.columns.push_back(i);
    }
    return header;
}

// A saved line that may become the resource copy's row of its id.
struct Candidate {
    size_t line;
    size_t row;
    Row cells;
};

// Every line of the right width whose id the resource copy holds, in line order;
// the others are noted as left out.
std::vector<Candidate> candidatesOf(const SavedText& text, const Header& header, const PackShape& pack,
                                    std::vector<std::string>& leftOut) {
    std::vector<Candidate> candidates;
    for (size_t i = 0; i < text.lines.size(); ++i) {
        if (text.tooLong[i]) leftOut.push_back(lineNumber(i) + ": too long to be a row");
        if (i == header.line || text.lines[i].empty()) continue;
        Row cells = splitString(text.lines[i], ",");
        if (cells.size() != header.columns.size()) {
            leftOut.push_back(lineNumber(i) + ": " + std::to_string(cells.size()) + " cells where " +
                              std::to_string(header.columns.size()) + " were expected");
            continue;
        }
        const auto found = pack.position.find(cells[0]);
        if (found == pack.position.end()) {
            leftOut.push_back(lineNumber(i) + ": id \"" + cells[0] + "\" is not in the table");
            continue;
        }
        candidates.push_back({i, found->second, std::move(cells)});
    }
    return candidates;
}

// A line is in its place when it stands where a save writes it, or the line before
// or after it holds the id next to its own.
bool inPlace(const Candidate& c, const SavedText& text, const Header& header, const PackShape& pack) {
    const std::vector<std::string>& lines = text.lines;
    if (c.line == c.row + 1) return true;
    const bool before = c.row == 0 ? c.line == header.line + 1
                                   : c.line > 0 && c.line - 1 != header.line &&
                                         idOf(lines[c.line - 1]) == pack.idAt(c.row - 1);
    const bool after = c.row + 1 < pack.rows.size() && c.line + 1 < lines.size() && c.line + 1 != header.line &&
                       idOf(lines[c.line + 1]) == pack.idAt(c.row + 1);
    return before || after;
}

// For each candidate, the one its row takes: the first line of its id, unless the
// lines of that id differ and one of them is in its place.
std::vector<size_t> choiceOf(const std::vector<Candidate>& candidates, const SavedText& text, const Header& header,
                             const PackShape& pack) {
    std::vector<std::vector<size_t>> byRow(pack.rows.size());
    for (size_t k = 0; k < candidates.size(); ++k) byRow[candidates[k].row].push_back(k);
    std::vector<size_t> taken(candidates.size());
    for (const std::vector<size_t>& rivals : byRow) {
        if (rivals.empty()) continue;
        size_t pick = rivals.front();
        const bool differ = std::any_of(rivals.begin(), rivals.end(),
                                        [&](size_t r) { return candidates[r].cells != candidates[pick].cells; });
        if (differ) {
            const auto placed = std::find_if(rivals.begin(), rivals.end(),
                                             [&](size_t r) { return inPlace(candidates[r], text, header, pack); });
            if (placed != rivals.end()) pick = *placed;
        }
        for (size_t r : rivals) taken[r] = pick;
    }
    return taken;
}

// The chosen line's progress cells into its row; a cell that is not text, or not a
// flag in a column of flags, is noted as left out.
void layRow(const Candidate& c, const Header& header, const PackShape& pack, Row& row, std::vector<std::string>& leftOut) {
    for (size_t j = 1; j < c.cells.size(); ++j) {
        const size_t column = header.columns[j];
        const std::string& cell = c.cells[j];
        const char* fault = !isText(cell)                                          ? "is not text"
                            : pack.flags[column] && cell != "0" && cell != "1" ? "is not 0 or 1"
                                                                                   : nullptr;
        if (fault) {
            leftOut.push_back(lineNumber(c.line) + ": \"" + pack.keys[column] + "\" of " + c.cells[0] + " " + fault);
            continue;
        }
        if (!pack.progress[column]) continue;
        if (row.size() <= column) row.resize(column + 1);
        row[column] = cell;
    }
}

}  // namespace

CsvData::Overlay CsvData::layOver(const Row& keys, const std::vector<Row>& resourceRows,
                                  const std::string& savedText) {
    return layOver(keys, resourceRows, linesOfText(savedText));
}

CsvData::Overlay CsvData::layOver(const Row& keys, const std::vector<Row>& resourceRows,
                                  const engine::FileUtils::SavedLines& saved) {
    Overlay overlay;
    overlay.rows = resourceRows;
    if (keys.empty()) return overlay;
    const SavedText text = savedTextOf(saved);
    const PackShape pack = shapeOf(keys, resourceRows);
    const Header header = headerOf(keys, text);
    if (header.named(text))
        overlay.parsed = true;
    else
        overlay.leftOut.push_back("no line names the columns: read in the resource copy's order");

    const std::vector<Candidate> candidates = candidatesOf(text, header, pack, overlay.leftOut);
    const std::vector<size_t> taken = choiceOf(candidates, text, header, pack);
    for (size_t k = 0; k < candidates.size(); ++k) {
        const Candidate& c = candidates[k];
        if (taken[k] != k) {
            const Candidate& winner = candidates[taken[k]];
            if (winner.cells != c.cells)
                overlay.leftOut.push_back(lineNumber(c.line) + ": id " + c.cells[0] + " again, " +
                                          lineNumber(winner.line) + " taken");
            continue;
        }
        layRow(c, header, pack, overlay.rows[c.row], overlay.leftOut);
        overlay.parsed = true;
    }
    return overlay;
}

bool CsvData::keepAside(const std::string& path, const char* tag) {
    // moveAside gives back the new path, empty when the move failed. The flag then outlives
    // loading and makes save() try the move once more before it writes.
    const std::string aside = engine::FileUtils::getInstance()->moveAside(path, tag);
    _savedCopyInTheWay = aside.empty();
    if (_savedCopyInTheWay)
        engine::log("%s: the saved copy stays where it is and is not written over", _fileName.c_str());
    else
        engine::log("%s: the saved copy is kept as %s", _fileName.c_str(), aside.c_str());
    return !_savedCopyInTheWay;
}

namespace {

// A saved copy with no resource copy to lay it over is the whole table; no line of
// it when every one was too long.
std::vector<std::string> savedTableAlone(const std::string& fileName, const engine::FileUtils::SavedLines& saved) {
    if (!saved.tooLong.empty())
        engine::log("%s: saved copy: %zu lines too long: left out", fileName.c_str(), saved.tooLong.size());
    std::vector<std::string> lines;
    for (size_t i = 0, skip = 0; i < saved.lines.size(); ++i) {
        if (skip < saved.tooLong.size() && saved.tooLong[skip] == i) {
            ++skip;
            continue;
        }
        lines.push_back(replaceString(saved.lines[i], "\\n", "\n"));
    }
    return lines;
}

// The table's lines from the saved copy laid over the resource copy's; none when
// nothing of the saved copy can be read. What is left out is logged.
std::vector<std::string> savedOverResource(const std::string& fileName, const std::vector<std::string>& resourceLines,
                                           const engine::FileUtils::SavedLines& saved) {
    const Row keys = splitString(resourceLines.front(), ",");
    std::vector<Row> rows;
    for (size_t i = 1; i < resourceLines.size(); ++i) rows.push_back(splitString(resourceLines[i], ","));
    const CsvData::Overlay overlay = CsvData::layOver(keys, rows, saved);
    for (size_t i = 0; i < overlay.leftOut.size() && i < LEFT_OUT_LISTED; ++i)
        engine::log("%s: saved copy, %s: left out", fileName.c_str(), overlay.leftOut[i].c_str());
    if (overlay.leftOut.size() > LEFT_OUT_LISTED)
        engine::log("%s: saved copy: %zu more left out", fileName.c_str(), overlay.leftOut.size() - LEFT_OUT_LISTED);
    if (!overlay.parsed) return {};
    std::vector<std::string> lines{joinStrings(keys, ",")};
    for (const Row& row : overlay.rows) lines.push_back(joinStrings(row, ","));
    return lines;
}

}  // namespace

std::vector<std::string> CsvData::readData(const std::string& fileName) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string resource = files->fullPathForFilename(fileName);
    const std::string resourceText = resource.empty() ? "" : files->getStringFromFile(resource);
    const std::vector<std::string> resourceLines = decodeLines(resourceText);
    size_t longestLine = 0;
    for (const std::string& line : resourceLines) longestLine = std::max(longestLine, line.size());
    const std::string savedPath = files->getWritablePath() + fileName;
    using Read = engine::FileUtils::SavedRead;
    const engine::FileUtils::SavedLines saved = files->readSavedLines(
        savedPath, std::max(SAVED_SIZE_FACTOR * longestLine, SAVED_LINE_FLOOR),
        std::max(SAVED_SIZE_FACTOR * resourceText.size(), SAVED_SIZE_FLOOR), SAVED_READ_LIMIT);
    _readWithoutSavedCopy = saved.outcome == Read::MISSING;

    if (saved.outcome == Read::UNREADABLE) {
        engine::log("%s: the saved copy cannot be read (%s)", fileName.c_str(), saved.reason.c_str());
        giveUpSavedCopy(savedPath, "unreadable", saved.error);
    } else if (saved.outcome == Read::READ && saved.plain && saved.lines == std::vector<std::string>{""}) {
        engine::log("%s: the saved copy is empty", fileName.c_str());
        giveUpSavedCopy(savedPath, "damaged", 0);
    } else if (saved.outcome == Read::READ) {
        if (saved.plain) _savedText = joinStrings(saved.lines, "\n");
        if (saved.cut)
            engine::log("%s: saved copy: not read past line %zu: far larger than a save", fileName.c_str(),
                        saved.lines.size());
        const std::vector<std::string> lines =
            resource.empty() ? savedTableAlone(fileName, saved) : savedOverResource(fileName, resourceLines, saved);
        if (!lines.empty()) {
            engine::log("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", fileName.c_str());
            return lines;
        }
        engine::log("%s: the saved copy is damaged: nothing in it can be read", fileName.c_str());
        giveUpSavedCopy(savedPath, "damaged", 0);
    }
    if (resource.empty()) engine::log("%s: no saved copy and no resource file", fileName.c_str());
    engine::log("%s:デフォルトデータ", fileName.c_str());
    return resourceLines;
}

void CsvData::giveUpSavedCopy(const std::string& path, const char* tag, int error) {
    _lostSavedCopy = error;
    keepAside(path, tag);
}

std::vector<std::string> CsvData::decodeLines(const std::string& text) {
    std::vector<std::string> lines = splitString(text, "\n");
    // Unescaping after the split keeps a line feed inside a cell from cutting its row in two.
    for (std::string& line : lines) line = replaceString(replaceString(line, "\r", ""), "\\n", "\n");
    return lines;
}

std::string CsvData::encodeTable(const Row& keys, const std::vector<Row>& rows) {
    // The mirror of decodeLines: with line feeds escaped, a row stays on one line even if its
    // cells hold some.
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
    indexRows();
    changed();
}

void CsvData::indexRows() {
    _rowOfId.clear();
    for (size_t i = 0; i < _rows.size(); ++i)
        if (!_rows[i].empty()) _rowOfId.emplace(_rows[i][0], i);
}

int CsvData::getCount() const { return static_cast<int>(_rows.size()); }

CsvData::Row CsvData::getKeys() const { return _keys; }

int CsvData::getIndexByID(const std::string& id) const {
    const auto found = _rowOfId.find(id);
    return found == _rowOfId.end() ? -1 : static_cast<int>(found->second);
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

namespace {

void logNoSuchID(const std::string& id, const std::string& file) {
    engine::log("%s", ("該当のIDが存在しません\ngetByID:" + id + "file :" + file).c_str());
}

}  // namespace

CsvData::ValueMap CsvData::getByID(const std::string& id) const {
    int index = getIndexByID(id);
    if (index < 0) {
        logNoSuchID(id, _fileName);
        return {};
    }
    return setKeyValue(_keys, _rows[static_cast<size_t>(index)]);
}

// The cell getByID(id) would map the key to, without making the whole map: screens
// read many cells one by one.
std::string CsvData::getValue(const std::string& id, const std::string& key) const {
    const int index = getIndexByID(id);
    if (index < 0) {
        logNoSuchID(id, _fileName);
        return "";
    }
    const Row& cells = _rows[static_cast<size_t>(index)];
    // The first column of that name, matching setKeyValue, where emplace keeps the first cell. An
    // unknown key gives an empty text here, while checkColumnNumber logs and asserts.
    const auto first = std::find(_keys.begin(), _keys.end(), key);
    const size_t column = static_cast<size_t>(first - _keys.begin());
    return first != _keys.end() && column < cells.size() ? cells[column] : std::string();
}

int CsvData::getValueCount(const std::string& id, const std::string& key) const {
    // Counts the bytes of the cell, not its entries: "1|2|3" gives 5.
    return static_cast<int>(getValue(id, key).size());
}

std::vector<std::string> CsvData::getValues(const std::string& key) const {
    std::vector<std::string> values;
    int column = checkColumnNumber(key);
    if (column < 0) return values;
    for (const Row& row : _rows) {
        // Short rows add an empty text, so entry i still belongs to row i.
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
    const size_t at = static_cast<size_t>(column);
    const Row& current = _rows[static_cast<size_t>(index)];
    if (at < current.size() && current[at] == text) return;
    Row row = current;
    // A short row grows to reach the column, so the write is never lost.
    if (row.size() <= at) row.resize(at + 1);
    row[at] = text;
    replaceRow(static_cast<size_t>(index), std::move(row));
}

void CsvData::setValue(const std::string& id, const std::string& key, int number) {
    setValue(id, key, Vantor::Common::to_string(number));
}

void CsvData::setValue(const std::string& id, const Row& row) {
    int index = getIndexByID(id);
    if (index < 0 || _rows[static_cast<size_t>(index)] == row) return;
    replaceRow(static_cast<size_t>(index), row);
}

void CsvData::replaceRow(size_t index, Row row) {
    const bool sameId = !row.empty() && !_rows[index].empty() && row[0] == _rows[index][0];
    _rows[index] = std::move(row);
    if (!sameId) indexRows();
    changed();
}

void CsvData::addValue(const Row& row) {
    _rows.push_back(row);
    if (!row.empty()) _rowOfId.emplace(row[0], _rows.size() - 1);
    changed();
}

void CsvData::removeValue(const std::string& id) {
    int index = getIndexByID(id);
    if (index < 0) return;
    _rows.erase(_rows.begin() + index);
    indexRows();
    changed();
}

void CsvData::removeValue(const std::string& key, const std::string& value) {
    // getValues returns copies, so the loop is unaffected by the rows erased within it. The id is
    // read from each copy under the first column's name.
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
    _rowOfId.clear();
    changed();
}

void CsvData::markSynced() {
    _syncedPath = savedPath();
    // Call only while file and memory agree: the stamp taken here is what lets save() skip later.
    _synced = engine::FileUtils::getInstance()->getFileStamp(_syncedPath);
}

bool CsvData::isUnsavedPackCopy() const {
    return _readWithoutSavedCopy && _unchangedSinceRead &&
           engine::FileUtils::getInstance()->getFileStamp(savedPath()).empty();
}

bool CsvData::save() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = savedPath();
    // A copy that is still the one written or read needs no write.
    if (!_savedCopyInTheWay && path == _syncedPath && files->getFileStamp(path) == _synced) return true;
    // Order matters: while a bad copy is in the way, the write is reached only once keepAside has
    // moved it, which also clears the flag.
    if ((_savedCopyInTheWay && !keepAside(path, "unreadable")) || !files->writeStringToFile(encodeTable(_keys, _rows), path)) {
        engine::log("%s: could not be saved to %s", _fileName.c_str(), path.c_str());
        return false;
    }
    // Reached only after a successful write, so a failed one is never taken for a synced copy.
    markSynced();
    return true;
}

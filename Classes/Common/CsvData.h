#pragma once
// One progress table in memory: the first line of its file names the columns, the
// first cell of every further line is the row id. Read once (the resource copy, with
// the saved copy in the writable directory laid over it), changed in memory, written
// back whole by save().
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Node.h"

class CsvData : public engine::Node {
public:
    using Row = std::vector<std::string>;
    using ValueMap = std::map<std::string, std::string>;

    // Owned by the caller with one reference (not autoreleased); null when init fails.
    static CsvData* create(const std::string& fileName);
    using engine::Node::init;
    virtual bool init(const std::string& fileName);

    // The table's lines after unescaping: the resource copy with the saved copy's
    // rows and progress cells laid over it. The saved copy is read a line at a time:
    // an over-long line, and what lies far past a save's size, are left out. A saved
    // copy that cannot be read or parsed at all is moved aside, never written over.
    std::vector<std::string> readData(const std::string& fileName);
    // Set when a saved copy stood there and nothing of it could be read, so the
    // table started from the resource copy: the errno of the read that failed, or 0
    // when it was read and held nothing readable.
    const std::optional<int>& getLostSavedCopy() const { return _lostSavedCopy; }
    void setCsvData(const std::vector<std::string>& lines);

    // File text to lines: split at line feeds, carriage returns dropped, "\n" pairs
    // turned into line feeds.
    static std::vector<std::string> decodeLines(const std::string& text);
    // Keys and rows to file text: cells joined by commas, line feeds written as "\n",
    // no line break after the last line.
    static std::string encodeTable(const Row& keys, const std::vector<Row>& rows);

    // A saved copy's lines laid over the resource copy's rows, by id and column name.
    // The saved copy supplies only the columns the game writes, the player's progress
    // ("isGet", "isUse", "isComplate", "isOpen"); every other cell (texts, pictures, a
    // hint's conditions) stays the resource copy's. A byte-order mark is skipped. The
    // column names may stand on any line; when no line names them, the resource
    // copy's order is taken. A line with the wrong number of cells, an id the
    // resource copy lacks, or a line too long to read, is left out; so is a cell that
    // is not UTF-8 text, or that is not 0 or 1 in a column holding only flags. Where
    // one id stands on several differing lines, the one in its place (where a save
    // writes it, or next to its neighbours' ids) wins, else the first.
    struct Overlay {
        std::vector<Row> rows;  // the resource copy's rows, in its order, with every saved progress cell taken
        bool parsed = false;    // the saved copy named its columns or gave at least one row
        std::vector<std::string> leftOut;  // one entry per line or cell left out
    };
    static Overlay layOver(const Row& keys, const std::vector<Row>& resourceRows,
                           const engine::FileUtils::SavedLines& saved);
    // The same for a saved copy's whole text, its lines ending in LF, CR LF or a lone CR.
    static Overlay layOver(const Row& keys, const std::vector<Row>& resourceRows, const std::string& savedText);

    int getCount() const;
    Row getKeys() const;
    int getIndexByID(const std::string& id) const;
    int checkColumnNumber(const std::string& key) const;
    ValueMap getByID(const std::string& id) const;
    std::string getValue(const std::string& id, const std::string& key) const;
    int getValueCount(const std::string& id, const std::string& key) const;
    std::vector<std::string> getValues(const std::string& key) const;
    std::vector<ValueMap> getValues(const std::string& key, const std::string& value) const;
    std::vector<ValueMap> getValues(const std::string& key, int number) const;
    std::vector<ValueMap> getAllValues() const;
    ValueMap getLastValue() const;

    std::vector<std::string> getNestData(const std::string& cell) const;
    std::string convertNestDataToString(const std::vector<std::string>& list) const;
    std::vector<std::string> subCsvLine(const std::string& line) const;
    std::string makeCsvLine(const std::vector<std::string>& list) const;
    ValueMap setKeyValue(const Row& keys, const Row& cells) const;
    void output() const;

    void setValue(const std::string& id, const std::string& key, const std::string& text);
    void setValue(const std::string& id, const std::string& key, int number);
    void setValue(const std::string& id, const Row& row);
    void addValue(const Row& row);
    void removeValue(const std::string& id);
    void removeValue(const std::string& key, const std::string& value);
    void removeValue(const std::string& key, int number);
    void resetValue();

    // Atomic: a failed write is logged with the file name, returns false and leaves
    // the previous save whole. Writes nothing (and returns true) while the saved
    // copy in the writable directory holds the table as it is.
    bool save();
    // No saved copy stood in the writable directory when the table was read, none
    // stands there now, and the table has not changed since: a save would keep
    // nothing that the next read does not give anyway.
    bool isUnsavedPackCopy() const;

    const std::string& getFileName() const { return _fileName; }

private:
    std::string savedPath() const;
    void changed() {
        _synced = {};
        _unchangedSinceRead = false;
    }
    // After the rows were read, or a row removed or given another id.
    void indexRows();
    // The row at the index becomes another, which may hold another id.
    void replaceRow(size_t index, Row row);
    // The saved copy holds the table as it is now.
    void markSynced();
    // Moves the saved copy out of the way; false (and the table will not save) when it stays.
    bool keepAside(const std::string& path, const char* tag);
    // Nothing of the saved copy could be read: it is kept aside and the loss noted.
    void giveUpSavedCopy(const std::string& path, const char* tag, int error);

    int _columnCount = 0;
    std::string _fileName;
    std::vector<std::string> _lines;
    Row _keys;
    std::vector<Row> _rows;
    // The first row of each id, so that a lookup by id costs no scan of the rows.
    std::unordered_map<std::string, size_t> _rowOfId;
    // The saved copy as read, until init() has compared it with the table.
    std::string _savedText;
    // The saved copy known to hold the table as it is in memory: its path and the
    // file as it was then. Empty when none is.
    std::string _syncedPath;
    engine::FileUtils::FileStamp _synced;
    // A saved copy that could not be read nor moved aside: never written over.
    bool _savedCopyInTheWay = false;
    bool _readWithoutSavedCopy = false;
    bool _unchangedSinceRead = false;
    std::optional<int> _lostSavedCopy;
};

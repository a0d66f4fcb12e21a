/*
 * Checks on each call of frame that touch blockers do not outstay their limit, that the item bar
 * agrees with the item records, and that freshly written save files are whole. Each check returns
 * an empty string when all is well and a description otherwise. The first description is kept and
 * ends the watch. Blocker ages and the last write count seen are carried from one call to the
 * next.
 */
#include "Invariants.h"

#include <set>
#include <vector>

#include "Common/BaseLayer.h"
#include "Common/CsvData.h"
#include "Game.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Common/Item.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Settings.h"

namespace play {

namespace {

// Each name serves twice: as the file in the writable folder and as the key of the table in
// memory.
constexpr const char* TABLES[] = {"Item.csv", "Condition.csv"};

// "save/Item.csv" gives "Item.csv"; a path without a slash comes back whole.
std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool Invariants::frame() {
    // After a violation nothing is counted or checked again, so the first message and its frame
    // number stay.
    if (!_violation.empty()) return false;
    ++_frame;
    _violation = checkBlockers();
    // A later check runs only if the earlier ones passed, so one frame reports one violation at
    // most.
    if (_violation.empty()) _violation = checkSlots();
    if (_violation.empty()) _violation = checkSaves();
    if (!_violation.empty()) _violation = "frame " + std::to_string(_frame) + " of the watch: " + _violation;
    return _violation.empty();
}

std::string Invariants::checkBlockers() {
    // Game time: a trip to the background stops the clock of every timed end.
    const double now = engine::Director::getInstance()->getTotalTime();
    // Rebuilt on each call: a blocker seen before keeps its first time, a new one starts at `now`,
    // and one that has left the scene is forgotten by the swap. First seen at 10.0, a blocker has
    // age 3.5 at 13.5.
    std::map<const engine::Node*, double> seen;
    if (engine::Node* scene = Game::currentScene())
        for (const engine::Node* child : scene->getChildren())
            if (dynamic_cast<const BaseLayer*>(child) && child->getGlobalZOrder() == GameManager::BLOCKER_Z) {
                auto known = _blockerSince.find(child);
                seen[child] = known == _blockerSince.end() ? now : known->second;
            }
    _blockerSince.swap(seen);
    for (const auto& blocker : _blockerSince) {
        const double age = now - blocker.second;
        if (age > MAX_BLOCKER_SECONDS) {
            // Only the wording depends on this; held and timed blockers have the same limit.
            const bool held = blocker.first == GameManager::getInstance()->getInteractionBlocker();
            return std::string(held ? "the held" : "a timed") + " touch blocker has lain " +
                   std::to_string(static_cast<int>(age)) + " s on the current scene (of type " + std::to_string(Game::sceneType()) + ")";
        }
    }
    return "";
}

std::string Invariants::checkSlots() {
    if (!Game::hasItemBar()) return "";
    std::set<int> held;
    for (int item : Game::slots()) {
        // Empty slots may repeat, so they are skipped before the duplicate test.
        if (!item) continue;
        if (!held.insert(item).second) return "item " + std::to_string(item) + " shows in two slots";
        Item* record = ItemManager::getInstance()->getItem(item);
        // A shown item must be got and not yet used. Item 7, got and used, reads "slot shows item
        // 7, recorded got and used".
        if (!record->isGet() || record->isUse())
            return "slot shows item " + std::to_string(item) + ", recorded " + (record->isGet() ? "" : "not ") +
                   "got and " + (record->isUse() ? "" : "not ") + "used";
    }
    return "";
}

std::string Invariants::checkSaves() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const uint64_t writes = files->getCounters().writes;
    // The files are read back only when the write counter has moved, which spares the disk on
    // other frames.
    if (writes == _writesSeen) return "";
    _writesSeen = writes;
    const std::string folder = files->getWritablePath();
    for (const char* table : TABLES)
        if (std::string damage = damageOf(folder + table); !damage.empty()) return damage;
    return damageOf(folder + engine::Settings::FILE_NAME);
}

std::string Invariants::damageOf(const std::string& path) {
    const engine::FileUtils::SavedFile saved =
        engine::FileUtils::getInstance()->readSavedFile(path, engine::Settings::MAX_FILE_SIZE);
    // A file that does not exist is no damage.
    if (saved.outcome == engine::FileUtils::SavedRead::MISSING) return "";
    const std::string name = baseName(path);
    if (saved.outcome != engine::FileUtils::SavedRead::READ) return name + " cannot be read: " + saved.reason;
    if (name == engine::Settings::FILE_NAME) {
        const engine::Settings::Parsed parsed = engine::Settings::parse(saved.data);
        return parsed.whole ? "" : name + " is torn";
    }
    // Every row of the table in memory, in its place, with all its cells.
    CsvData* table = CsvManager::getInstance()->getCsvData(name);
    // With no table in memory there is nothing to compare the file with.
    if (!table) return "";
    const CsvData::Row keys = table->getKeys();
    // The first column holds the row ids, which fix the expected number and order of rows.
    const std::vector<std::string> ids = table->getValues(keys.front());
    std::vector<std::string> lines = CsvData::decodeLines(saved.data);
    // A final line break can leave one empty last line, which is not a row.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.empty() || table->subCsvLine(lines.front()) != keys) return name + " is torn: no column names";
    // One line of column names plus one per id: 40 ids need 41 lines, and 38 lines give "37 rows
    // of 40".
    if (lines.size() != ids.size() + 1)
        return name + " is torn: " + std::to_string(lines.size() - 1) + " rows of " + std::to_string(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        const CsvData::Row cells = table->subCsvLine(lines[i + 1]);
        // Compares the cell count and the id only; a changed value in another cell goes unnoticed.
        if (cells.size() != keys.size() || cells.front() != ids[i]) return name + " is torn at row " + ids[i];
    }
    return "";
}

}  // namespace play

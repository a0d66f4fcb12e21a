/*
 * Boils the game's state down to three 64-bit hashes, so two states can be compared by their
 * numbers. compute() takes them from the record tables, the settings file and the node tree of the
 * running scene, all by way of fnv(), and text() prints them on one line.
 */
#include "StateHash.h"

#include <cstdio>

#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Settings.h"

namespace play {

namespace {

constexpr const char* TABLES[] = {"Item.csv", "Condition.csv"};

// The "^" closes a node after its children, so nesting counts: B inside A hashes A, B, ^, ^, while
// B beside A hashes A, ^, B, ^.
uint64_t hashTree(const engine::Node* node, uint64_t hash) {
    hash = StateHash::fnv(node->describe() + "\n", hash);
    for (const engine::Node* child : node->getChildren()) hash = hashTree(child, hash);
    return StateHash::fnv("^", hash);
}

std::string hex(uint64_t value) {
    // Room for sixteen digits and the closing null; 255 gives 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

}  // namespace

// Passing an earlier result as hash continues it: "a" and then "b" gives the same as "ab". The
// unsigned char keeps bytes above 127 from being sign-extended before the XOR.
uint64_t StateHash::fnv(const std::string& data, uint64_t hash) {
    for (unsigned char c : data) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    return hash;
}

StateHash StateHash::compute() {
    StateHash state;
    state.records = fnv("");
    for (const char* name : TABLES) {
        CsvData* table = CsvManager::getInstance()->getCsvData(name);
        if (!table) continue;
        const CsvData::Row keys = table->getKeys();
        for (const std::string& id : table->getValues(keys.front()))
            for (const std::string& key : keys) state.records = fnv(id + "," + table->getValue(id, key) + "\n", state.records);
    }
    // Flushed before the file is read, so settings not yet written out are hashed as well.
    engine::Settings::getInstance()->flush();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    state.settings = fnv(files->getStringFromFile(files->getWritablePath() + engine::Settings::FILE_NAME));
    // Without a running scene, the tree hash stays that of an empty text.
    state.tree = fnv("");
    if (const engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        state.tree = hashTree(scene, state.tree);
    return state;
}

std::string StateHash::text() const {
    return "records " + hex(records) + " settings " + hex(settings) + " tree " + hex(tree);
}

}  // namespace play

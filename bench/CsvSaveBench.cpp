// What saving the progress costs in play: CsvManager::saveAll of the tables the game
// writes (items, conditions, the device's hint table) against the limit, one plain
// atomic write per file of the same bytes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

const char* const TABLES[] = {"Item.csv", "Condition.csv", "Hint.csv"};

// A fresh writable folder and the resource pack's tables, all three loaded.
class SaveFolder {
public:
    SaveFolder() {
        engine::setLogEcho(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "escape-bench-XXXXXX").string();
        _path = mkdtemp(pattern.data()) ? pattern : std::string();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(_path);
        files->setResourceRoot((std::filesystem::path(__FILE__).parent_path().parent_path() / "Resources").string());
        files->setSearchPaths({"res/CsvData"});
        engine::Application::getInstance()->setCurrentLanguage(engine::LanguageType::JAPANESE);
        for (const char* name : TABLES) CsvManager::getInstance()->getCsvData(name);
    }
    ~SaveFolder() {
        CsvManager::destroyInstanceForTests();
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    std::string file(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

void BM_SaveAll(benchmark::State& state) {
    SaveFolder folder;
    CsvManager* tables = CsvManager::getInstance();
    for (auto _ : state) tables->saveAll();
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMicrosecond);

void BM_PlainAtomicWrites(benchmark::State& state) {
    SaveFolder folder;
    struct File {
        std::string path;
        std::string bytes;
    };
    std::vector<File> files;
    for (const char* name : TABLES) {
        CsvData* table = CsvManager::getInstance()->getCsvData(name);
        std::vector<CsvData::Row> rows;
        for (const auto& map : table->getAllValues()) {
            CsvData::Row row;
            for (const std::string& key : table->getKeys()) row.push_back(map.count(key) ? map.at(key) : "");
            rows.push_back(row);
        }
        files.push_back({folder.file(name), CsvData::encodeTable(table->getKeys(), rows)});
    }
    engine::FileUtils* io = engine::FileUtils::getInstance();
    for (auto _ : state) {
        for (const File& f : files) benchmark::DoNotOptimize(io->writeStringToFile(f.bytes, f.path));
    }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_PlainAtomicWrites)->Unit(benchmark::kMicrosecond);

// One step of play: a condition is marked, then everything is saved.
void BM_MarkAndSaveAll(benchmark::State& state) {
    SaveFolder folder;
    CsvManager* tables = CsvManager::getInstance();
    CsvData* conditions = tables->getCsvData("Condition.csv");
    int flip = 0;
    for (auto _ : state) {
        conditions->setValue("2050", "isComplate", (flip ^= 1) ? "1" : "0");
        tables->saveAll();
    }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_MarkAndSaveAll)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

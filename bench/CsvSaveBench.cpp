// What saving the progress costs: CsvManager::saveAll of the three tables the game
// writes (items, conditions, the device's hint table), each changed, against the
// floor of a plain write, fsync and rename of the same bytes made here; and a
// saveAll with nothing changed, which writes nothing. The run ends with the ratio
// of the save to the floor, and fails when it passes MAX_RATIO.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

const char* const TABLES[] = {"Item.csv", "Condition.csv", "Hint.csv"};
// The save's own work (encoding, the folder's fsync that makes the rename durable)
// on top of the floor; a save that wrote twice or listed the folder would pass it.
constexpr double MAX_RATIO = 2.5;

// The pack's tables loaded into a fresh writable folder.
class SaveFolder : public BenchFolder {
public:
    SaveFolder() {
        engine::setLogEcho(false);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(path());
        files->setResourceRoot(resources());
        files->setSearchPaths({"res/CsvData"});
        engine::Application::getInstance()->setCurrentLanguage(engine::LanguageType::JAPANESE);
        for (const char* name : TABLES) CsvManager::getInstance()->getCsvData(name);
    }
    ~SaveFolder() { CsvManager::destroyInstanceForTests(); }
};

// One cell of every table flipped, so that each has something to write.
void changeEveryTable(int round) {
    CsvManager* tables = CsvManager::getInstance();
    const char* flag = round % 2 ? "1" : "0";
    tables->getCsvData("Item.csv")->setValue("1050", "isGet", flag);
    tables->getCsvData("Condition.csv")->setValue("2050", "isComplate", flag);
    tables->getCsvData("Hint.csv")->setValue("3001", "isOpen", flag);
}

void BM_SaveAllChanged(benchmark::State& state) {
    SaveFolder folder;
    CsvManager* tables = CsvManager::getInstance();
    int round = 0;
    for (auto _ : state) {
        changeEveryTable(++round);
        tables->saveAll();
    }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_SaveAllChanged)->Unit(benchmark::kMicrosecond);

bool writeFsyncRename(const std::string& bytes, const std::string& path) {
    const std::string temp = path + ".plain";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok && ::rename(temp.c_str(), path.c_str()) == 0;
}

void BM_PlainWriteFsyncRename(benchmark::State& state) {
    SaveFolder folder;
    std::vector<std::pair<std::string, std::string>> files;
    for (const char* name : TABLES) {
        CsvData* table = CsvManager::getInstance()->getCsvData(name);
        std::vector<CsvData::Row> rows;
        for (const auto& map : table->getAllValues()) {
            CsvData::Row row;
            for (const std::string& key : table->getKeys()) row.push_back(map.count(key) ? map.at(key) : "");
            rows.push_back(row);
        }
        files.emplace_back(folder.file(name), CsvData::encodeTable(table->getKeys(), rows));
    }
    for (auto _ : state) {
        for (const auto& [path, bytes] : files)
            if (!writeFsyncRename(bytes, path)) state.SkipWithError("the plain write failed");
    }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_PlainWriteFsyncRename)->Unit(benchmark::kMicrosecond);

void BM_SaveAllUnchanged(benchmark::State& state) {
    SaveFolder folder;
    CsvManager* tables = CsvManager::getInstance();
    tables->saveAll();
    const uint64_t before = engine::FileUtils::getInstance()->getCounters().writes;
    for (auto _ : state) tables->saveAll();
    state.counters["writes"] = static_cast<double>(engine::FileUtils::getInstance()->getCounters().writes - before);
}
BENCHMARK(BM_SaveAllUnchanged)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration besides printing it.
class Recorder : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> perIteration;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.iterations > 0) perIteration[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    const auto save = recorder.perIteration.find("BM_SaveAllChanged");
    const auto plain = recorder.perIteration.find("BM_PlainWriteFsyncRename");
    if (save == recorder.perIteration.end() || plain == recorder.perIteration.end() || plain->second <= 0) return 0;
    const double ratio = save->second / plain->second;
    const bool ok = ratio <= MAX_RATIO;
    std::printf("saveAll of three changed tables / plain write, fsync and rename of the same bytes: %.2f (at most %.2f): %s\n",
                ratio, MAX_RATIO, ok ? "ok" : "TOO SLOW");
    return ok ? 0 : 1;
}

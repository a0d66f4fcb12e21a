// What saving the progress costs, as the game saves: CsvManager::saveAll of the
// three tables it writes (items, conditions, the device's hint table), each
// changed, in a frame's batch (one folder sync for the three), against the floor
// of a plain write, fsync and rename of the same bytes for each file and one
// fsync of the folder, made here. The two are timed in the same rounds, the order
// swapped each round, in a folder that holds 0, 1,000 or 10,000 other files.
// Budget: the median round's save within 1.2 times its floor. A saveAll with
// nothing changed writes nothing.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "BenchFolder.h"
#include "Budget.h"
#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SaveQueue.h"

namespace {

const char* const TABLES[] = {"Item.csv", "Condition.csv", "Hint.csv"};
// The save's own work (encoding, its temporary names) on top of the floor.
constexpr double kRatioBudget = 1.2;

// The pack's tables loaded into a fresh writable folder beside `others` files.
class SaveFolder : public BenchFolder {
public:
    explicit SaveFolder(int others) {
        engine::setLogEcho(false);
        for (int i = 0; i < others; ++i) std::ofstream(file("other-" + std::to_string(i) + ".txt")) << i;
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

void saveInAFrame() {
    engine::SaveQueue::Batch frame;
    CsvManager::getInstance()->saveAll();
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool writeFsyncRename(const std::string& bytes, const std::string& path) {
    const std::string temp = path + ".plain";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok && ::rename(temp.c_str(), path.c_str()) == 0;
}

bool fsyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

double secondsOf(const std::function<bool()>& work, bool& ok) {
    const auto start = std::chrono::steady_clock::now();
    ok = work() && ok;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SaveAgainstPlainWrite(benchmark::State& state) {
    const int others = static_cast<int>(state.range(0));
    SaveFolder folder(others);
    // The plain files beside the tables, written with the bytes of the last save.
    int round = 1;
    changeEveryTable(round);
    saveInAFrame();
    std::vector<std::pair<std::string, std::string>> plain;
    for (const char* name : TABLES) plain.emplace_back(folder.file(std::string("plain-") + name), readWhole(folder.file(name)));

    const uint64_t writesBefore = engine::FileUtils::getInstance()->getCounters().writes;
    std::vector<double> ratios;
    double saveTotal = 0.0, plainTotal = 0.0;
    bool ok = true;
    for (auto _ : state) {
        changeEveryTable(++round);
        auto save = [] {
            saveInAFrame();
            return true;
        };
        auto floor = [&] {
            bool written = true;
            for (const auto& [path, bytes] : plain) written = writeFsyncRename(bytes, path) && written;
            return fsyncFolder(folder.path()) && written;
        };
        double s = 0.0, p = 0.0;
        if (round % 2) {
            s = secondsOf(save, ok);
            p = secondsOf(floor, ok);
        } else {
            p = secondsOf(floor, ok);
            s = secondsOf(save, ok);
        }
        saveTotal += s;
        plainTotal += p;
        ratios.push_back(s / p);
        state.SetIterationTime(s);
    }
    const uint64_t writes = engine::FileUtils::getInstance()->getCounters().writes - writesBefore;
    if (!ok) state.SkipWithError("the plain write failed");
    if (writes != 3 * static_cast<uint64_t>(state.iterations())) state.SkipWithError("a round did not save three tables");
    for (const char* name : TABLES)
        if (readWhole(folder.file(name)).size() != readWhole(folder.file(std::string("plain-") + name)).size())
            state.SkipWithError("the plain side wrote other bytes than the save");
    const double rounds = static_cast<double>(state.iterations());
    state.counters["save_us"] = saveTotal / rounds * 1e6;
    state.counters["plain_us"] = plainTotal / rounds * 1e6;
    state.counters["ratio"] = bench::median(ratios);
    bench::figure("saveAll in a frame / plain write, fsync, rename, folder " + std::to_string(others) + " files",
                  bench::median(ratios), kRatioBudget, "x");
}

void BM_SaveAllUnchanged(benchmark::State& state) {
    SaveFolder folder(0);
    CsvManager* tables = CsvManager::getInstance();
    tables->saveAll();
    const uint64_t before = engine::FileUtils::getInstance()->getCounters().writes;
    for (auto _ : state) tables->saveAll();
    const uint64_t writes = engine::FileUtils::getInstance()->getCounters().writes - before;
    state.counters["writes"] = static_cast<double>(writes);
    if (writes != 0) state.SkipWithError("a save with nothing changed wrote");
}

}  // namespace

int main(int argc, char** argv) {
    bench::Run run(argc, argv);
    benchmark::RegisterBenchmark("BM_SaveAgainstPlainWrite", BM_SaveAgainstPlainWrite)
        ->Arg(0)
        ->Arg(1000)
        ->Arg(10000)
        ->ArgName("files")
        ->Iterations(bench::rounds(300, 3))
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_SaveAllUnchanged", BM_SaveAllUnchanged)->Unit(benchmark::kMicrosecond);
    return run.finish();
}

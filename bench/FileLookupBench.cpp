// What finding the pack's files costs a process: the launch's first lookup (its
// name lies in the last of the 37 search paths, so every folder is listed then),
// and the first lookup of each name the pack holds, as the screens ask for their
// pictures and files one by one afterwards. Both are paid once a process, the
// first inside the launch step.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "Budget.h"
#include "Constants/Constants.h"
#include "engine/FileUtils.h"

namespace {

engine::FileUtils* freshLookups() {
    engine::FileUtils::destroyInstance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(BenchFolder::resources());
    files->addSearchPaths(std::vector<std::string>(Constants::SearchPath::LIST.begin(), Constants::SearchPath::LIST.end()));
    return files;
}

void BM_FirstLookupListsEverySearchFolder(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        engine::FileUtils* files = freshLookups();
        state.ResumeTiming();
        benchmark::DoNotOptimize(files->fullPathForFilename("FileName.csv"));
    }
    state.counters["probes"] = static_cast<double>(engine::FileUtils::getInstance()->getCounters().probes);
}
BENCHMARK(BM_FirstLookupListsEverySearchFolder)->Unit(benchmark::kMicrosecond);

void BM_FirstLookupOfEveryNameInThePack(benchmark::State& state) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BenchFolder::resources() + "/res"))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    for (auto _ : state) {
        state.PauseTiming();
        engine::FileUtils* files = freshLookups();
        files->fullPathForFilename("FileName.csv");
        state.ResumeTiming();
        for (const std::string& name : names) benchmark::DoNotOptimize(files->fullPathForFilename(name));
    }
    state.counters["names"] = static_cast<double>(names.size());
}
BENCHMARK(BM_FirstLookupOfEveryNameInThePack)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::Run(argc, argv).finish(); }

// What the frame that builds the play screen costs. The scene manager builds the
// screen and the director puts it in place at the end of the frame. Budget: 1 ms
// of the 16.7 ms frame, in this thread's processor time, for
// - the first build of a process, on a fresh install and on a save that holds
//   six items with the tutorial seen: each round a fresh process launches the
//   game, shows the title for two seconds (the loader thread reads ahead
//   meanwhile) and builds the screen once (this program with --first-build,
//   which prints it);
// - a warm build on the six-item save: the process knows the pack and the
//   tables already, as it does later in play. Its counters say what one build
//   asked of the file utilities.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Budget.h"
#include "ChildProcess.h"
#include "SixItemSave.h"
#include "Manager/SceneManager.h"
#include "Platform/GameApplication.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"

namespace {

constexpr double kBuildBudgetMs = 1.0;
constexpr const char* kFirstBuildMode = "--first-build";
constexpr const char* kFirstBuildLine = "first build us: ";
constexpr const char* kFreshInstall = "fresh-install";
constexpr const char* kSixItems = "six-items";

// As the title's step does it: the scene is built in a frame and put in place at its end.
__attribute__((noinline)) void buildPlayScreen() {
    engine::Director* director = engine::Director::getInstance();
    engine::Director::BusyScope frame(director);
    director->replaceScene(SceneManager::getInstance()->scene(SceneManager::GAME));
}

double timedBuildMicros() {
    const double start = bench::threadMicros();
    buildPlayScreen();
    return bench::stepMicros(start, bench::threadMicros());
}

// The fresh process's part: launched as the game launches, the title for two
// seconds, then the first build, printed for the parent.
template <class Save>
int firstBuildOfAProcess() {
    Save save;
    engine::FileUtils::getInstance()->setSearchPaths({});  // the launch adds them
    GameApplication game;
    engine::Application::getInstance()->setDelegate(&game);
    if (!engine::Application::getInstance()->launch()) return 1;
    for (int i = 0; i < 120; ++i) engine::Director::getInstance()->step();
    const double us = timedBuildMicros();
    std::printf("%s%.3f\n", kFirstBuildLine, us);
    engine::Director::reset();
    engine::Application::getInstance()->setDelegate(nullptr);
    return 0;
}

void firstBuilds(benchmark::State& state, const char* save, const std::string& figure) {
    std::vector<double> builds;
    for (auto _ : state) {
        const bench::ChildRun run = bench::runChild({"/proc/self/exe", kFirstBuildMode, save}, true);
        const size_t at = run.output.find(kFirstBuildLine);
        if (!run.passed || at == std::string::npos) {
            state.SkipWithError("the fresh process did not build the play screen");
            return;
        }
        const double us = std::strtod(run.output.c_str() + at + std::strlen(kFirstBuildLine), nullptr);
        builds.push_back(us);
        state.SetIterationTime(us / 1e6);
    }
    bench::figure(figure, bench::median(builds) / 1e3, kBuildBudgetMs, "ms");
}

void BM_FirstBuildOnAFreshInstall(benchmark::State& state) {
    firstBuilds(state, kFreshInstall, "first play-screen build of a process, fresh install");
}

void BM_FirstBuildWithSixItems(benchmark::State& state) {
    firstBuilds(state, kSixItems, "first play-screen build of a process, six items held");
}

// The screen before, a bare scene: what leaving a play screen costs is not ours to count.
void leavePlayScreen() {
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(engine::Scene::create());
    director->step();
}

void BM_WarmBuild(benchmark::State& state) {
    SixItemSave save;
    buildPlayScreen();  // the tables and pictures, as a process in play knows them
    engine::FileUtils* files = engine::FileUtils::getInstance();
    engine::FileUtils::Counters spent;
    std::vector<double> builds;
    for (auto _ : state) {
        leavePlayScreen();
        const engine::FileUtils::Counters before = files->getCounters();
        const double us = timedBuildMicros();
        const engine::FileUtils::Counters after = files->getCounters();
        spent.lookups += after.lookups - before.lookups;
        spent.probes += after.probes - before.probes;
        spent.writes += after.writes - before.writes;
        builds.push_back(us);
        state.SetIterationTime(us / 1e6);
    }
    const double count = static_cast<double>(state.iterations());
    state.counters["lookups"] = static_cast<double>(spent.lookups) / count;
    state.counters["probes"] = static_cast<double>(spent.probes) / count;
    state.counters["writes"] = static_cast<double>(spent.writes) / count;
    bench::figure("warm play-screen build", bench::median(builds) / 1e3, kBuildBudgetMs, "ms");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kFirstBuildMode) == 0)
        return std::strcmp(argv[2], kFreshInstall) == 0 ? firstBuildOfAProcess<FreshInstall>()
                                                         : firstBuildOfAProcess<SixItemSave>();
    bench::Run run(argc, argv);
    for (auto [name, fn] : {std::pair{"BM_FirstBuildOnAFreshInstall", BM_FirstBuildOnAFreshInstall},
                            std::pair{"BM_FirstBuildWithSixItems", BM_FirstBuildWithSixItems}})
        benchmark::RegisterBenchmark(name, fn)
            ->Iterations(bench::rounds(9))
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_WarmBuild", BM_WarmBuild)
        ->Iterations(bench::rounds(500, 5))
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    return run.finish();
}

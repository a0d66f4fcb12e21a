// What the frame that builds the play screen costs, on a save that holds six items
// with the tutorial seen: the scene manager builds the screen and the director
// puts it in place at the end of the frame. The process knows the pack and the
// tables already, as it does by then in play. Budget: 1 ms of the 16.7 ms frame.
// The counters say what one build asked of the file utilities.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "BenchFolder.h"
#include "SixItemSave.h"
#include "Manager/SceneManager.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

// As the title's step does it: the scene is built in a frame and put in place at its end.
__attribute__((noinline)) void buildPlayScreen() {
    engine::Director* director = engine::Director::getInstance();
    engine::Director::BusyScope frame(director);
    director->replaceScene(SceneManager::getInstance()->scene(SceneManager::GAME));
}

// The screen before, a bare scene: what leaving a play screen costs is not ours to count.
void leavePlayScreen() {
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(engine::Scene::create());
    director->step();
}

void BM_BuildPlayScreenWithSixItems(benchmark::State& state) {
    SixItemSave save;
    buildPlayScreen();  // the tables and pictures, as a process in play knows them
    engine::FileUtils* files = engine::FileUtils::getInstance();
    engine::FileUtils::Counters spent;
    for (auto _ : state) {
        state.PauseTiming();
        leavePlayScreen();
        const engine::FileUtils::Counters before = files->getCounters();
        state.ResumeTiming();
        buildPlayScreen();
        state.PauseTiming();
        const engine::FileUtils::Counters after = files->getCounters();
        spent.lookups += after.lookups - before.lookups;
        spent.probes += after.probes - before.probes;
        spent.writes += after.writes - before.writes;
        state.ResumeTiming();
    }
    const double builds = static_cast<double>(state.iterations());
    state.counters["lookups"] = static_cast<double>(spent.lookups) / builds;
    state.counters["probes"] = static_cast<double>(spent.probes) / builds;
    state.counters["writes"] = static_cast<double>(spent.writes) / builds;
}
BENCHMARK(BM_BuildPlayScreenWithSixItems)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

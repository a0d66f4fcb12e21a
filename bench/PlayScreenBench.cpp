// What the frame that builds the play screen costs, on a save that holds six items
// with the tutorial seen: the scene manager builds the screen and the director
// puts it in place at the end of the frame. The process knows the pack and the
// tables already, as it does by then in play. Budget: 1 ms of the 16.7 ms frame.
// The counters say what one build asked of the file utilities.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Constants/Constants.h"
#include "Manager/SceneManager.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

const int HELD[] = {1001, 1002, 1003, 1005, 1006, 1007};
constexpr int TUTORIAL_SEEN = 2001;

// A fresh writable folder holding the save, the pack behind the 37 search paths.
class SixItemSave {
public:
    SixItemSave() {
        engine::setLogEcho(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "escape-bench-XXXXXX").string();
        _path = mkdtemp(pattern.data()) ? pattern : std::string();
        std::ofstream items(_path + "/Item.csv", std::ios::binary);
        items << "id,isGet,isUse";
        for (int id = 1001; id <= 1108; ++id) {
            bool held = false;
            for (int h : HELD) held = held || h == id;
            items << "\n" << id << "," << held << ",0";
        }
        std::ofstream conditions(_path + "/Condition.csv", std::ios::binary);
        conditions << "id,isComplate";
        for (int id = 2001; id <= 2106; ++id) conditions << "\n" << id << "," << (id == TUTORIAL_SEEN);
        std::ofstream(_path + "/settings.json") << R"({"bgm": "100", "initialSetting": "true", "line": "true", "se": "100"})";

        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(_path);
        files->setResourceRoot((std::filesystem::path(__FILE__).parent_path().parent_path() / "Resources").string());
        files->setSearchPaths({});
        for (const char* path : Constants::SearchPath::LIST) files->addSearchPath(path);
        engine::Application::getInstance()->setCurrentLanguage(engine::LanguageType::ENGLISH);
    }
    ~SixItemSave() {
        engine::Director::reset();
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }

private:
    std::string _path;
};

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

// Drawing cost of the busiest screen: the play screen in the room with the menu
// open over it (the veil, twelve buttons with titles, the header, the bar and
// the footer beneath), drawn off-screen once per iteration at the design size.
// Budget: the 16.7 ms of a frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "BenchFolder.h"
#include "Budget.h"

#include "Platform/GameApplication.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneRenderer.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr double FRAME_BUDGET_MS = 1000.0 / 60.0;

void steps(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Director::getInstance()->step();
}

Node* findNamed(Node* node, const std::string& name) {
    if (node->getName() == name && node->isVisibleInTree()) return node;
    for (Node* child : node->getChildren())
        if (Node* found = findNamed(child, name)) return found;
    return nullptr;
}

void tapNamed(const std::string& name) {
    Node* node = findNamed(Director::getInstance()->getRunningScene(), name);
    if (!node) {
        std::fprintf(stderr, "DrawBench: no %s on the screen\n", name.c_str());
        return;
    }
    const Size size = node->getContentSize();
    TouchInjector::tap(node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
    steps(0.1f);
}

GameApplication* openMenuOnThePlayScreen(const fs::path& save) {
    setLogEcho(false);
    fs::create_directories(save);
    for (const char* table : {"Condition.csv", "Item.csv", "settings.json"})
        fs::copy_file(fs::path(ESCAPE_SOURCE_ROOT) / "tests/e2e/saves/door-ready" / table, save / table,
                      fs::copy_options::overwrite_existing);
    FileUtils::getInstance()->setResourceRoot(std::string(ESCAPE_SOURCE_ROOT) + "/Resources");
    FileUtils::getInstance()->setWritablePath(save.string() + "/");
    auto* game = new GameApplication();
    Application::getInstance()->setDelegate(game);
    Application::getInstance()->launch();
    steps(5.5f);
    tapNamed("fade");
    steps(5.1f);
    tapNamed("menu");
    steps(0.6f);
    return game;
}

void BM_DrawBusiestScreen(benchmark::State& state) {
    BenchFolder save;
    GameApplication* game = openMenuOnThePlayScreen(save.path());
    Canvas canvas(640, 1136);
    SceneRenderer::drawFrame(canvas);  // pictures decoded once, as a running game has them
    const double start = bench::threadMicros();
    for (auto _ : state) {
        SceneRenderer::drawFrame(canvas);
        benchmark::DoNotOptimize(canvas.image().bytes().data());
    }
    const double ms = (bench::threadMicros() - start) / 1e3 / static_cast<double>(state.iterations());
    state.counters["frame_ms"] = ms;
    bench::figure("busiest screen drawn", ms, FRAME_BUDGET_MS, "ms");
    Application::getInstance()->setDelegate(nullptr);
    delete game;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Run run(argc, argv);
    // One run: the game launches once a process.
    benchmark::RegisterBenchmark("BM_DrawBusiestScreen", BM_DrawBusiestScreen)
        ->Iterations(bench::rounds(300, 2))
        ->Unit(benchmark::kMillisecond);
    return run.finish();
}

// One frame of the tap-to-walk game in play on the play screen: the walker, the
// floor and ten objects falling under the world's gravity at a third of real
// time, landing on the floor or the walker, fading and making way for new ones.
// Budget: the busiest frame within 1 % of the 16.7 ms a frame has, in this
// thread's processor time.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "Budget.h"
#include "SixItemSave.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Phone/GameLayer.h"
#include "Phone/SecondGameLayer.h"
#include "Common/PlayScreen.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Widget.h"

namespace {

constexpr int kFalling = 10;
constexpr double kFrameBudgetUs = 1e6 / 60.0 / 100.0;

// Objects fall ahead of the walker; spread them over the road.
void keepFalling(SecondGameLayer* game) {
    engine::Widget* me = game->getMe();
    const float x = me->getPositionX();
    while (static_cast<int>(game->getObj()->getChildrenCount()) < kFalling) {
        me->setPositionX(static_cast<float>(engine::Random::range(0, 440)));
        game->fallObj();
    }
    me->setPositionX(x);
}

void BM_TapToWalkFrameWithFallingObjects(benchmark::State& state) {
    SixItemSave save;
    engine::Random::seed(5);
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(SceneManager::getInstance()->scene(SceneManager::GAME));
    director->step();
    GameLayer* host = GameLayer::createWithItemType(GameLayer::SECOND_GAME);
    PlayScreen::running()->addObjectLayer(host);
    auto* game = static_cast<SecondGameLayer*>(host->getGame());
    game->setup();
    GameManager::getInstance()->endIgnoringInteractionEvents();
    for (int i = 0; i < 120; ++i) director->step();  // past the fades, into play

    double busiest = 0.0, total = 0.0;
    long frame = 0, busiestFrame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        keepFalling(game);
        state.ResumeTiming();
        const double start = bench::threadMicros();
        director->step();
        const double us = bench::stepMicros(start, bench::threadMicros());
        if (us > busiest) busiestFrame = frame;
        ++frame;
        busiest = std::max(busiest, us);
        total += us;
    }
    state.counters["busiest_us"] = busiest;
    state.counters["busiest_frame"] = static_cast<double>(busiestFrame);
    state.counters["mean_us"] = total / static_cast<double>(state.iterations());
    bench::figure("tap-to-walk frame with ten falling objects, busiest", busiest, kFrameBudgetUs, "us");
}

}  // namespace

int main(int argc, char** argv) {
    bench::Run run(argc, argv);
    benchmark::RegisterBenchmark("BM_TapToWalkFrameWithFallingObjects", BM_TapToWalkFrameWithFallingObjects)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(bench::rounds(3000, 100));
    return run.finish();
}

// The whole game against its budgets: the walkthrough played by the driver in a
// process of its own, its processor time (budget 1 s) and the peak memory of the
// game without the driver's JVM (budget 50 MB, of 10^6 bytes), played by the same
// driver built without its Java host; and a step of the play screen in play with
// six items held (budget 1 % of the 16.7 ms frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Budget.h"
#include "ChildProcess.h"
#include "SixItemSave.h"
#include "Manager/SceneManager.h"
#include "engine/Director.h"

#if !defined(ESCAPE_PLAY_PATH) || !defined(ESCAPE_PLAY_WITHOUT_JVM_PATH)
#error "ESCAPE_PLAY_PATH and ESCAPE_PLAY_WITHOUT_JVM_PATH must name the escape-play programs"
#endif

namespace {

constexpr double kWalkthroughCpuBudgetS = 1.0;
constexpr double kMemoryBudgetMB = 50.0;
constexpr double kBytesPerMB = 1e6;
constexpr double kStepBudgetUs = 1e6 / 60.0 / 100.0;

const std::string kScript = ESCAPE_RESOURCE_ROOT "/walkthrough.txt";

// Each round plays the walkthrough once; the figure is the median round.
void BM_WalkthroughProcessorTime(benchmark::State& state) {
    std::vector<double> cpu;
    double peak = 0.0;
    for (auto _ : state) {
        const bench::ChildRun run = bench::runChild({ESCAPE_PLAY_PATH, kScript});
        if (!run.passed) {
            state.SkipWithError("the walkthrough did not pass");
            return;
        }
        cpu.push_back(run.cpuSeconds);
        peak = std::max(peak, run.peakBytes);
        state.SetIterationTime(run.cpuSeconds);
    }
    state.counters["peak_MB_with_the_JVM"] = peak / kBytesPerMB;
    bench::figure("walkthrough processor time", bench::median(cpu), kWalkthroughCpuBudgetS, "s");
}

void BM_WalkthroughPeakMemoryWithoutTheJvm(benchmark::State& state) {
    std::vector<double> peaks;
    for (auto _ : state) {
        const bench::ChildRun run = bench::runChild({ESCAPE_PLAY_WITHOUT_JVM_PATH, kScript});
        if (!run.passed) {
            state.SkipWithError("the walkthrough did not pass without the JVM");
            return;
        }
        peaks.push_back(run.peakBytes / kBytesPerMB);
    }
    state.counters["peak_MB"] = bench::median(peaks);
    bench::figure("walkthrough peak memory without the JVM (1 MB = 10^6 bytes)", bench::median(peaks),
                  kMemoryBudgetMB, "MB");
}

void BM_PlayScreenStep(benchmark::State& state) {
    SixItemSave save;
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(SceneManager::getInstance()->scene(SceneManager::GAME));
    for (int i = 0; i < 300; ++i) director->step();  // past the iris and the footer's fade, into play

    double busiest = 0.0, total = 0.0;
    for (auto _ : state) {
        const double start = bench::threadMicros();
        director->step();
        const double us = bench::stepMicros(start, bench::threadMicros());
        busiest = std::max(busiest, us);
        total += us;
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["mean_us"] = mean;
    state.counters["busiest_us"] = busiest;
    state.counters["timer_us"] = bench::timerCostMicros();
    bench::figure("play-screen step, mean", mean, kStepBudgetUs, "us");
    bench::figure("play-screen step, busiest", busiest, kStepBudgetUs, "us");
}

}  // namespace

int main(int argc, char** argv) {
    bench::Run run(argc, argv);
    benchmark::RegisterBenchmark("BM_WalkthroughProcessorTime", BM_WalkthroughProcessorTime)
        ->Iterations(bench::rounds(5))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_WalkthroughPeakMemoryWithoutTheJvm", BM_WalkthroughPeakMemoryWithoutTheJvm)
        ->Iterations(bench::rounds(3))
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PlayScreenStep", BM_PlayScreenStep)
        ->Iterations(bench::rounds(3000, 100))
        ->Unit(benchmark::kMicrosecond);
    return run.finish();
}

// The whole game against its budgets: the walkthrough played by the driver in a
// process of its own (its processor time, budget 3 s, and its peak memory, budget
// 512 MB), and a frame of the play screen in play with six items held (budget 1 %
// of the 16.7 ms frame). Each figure is printed with its ratio to the budget.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "SixItemSave.h"
#include "Manager/SceneManager.h"
#include "engine/Director.h"

#ifndef ESCAPE_PLAY_PATH
#error "ESCAPE_PLAY_PATH must name the escape-play program"
#endif

namespace {

constexpr double kWalkthroughCpuBudgetS = 3.0;
constexpr double kWalkthroughMemoryBudgetMB = 512.0;
constexpr double kStepBudgetUs = 1e6 / 60.0 / 100.0;

double threadMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Plays the script in a child process; its processor time and peak memory.
bool playScript(const std::string& script, double& cpuSeconds, double& peakMB) {
    const pid_t child = fork();
    if (child == 0) {
        if (!std::freopen("/dev/null", "w", stdout)) _exit(126);
        dup2(fileno(stdout), STDERR_FILENO);
        execl(ESCAPE_PLAY_PATH, ESCAPE_PLAY_PATH, script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    peakMB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return true;
}

void BM_Walkthrough(benchmark::State& state) {
    const std::string script = ESCAPE_RESOURCE_ROOT "/walkthrough.txt";
    double cpu = 0, peak = 0, worstCpu = 0, worstPeak = 0;
    for (auto _ : state) {
        if (!playScript(script, cpu, peak)) {
            state.SkipWithError("the walkthrough did not pass");
            return;
        }
        worstCpu = std::max(worstCpu, cpu);
        worstPeak = std::max(worstPeak, peak);
    }
    state.counters["cpu_s"] = worstCpu;
    state.counters["cpu_ratio"] = worstCpu / kWalkthroughCpuBudgetS;
    state.counters["peak_MB"] = worstPeak;
    state.counters["memory_ratio"] = worstPeak / kWalkthroughMemoryBudgetMB;
}
BENCHMARK(BM_Walkthrough)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_PlayScreenStep(benchmark::State& state) {
    SixItemSave save;
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(SceneManager::getInstance()->scene(SceneManager::GAME));
    for (int i = 0; i < 300; ++i) director->step();  // past the iris and the footer's fade, into play

    double busiest = 0.0, total = 0.0;
    for (auto _ : state) {
        const double start = threadMicros();
        director->step();
        const double us = threadMicros() - start;
        busiest = std::max(busiest, us);
        total += us;
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["mean_us"] = mean;
    state.counters["mean_ratio"] = mean / kStepBudgetUs;
    state.counters["busiest_us"] = busiest;
    state.counters["busiest_ratio"] = busiest / kStepBudgetUs;
}
BENCHMARK(BM_PlayScreenStep)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();

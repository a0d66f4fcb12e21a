// The long monkey: 100,000 random events over every screen the game shows, the
// invariants checked every frame, played by the driver in a process of its own
// from a fresh save. A failure leaves monkey-monkey-100k-SEED.txt, which replays it.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#ifndef ESCAPE_PLAY_PATH
#error "ESCAPE_PLAY_PATH must name the escape-play program"
#endif

namespace {

constexpr long kEvents = 100000;

void BM_Monkey100000Events(benchmark::State& state) {
    const std::string script = std::string(ESCAPE_BENCH_DIR) + "/monkey-100k.txt";
    const std::string seed = std::to_string(state.range(0));
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            if (!std::freopen("/dev/null", "w", stdout)) _exit(126);
            execl(ESCAPE_PLAY_PATH, ESCAPE_PLAY_PATH, "--seed", seed.c_str(), script.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError(("seed " + seed + " failed; its replay is in the working folder").c_str());
            return;
        }
    }
    state.counters["events"] = static_cast<double>(kEvents);
    state.counters["events_per_s"] = benchmark::Counter(static_cast<double>(kEvents), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Monkey100000Events)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

// The long monkey: 100,000 random events over every screen the game shows, the
// invariants checked every frame, played by the driver in a process of its own
// from a fresh save. A failure leaves monkey-monkey-100k-SEED.txt, which replays it.
// A brief run plays 1,000 events of the same script.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "BenchFolder.h"
#include "Budget.h"
#include "ChildProcess.h"

#ifndef ESCAPE_PLAY_PATH
#error "ESCAPE_PLAY_PATH must name the escape-play program"
#endif

namespace {

const std::string kLongScript = std::string(ESCAPE_BENCH_DIR) + "/monkey-100k.txt";
constexpr const char* kLongRun = "monkey 100000";

// The long script, or in a brief run the same with fewer events.
std::string script(const BenchFolder& folder, long& events) {
    events = 100000;
    if (!bench::brief()) return kLongScript;
    std::ifstream in(kLongScript);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const size_t at = text.find(kLongRun);
    if (at == std::string::npos) return kLongScript;
    events = 1000;
    text.replace(at, std::string(kLongRun).size(), "monkey 1000");
    const std::string path = folder.file("monkey-100k.txt");  // its replay keeps the long one's name
    std::ofstream(path) << text;
    return path;
}

void BM_Monkey100000Events(benchmark::State& state) {
    BenchFolder folder;
    long events = 0;
    const std::string path = script(folder, events);
    const std::string seed = std::to_string(state.range(0));
    for (auto _ : state) {
        if (!bench::runChild({ESCAPE_PLAY_PATH, "--seed", seed, path}).passed) {
            state.SkipWithError(("seed " + seed + " failed; its replay is in the working folder").c_str());
            return;
        }
    }
    state.counters["events"] = static_cast<double>(events);
    state.counters["events_per_s"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
}

}  // namespace

int main(int argc, char** argv) {
    bench::Run run(argc, argv);
    benchmark::RegisterBenchmark("BM_Monkey100000Events", BM_Monkey100000Events)
        ->Arg(1)
        ->Unit(benchmark::kSecond)
        ->Iterations(1)
        ->UseRealTime();
    return run.finish();
}

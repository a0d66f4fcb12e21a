#pragma once
// What the benchmarks share: each figure the game holds itself to is printed
// beside its budget with their ratio, and a run by hand fails past any budget.
// A brief run (--brief, as CTest runs every benchmark) does a round or a few of
// each and checks no budget, as a shared machine is too noisy to time; it still
// fails when a benchmark cannot run.
//
//   int main(int argc, char** argv) {
//       bench::Run run(argc, argv);
//       benchmark::RegisterBenchmark("BM_X", BM_X)->Iterations(bench::rounds(3000, 10));
//       return run.finish();
//   }
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace bench {

namespace detail {

struct Figure {
    std::string what;
    double value;
    double budget;
    std::string unit;
};

inline bool& briefFlag() {
    static bool brief = false;
    return brief;
}

inline std::vector<Figure>& figures() {
    static std::vector<Figure> all;
    return all;
}

// Prints the benchmarks as usual and remembers whether any could not run.
class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    bool failed = false;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) failed = failed || run.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }
};

inline std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

}  // namespace detail

inline bool brief() { return detail::briefFlag(); }

// `full` rounds in a run by hand, `few` in a brief run.
inline int rounds(int full, int few = 1) { return brief() ? few : full; }

// A figure with its budget, both in `unit`. A benchmark that reports the same
// figure again (Google Benchmark calls it more than once to size its run)
// replaces it: the last call is the run that counts.
inline void figure(const std::string& what, double value, double budget, const std::string& unit) {
    for (detail::Figure& f : detail::figures())
        if (f.what == what) {
            f = {what, value, budget, unit};
            return;
        }
    detail::figures().push_back({what, value, budget, unit});
}

inline double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

// This thread's processor time in microseconds: a step's own cost, not the time
// the machine gave other programs meanwhile.
inline double threadMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// What a threadMicros() interval around nothing measures: the clock is a system
// call, and a step figure takes this off each interval it measured.
inline double timerCostMicros() {
    static const double cost = [] {
        constexpr int kPairs = 2000;
        double total = 0.0;
        for (int i = 0; i < kPairs; ++i) {
            const double start = threadMicros();
            total += threadMicros() - start;
        }
        return total / kPairs;
    }();
    return cost;
}

// An interval measured with threadMicros(), less the timer's own cost.
inline double stepMicros(double start, double end) { return std::max(0.0, end - start - timerCostMicros()); }

class Run {
public:
    // Takes --brief off the command line; in a brief run every benchmark that
    // sizes its own run is asked for the least time.
    Run(int argc, char** argv) {
        _args.push_back(argv[0]);
        static char leastTime[] = "--benchmark_min_time=0.001";
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], "--brief") == 0) {
                detail::briefFlag() = true;
                _args.insert(_args.begin() + 1, leastTime);
            } else {
                _args.push_back(argv[i]);
            }
        }
        _argc = static_cast<int>(_args.size());
        _args.push_back(nullptr);
        benchmark::Initialize(&_argc, _args.data());
    }

    // Runs what was registered, prints every figure against its budget; the
    // exit status: 1 when a benchmark could not run or, by hand, a figure is
    // past its budget.
    int finish() {
        detail::Reporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        bool over = false;
        if (!detail::figures().empty()) std::printf("\nFigure: value / budget = ratio\n");
        for (const detail::Figure& f : detail::figures()) {
            const double ratio = f.budget > 0.0 ? f.value / f.budget : 0.0;
            const bool past = ratio > 1.0;
            over = over || past;
            std::printf("%s: %s %s / %s %s = %.2f  %s\n", f.what.c_str(), detail::number(f.value).c_str(),
                        f.unit.c_str(), detail::number(f.budget).c_str(), f.unit.c_str(), ratio,
                        brief() ? "(brief run: not checked)" : past ? "PAST THE BUDGET" : "ok");
        }
        if (reporter.failed) std::printf("a benchmark could not run\n");
        return reporter.failed || (over && !brief()) ? 1 : 0;
    }

private:
    std::vector<char*> _args;
    int _argc = 0;
};

}  // namespace bench

#pragma once
// Where a run spends its time, for --profile. A step is one piece of work the
// driver has the game do: a frame (with the touches delivered just before it),
// the launch, a move to the background or back. Each is timed on the wall clock
// with the script line that asked for it.
#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace play {

class Profile {
public:
    using Clock = std::chrono::steady_clock;
    // Steps listed by report().
    static constexpr size_t SLOWEST = 10;

    // The script line whose steps come next.
    void setLine(int number, const std::string& text);
    // Work done for the frame that follows (a touch delivered before it).
    void carry(Clock::duration spent, double cpuMicros);
    // One step ended, with what was carried into it.
    void record(Clock::duration spent, double cpuMicros);
    // This thread's processor time, in microseconds.
    static double threadCpuMicros();

    size_t steps() const { return _micros.size(); }
    double medianMicros() const;
    struct Step {
        size_t number = 0;  // 1 for the first step of this process life
        int line = 0;
        double micros = 0;
        double cpuMicros = 0;
    };
    // The slowest steps, slowest first; equal times in step order.
    std::vector<Step> slowest(size_t count) const;

    // The slowest steps and a summary: median and longest step, the time of all
    // steps on the clock and on this thread's processor, and what the file
    // utilities did (lookups, disk probes, writes) since the launch.
    void report(std::ostream& out, uint64_t lookups, uint64_t probes, uint64_t writes) const;

private:
    std::string lineText(int number) const;

    int _line = 0;
    std::vector<std::string> _texts;  // by line number, as far as seen
    std::vector<float> _micros;       // every step, in order
    std::vector<float> _cpu;          // every step's processor time
    std::vector<int> _lines;          // the line of every step
    Clock::duration _carried{};
    double _carriedCpu = 0;
};

// Times one step into a profile, when there is one.
class StepTimer {
public:
    explicit StepTimer(Profile* profile)
        : _profile(profile), _cpu(profile ? Profile::threadCpuMicros() : 0), _start(Profile::Clock::now()) {}
    ~StepTimer() {
        if (_profile) _profile->record(Profile::Clock::now() - _start, Profile::threadCpuMicros() - _cpu);
    }
    StepTimer(const StepTimer&) = delete;
    StepTimer& operator=(const StepTimer&) = delete;

private:
    Profile* _profile;
    double _cpu;
    Profile::Clock::time_point _start;
};

}  // namespace play

/*
 * Collects a wall-clock time and a processor time for each step and sums them up for printing.
 * setLine() names the current script line, carry() sets aside work done ahead of a step, and
 * record() closes the step with both. _micros, _cpu and _lines grow together, so one index means
 * the same step in all three.
 */
#include "Profile.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace play {

namespace {

std::string formatMicros(double micros) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f us", micros);
    return text;
}

}  // namespace

// Texts are stored by line number, so numbers never set hold empty strings. A negative number
// becomes the current line but stores no text.
void Profile::setLine(int number, const std::string& text) {
    _line = number;
    if (number < 0) return;
    if (static_cast<size_t>(number) >= _texts.size()) _texts.resize(static_cast<size_t>(number) + 1);
    _texts[static_cast<size_t>(number)] = text;
}

double Profile::threadCpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void Profile::carry(Clock::duration spent, double cpuMicros) {
    _carried += spent;
    _carriedCpu += cpuMicros;
}

// Carried time is used once and then cleared: 200 us carried and 1000 us spent give a step of 1200
// us, and the next one starts from zero.
void Profile::record(Clock::duration spent, double cpuMicros) {
    spent += _carried;
    _carried = {};
    _micros.push_back(std::chrono::duration<float, std::micro>(spent).count());
    _cpu.push_back(static_cast<float>(cpuMicros + _carriedCpu));
    _carriedCpu = 0;
    _lines.push_back(_line);
}

// Works on a copy, since _micros must stay in step order. An even count gives the upper middle
// value: 10, 20, 30, 40 gives 30.
double Profile::medianMicros() const {
    if (_micros.empty()) return 0;
    std::vector<float> sorted = _micros;
    const size_t middle = sorted.size() / 2;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(middle), sorted.end());
    return sorted[middle];
}

// Sorts indices, not times, so each still leads to its line and processor time. Times 5, 9, 9 with
// count 2 give steps 2 and 3. The count is cut to the number of steps, as partial_sort must not
// pass the end.
std::vector<Profile::Step> Profile::slowest(size_t count) const {
    std::vector<size_t> order(_micros.size());
    std::iota(order.begin(), order.end(), size_t{0});
    count = std::min(count, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count), order.end(),
                      [this](size_t a, size_t b) { return _micros[a] > _micros[b] || (_micros[a] == _micros[b] && a < b); });
    std::vector<Step> steps;
    for (size_t i = 0; i < count; ++i) steps.push_back({order[i] + 1, _lines[order[i]], _micros[order[i]], _cpu[order[i]]});
    return steps;
}

std::string Profile::lineText(int number) const {
    if (number <= 0) return "(before the first line)";
    const size_t at = static_cast<size_t>(number);
    return at < _texts.size() ? _texts[at] : std::string();
}

void Profile::report(std::ostream& out, uint64_t lookups, uint64_t probes, uint64_t writes) const {
    const std::vector<Step> top = slowest(SLOWEST);
    // The 0.0 makes the sum a double; a plain 0 would cut each partial sum to an int.
    const double total = std::accumulate(_micros.begin(), _micros.end(), 0.0);
    const double cpu = std::accumulate(_cpu.begin(), _cpu.end(), 0.0);
    out << "profile: " << steps() << " steps, median " << formatMicros(medianMicros()) << ", longest "
        << formatMicros(top.empty() ? 0.0 : top.front().micros) << "; all steps " << formatMicros(total)
        << " on the clock, " << formatMicros(cpu) << " of processor time\n";
    out << "  file lookups " << lookups << ", disk probes " << probes << ", writes " << writes << "\n";
    if (top.empty()) return;
    out << "  slowest steps:\n";
    for (const Step& step : top) {
        out << "    step " << step.number << ", line " << step.line << " (" << lineText(step.line)
            << "): " << formatMicros(step.micros) << " (" << formatMicros(step.cpuMicros) << " processor)\n";
    }
}

}  // namespace play

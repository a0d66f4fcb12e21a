#include "engine/Random.h"

#include <mutex>
#include <random>

#include "engine/Log.h"

namespace engine {

namespace {

struct Source {
    std::mutex mutex;
    std::mt19937 generator;  // default seed: runs repeat even when nobody seeds
};

Source& source() {
    static Source s;
    return s;
}

uint32_t next() {
    Source& s = source();
    std::lock_guard<std::mutex> lock(s.mutex);
    return static_cast<uint32_t>(s.generator());
}

}  // namespace

void Random::seed(uint32_t value) {
    Source& s = source();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.generator.seed(value);
}

// Mapped by hand rather than through a standard distribution, whose results differ
// between standard libraries: a seed gives the same game everywhere.
int Random::range(int low, int high) {
    if (low > high) {
        log("Random: range(%d, %d) has low above high; swapped", low, high);
        std::swap(low, high);
    }
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
    if (span > 0xffffffffull) return static_cast<int>(static_cast<int64_t>(low) + next());
    // Rejection keeps every value equally likely.
    uint64_t limit = (0x100000000ull / span) * span;
    uint64_t x;
    do x = next();
    while (x >= limit);
    return static_cast<int>(static_cast<int64_t>(low) + static_cast<int64_t>(x % span));
}

float Random::unit() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }

}  // namespace engine

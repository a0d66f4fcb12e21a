#pragma once
// The one source of randomness, seedable so tests and the play driver repeat.
#include <cstdint>

namespace engine {

class Random {
public:
    static void seed(uint32_t value);
    // Whole number in [low, high], both included.
    static int range(int low, int high);
    // Real number in [0, 1).
    static float unit();
};

}  // namespace engine

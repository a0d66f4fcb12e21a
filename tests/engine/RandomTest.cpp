/*
 * Pins down the seeded number generator behind Random: repeatability, exact values, bounds and
 * reversed arguments. The generator is shared static state, so a test that relies on particular
 * numbers seeds it first, and the order of the calls after that matters.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"

using engine::Random;

namespace {

// Mixes whole numbers and one fraction so that both kinds of draw count in the comparison.
std::vector<int> draw(uint32_t seed) {
    Random::seed(seed);
    std::vector<int> out;
    for (int i = 0; i < 50; ++i) out.push_back(Random::range(0, 1000));
    out.push_back(static_cast<int>(Random::unit() * 1e6f));
    return out;
}

TEST(Random, SameSeedRepeatsAndAnotherSeedDiffers) {
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

// Fixed values: a seed must give the same game on every machine and library.
TEST(Random, SeedGivesTheSameNumbersEverywhere) {
    Random::seed(5489);  // the generator's first outputs: 3499211612, 581869302, 3890346734, ...
    // The span is 2147483647, and 3499211612 less one span is 1351727965.
    EXPECT_EQ(Random::range(0, INT_MAX - 1), 1351727965);
    // The span is the full 2^32, so the second output is used unreduced.
    EXPECT_EQ(Random::range(INT_MIN, INT_MAX), INT_MIN + 581869302);
    // 3890346734 leaves 2 when divided by 6, and low is 1, hence 3.
    EXPECT_EQ(Random::range(1, 6), 3);
    EXPECT_EQ(Random::range(1, 6), 6);
    // The divisor is 2^24; a numerator below it fits a float exactly and keeps the result under 1.
    EXPECT_EQ(Random::unit(), 2130485.0f / 16777216.0f);
}

TEST(Random, RangeStaysInsideBothBoundsAndReachesThem) {
    Random::seed(1);
    struct Case {
        int low, high;
    } cases[] = {{0, 0}, {1, 3}, {-5, 5}, {INT_MIN, INT_MIN + 1}, {INT_MAX - 2, INT_MAX}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            int v = Random::range(c.low, c.high);
            ASSERT_GE(v, c.low);
            ASSERT_LE(v, c.high);
            seen.insert(v);
        }
        if (static_cast<long long>(c.high) - c.low < 20) {
            // Widening before the subtraction keeps the count from overflowing int at extreme
            // bounds. For -5 to 5 it gives 11 values.
            EXPECT_EQ(seen.size(), static_cast<size_t>(static_cast<long long>(c.high) - c.low + 1));
        }
    }
    for (int i = 0; i < 1000; ++i) {
        float u = Random::unit();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
}

TEST(Random, ReversedBoundsAreLoggedAndSwapped) {
    engine::LogCapture capture;
    int v = Random::range(9, 3);
    EXPECT_GE(v, 3);
    EXPECT_LE(v, 9);
    EXPECT_TRUE(capture.contains("range(9, 3)"));
}

}  // namespace

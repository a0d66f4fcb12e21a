#pragma once
// Lock pad: the oven's five dials, positions 0 to 2.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

#include "Common/EnteredValues.h"

class RangeInput {
public:
    static constexpr std::array<int32_t, 5> DEFAULT_BAR_LIST = {0, 0, 0, 0, 0};
    static constexpr std::array<int32_t, 5> CORRECT_BAR_LIST = {2, 0, 1, 0, 2};
    inline static EnteredValues<std::array<int32_t, 5>> currentBarList{DEFAULT_BAR_LIST};
};

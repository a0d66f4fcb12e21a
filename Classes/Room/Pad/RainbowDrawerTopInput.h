#pragma once
// Lock pad: the rainbow chest's top lock: five bars, positions 1 to 3.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

#include "Common/EnteredValues.h"

class RainbowDrawerTopInput {
public:
    static constexpr std::array<int32_t, 5> DEFAULT_BAR_LIST = {1, 1, 1, 1, 1};
    static constexpr std::array<int32_t, 5> CORRECT_BAR_LIST = {1, 3, 3, 1, 3};
    inline static EnteredValues<std::array<int32_t, 5>> currentBarList{DEFAULT_BAR_LIST};
};

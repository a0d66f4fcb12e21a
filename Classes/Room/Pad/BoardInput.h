#pragma once
// Lock pad: the board's four bars, positions 1 to 4.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

#include "Common/EnteredValues.h"

class BoardInput {
public:
    static constexpr std::array<int32_t, 4> DEFAULT_BAR_LIST = {1, 1, 1, 1};
    static constexpr std::array<int32_t, 4> CORRECT_BAR_LIST = {3, 2, 1, 4};
    inline static EnteredValues<std::array<int32_t, 4>> currentBarList{DEFAULT_BAR_LIST};
};

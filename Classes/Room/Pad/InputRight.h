#pragma once
// Lock pad: the right half of the rainbow chest's bottom lock: digits 5 to 8.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

#include "Common/EnteredValues.h"

class InputRight {
public:
    static constexpr std::array<float, 4> DEFAULT_PASSWORDS = {0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr std::array<float, 4> CORRECT_PASSWORDS = {2.0f, 6.0f, 0.0f, 4.0f};
    inline static EnteredValues<std::array<float, 4>> currentPasswords{DEFAULT_PASSWORDS};
};

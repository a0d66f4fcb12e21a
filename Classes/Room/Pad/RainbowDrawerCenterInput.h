#pragma once
// Lock pad: the rainbow chest's centre lock: three digits.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

#include "Common/EnteredValues.h"

class RainbowDrawerCenterInput {
public:
    static constexpr std::array<float, 3> DEFAULT_PASSWORDS = {0.0f, 0.0f, 0.0f};
    static constexpr std::array<float, 3> CORRECT_PASSWORDS = {3.0f, 8.0f, 2.0f};
    inline static EnteredValues<std::array<float, 3>> currentPasswords{DEFAULT_PASSWORDS};
};

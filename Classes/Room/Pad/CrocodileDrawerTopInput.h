#pragma once
// Lock pad: the crocodile chest's top lock: three digits 1 to 9.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

#include "Common/EnteredValues.h"

class CrocodileDrawerTopInput {
public:
    static constexpr std::array<int32_t, 3> DEFAULT_PASSWORDS = {0, 0, 0};
    static constexpr std::array<int32_t, 3> CORRECT_PASSWORDS = {5, 9, 1};
    inline static EnteredValues<std::array<int32_t, 3>> currentPasswords{DEFAULT_PASSWORDS};
};

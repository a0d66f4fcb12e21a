#pragma once
// Lock pad: the crocodile chest's top lock: three digits 1 to 9 (the start 0
// shows until the first tap).
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

#include "Common/EnteredValues.h"
#include "Room/Pad/DigitPadLayer.h"

class CrocodileDrawerTopInput : public DigitPadLayer<CrocodileDrawerTopInput> {
public:
    static constexpr const char* LAYER_NAME = "CrocodileDrawerTopInput.csb";
    static constexpr int CONDITION = 2014;
    static constexpr int FIRST_DIGIT = 1;
    static constexpr std::array<int32_t, 3> DEFAULT_PASSWORDS = {0, 0, 0};
    static constexpr std::array<int32_t, 3> CORRECT_PASSWORDS = {5, 9, 1};
    inline static EnteredValues<std::array<int32_t, 3>> currentPasswords{DEFAULT_PASSWORDS};
};

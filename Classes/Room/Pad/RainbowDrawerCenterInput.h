#pragma once
// Lock pad: the rainbow chest's centre lock: three digits.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>

#include "Common/EnteredValues.h"
#include "Room/Pad/DigitPadLayer.h"

class RainbowDrawerCenterInput : public DigitPadLayer<RainbowDrawerCenterInput> {
public:
    static constexpr const char* LAYER_NAME = "RainbowDrawerCenterInput.csb";
    static constexpr int CONDITION = 2021;
    static constexpr int FIRST_DIGIT = 0;
    static constexpr std::array<float, 3> DEFAULT_PASSWORDS = {0.0f, 0.0f, 0.0f};
    static constexpr std::array<float, 3> CORRECT_PASSWORDS = {3.0f, 8.0f, 2.0f};
    inline static EnteredValues<std::array<float, 3>> currentPasswords{DEFAULT_PASSWORDS};
};

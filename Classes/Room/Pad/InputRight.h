#pragma once
// Lock pad: the right half of the rainbow chest's bottom lock: digits 5 to 8.
// It opens the lock only with the other half right too, the key used and the
// binoculars held; its solve pops the display below it as well.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>

#include "Common/EnteredValues.h"
#include "Manager/ProgressManager.h"
#include "Room/Pad/DigitPadLayer.h"

class InputRight : public DigitPadLayer<InputRight> {
public:
    static constexpr const char* LAYER_NAME = "InputRight.csb";
    static constexpr int CONDITION = ProgressManager::RAINBOW_BOTTOM_SOLVED;
    static constexpr int VIEWS_POPPED = 2;
    static constexpr int FIRST_DIGIT = 0;
    static constexpr std::array<float, 4> DEFAULT_PASSWORDS = {0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr std::array<float, 4> CORRECT_PASSWORDS = {2.0f, 6.0f, 0.0f, 4.0f};
    inline static EnteredValues<std::array<float, 4>> currentPasswords{DEFAULT_PASSWORDS};

protected:
    bool isRequirementMet() const override;
};

#pragma once
// Lock pad: the rocket drawer's four buttons, pressed in order. Only the last six
// presses count, and they are forgotten when the pad closes.
#include <array>
#include <cstdint>

#include "Room/Pad/LockPad.h"

class RocketDrawerInput : public LockPad<RocketDrawerInput> {
public:
    static constexpr const char* LAYER_NAME = "RocketDrawerInput.csb";
    static constexpr int CONDITION = 2039;
    static constexpr int BUTTON_COUNT = 4;
    static constexpr std::array<int32_t, 6> CORRECT_ARRAY = {1, 1, 2, 3, 4, 1};
    static constexpr std::array<int32_t, 6> CORRECT_ARRAY_REVERSE = {1, 1, 2, 3, 4, 1};

    // A press shows nothing; it goes into the history.
    void setupButton(engine::Widget* button);

protected:
    // The buttons "1" to "4", tagged with their numbers.
    void setupElements() override;
    bool isEntered() const override;

private:
    std::array<int32_t, 6> pressHistory{};
};

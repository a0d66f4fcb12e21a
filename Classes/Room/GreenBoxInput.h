#pragma once
// Lock pad: the green box's six swatches.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

class GreenBoxInput {
public:
    // Colour index into the pad's palette; 0 is the neutral start colour.
    enum ColorType : int32_t { WHITE, BLUE, YELLOW, PINK, DARK_GRAY };

    static constexpr std::array<ColorType, 6> DEFAULT_COLOR_TYPES = {WHITE, WHITE, WHITE, WHITE, WHITE, WHITE};
    static constexpr std::array<ColorType, 6> CORRECT_COLOR_TYPES = {WHITE, YELLOW, WHITE, BLUE, DARK_GRAY, PINK};
    inline static std::array<ColorType, 6> currentColorTypes = DEFAULT_COLOR_TYPES;
};

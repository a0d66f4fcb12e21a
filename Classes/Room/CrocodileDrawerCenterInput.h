#pragma once
// Lock pad: the crocodile chest's centre lock: five swatches.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

class CrocodileDrawerCenterInput {
public:
    // Colour index into the pad's palette; 0 is the neutral start colour.
    enum ColorType : int32_t { GRAY, BLUE, YELLOW, RED, GREEN, PURPLE };

    static constexpr std::array<ColorType, 5> DEFAULT_COLOR_TYPES = {GRAY, GRAY, GRAY, GRAY, GRAY};
    static constexpr std::array<ColorType, 5> CORRECT_COLOR_TYPES = {YELLOW, PURPLE, BLUE, GREEN, RED};
    inline static std::array<ColorType, 5> currentColorTypes = DEFAULT_COLOR_TYPES;
};

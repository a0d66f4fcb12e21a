#pragma once
// Lock pad: the soft-cream cabinet's six swatches.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

class SoftCreamInput {
public:
    // Colour index into the pad's palette; 0 is the neutral start colour.
    enum ColorType : int32_t { GRAY, PINK, BROWN, BLUE, YELLOW };

    static constexpr std::array<ColorType, 6> DEFAULT_COLOR_TYPES = {GRAY, GRAY, GRAY, GRAY, GRAY, GRAY};
    static constexpr std::array<ColorType, 6> CORRECT_COLOR_TYPES = {PINK, BROWN, BLUE, GRAY, BLUE, YELLOW};
    inline static std::array<ColorType, 6> currentColorTypes = DEFAULT_COLOR_TYPES;
};

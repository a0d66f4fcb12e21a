#pragma once
// Lock pad: the curry drawer's eight swatches.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

class CurryDrawerInput {
public:
    // Colour index into the pad's palette; 0 is the neutral start colour.
    enum ColorType : int32_t { GRAY, NAVY, MUSTARD, MAROON, GREEN, BROWN, PLUM };

    static constexpr std::array<ColorType, 8> DEFAULT_COLOR_TYPES = {GRAY, GRAY, GRAY, GRAY, GRAY, GRAY, GRAY, GRAY};
    static constexpr std::array<ColorType, 8> CORRECT_COLOR_TYPES = {MUSTARD, NAVY, MAROON, NAVY, GREEN, MUSTARD, PLUM, BROWN};
    inline static std::array<ColorType, 8> currentColorTypes = DEFAULT_COLOR_TYPES;
};

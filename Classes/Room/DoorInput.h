#pragma once
// Lock pad: the exit door's four swatches.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

class DoorInput {
public:
    // Colour index into the pad's palette; 0 is the neutral start colour.
    enum ColorType : int32_t { WHITE, RED, YELLOW, BLUE, GREEN };

    static constexpr std::array<ColorType, 4> DEFAULT_COLOR_TYPES = {WHITE, WHITE, WHITE, WHITE};
    static constexpr std::array<ColorType, 4> CORRECT_COLOR_TYPES = {BLUE, GREEN, YELLOW, RED};
    inline static std::array<ColorType, 4> currentColorTypes = DEFAULT_COLOR_TYPES;
};

#pragma once
// Lock pad: the exit door's four swatches.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

#include "Common/EnteredValues.h"
#include "Room/Pad/ColorPadLayer.h"
#include "engine/Types.h"

class DoorInput : public ColorPadLayer<DoorInput> {
public:
    // Colour index into the pad's palette; 0 is the neutral start colour.
    enum ColorType : int32_t { WHITE, RED, YELLOW, BLUE, GREEN };

    static constexpr const char* LAYER_NAME = "DoorInput.csb";
    static constexpr int CONDITION = 2005;
    static constexpr std::array<engine::Color3B, 5> PALETTE = {
        engine::Color3B(236, 236, 236),
        engine::Color3B(161, 36, 36),
        engine::Color3B(246, 208, 15),
        engine::Color3B(37, 119, 184),
        engine::Color3B(35, 178, 62)};

    static constexpr std::array<ColorType, 4> DEFAULT_COLOR_TYPES = {WHITE, WHITE, WHITE, WHITE};
    static constexpr std::array<ColorType, 4> CORRECT_COLOR_TYPES = {BLUE, GREEN, YELLOW, RED};
    inline static EnteredValues<std::array<ColorType, 4>> currentColorTypes{DEFAULT_COLOR_TYPES};
};

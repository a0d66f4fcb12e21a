#pragma once
// Lock pad: the green box's six swatches.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

#include "Common/EnteredValues.h"
#include "Room/Pad/ColorPadLayer.h"
#include "engine/Types.h"

class GreenBoxInput : public ColorPadLayer<GreenBoxInput> {
public:
    // Colour index into the pad's palette; 0 is the neutral start colour.
    enum ColorType : int32_t { WHITE, BLUE, YELLOW, PINK, DARK_GRAY };

    static constexpr const char* LAYER_NAME = "GreenBoxInput.csb";
    static constexpr int CONDITION = 2050;
    static constexpr std::array<engine::Color3B, 5> PALETTE = {
        engine::Color3B(246, 246, 246),
        engine::Color3B(129, 189, 219),
        engine::Color3B(247, 245, 95),
        engine::Color3B(229, 138, 199),
        engine::Color3B(89, 89, 89)};

    static constexpr std::array<ColorType, 6> DEFAULT_COLOR_TYPES = {WHITE, WHITE, WHITE, WHITE, WHITE, WHITE};
    static constexpr std::array<ColorType, 6> CORRECT_COLOR_TYPES = {WHITE, YELLOW, WHITE, BLUE, DARK_GRAY, PINK};
    inline static EnteredValues<std::array<ColorType, 6>> currentColorTypes{DEFAULT_COLOR_TYPES};
};

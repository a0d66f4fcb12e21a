#pragma once
// Lock pad: the soft-cream cabinet's six swatches.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

#include "Common/EnteredValues.h"
#include "Room/Pad/ColorPadLayer.h"
#include "engine/Types.h"

class SoftCreamInput : public ColorPadLayer<SoftCreamInput> {
public:
    // Colour index into the pad's palette; 0 is the neutral start colour.
    enum ColorType : int32_t { GRAY, PINK, BROWN, BLUE, YELLOW };

    static constexpr const char* LAYER_NAME = "SoftCreamInput.csb";
    static constexpr int CONDITION = 2045;
    static constexpr std::array<engine::Color3B, 5> PALETTE = {
        engine::Color3B(216, 216, 216),
        engine::Color3B(160, 112, 132),
        engine::Color3B(135, 104, 80),
        engine::Color3B(91, 126, 150),
        engine::Color3B(211, 188, 73)};

    static constexpr std::array<ColorType, 6> DEFAULT_COLOR_TYPES = {GRAY, GRAY, GRAY, GRAY, GRAY, GRAY};
    static constexpr std::array<ColorType, 6> CORRECT_COLOR_TYPES = {PINK, BROWN, BLUE, GRAY, BLUE, YELLOW};
    inline static EnteredValues<std::array<ColorType, 6>> currentColorTypes{DEFAULT_COLOR_TYPES};

protected:
    bool isRequirementMet() const override;
};

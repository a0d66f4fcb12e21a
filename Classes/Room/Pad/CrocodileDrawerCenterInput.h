#pragma once
// Lock pad: the crocodile chest's centre lock: five swatches.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

#include "Common/EnteredValues.h"
#include "Room/Pad/ColorPadLayer.h"
#include "engine/Types.h"

class CrocodileDrawerCenterInput : public ColorPadLayer<CrocodileDrawerCenterInput> {
public:
    // Colour index into the pad's palette; 0 is the neutral start colour.
    enum ColorType : int32_t { GRAY, BLUE, YELLOW, RED, GREEN, PURPLE };

    static constexpr const char* LAYER_NAME = "CrocodileDrawerCenterInput.csb";
    static constexpr int CONDITION = 2010;
    static constexpr std::array<engine::Color3B, 6> PALETTE = {
        engine::Color3B(216, 216, 216),
        engine::Color3B(57, 111, 151),
        engine::Color3B(226, 197, 0),
        engine::Color3B(154, 51, 42),
        engine::Color3B(77, 153, 73),
        engine::Color3B(128, 44, 140)};

    static constexpr std::array<ColorType, 5> DEFAULT_COLOR_TYPES = {GRAY, GRAY, GRAY, GRAY, GRAY};
    static constexpr std::array<ColorType, 5> CORRECT_COLOR_TYPES = {YELLOW, PURPLE, BLUE, GREEN, RED};
    inline static EnteredValues<std::array<ColorType, 5>> currentColorTypes{DEFAULT_COLOR_TYPES};

protected:
    bool isRequirementMet() const override;
};

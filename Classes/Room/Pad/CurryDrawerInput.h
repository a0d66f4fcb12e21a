#pragma once
// Lock pad: the curry drawer's eight swatches.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

#include "Common/EnteredValues.h"
#include "Room/Pad/ColorPadLayer.h"
#include "engine/Types.h"

class CurryDrawerInput : public ColorPadLayer<CurryDrawerInput> {
public:
    // Colour index into the pad's palette; 0 is the neutral start colour.
    enum ColorType : int32_t { GRAY, NAVY, MUSTARD, MAROON, GREEN, BROWN, PLUM };

    static constexpr const char* LAYER_NAME = "CurryDrawerInput.csb";
    static constexpr int CONDITION = 2047;
    static constexpr std::array<engine::Color3B, 7> PALETTE = {
        engine::Color3B(220, 220, 220),
        engine::Color3B(27, 67, 93),
        engine::Color3B(163, 125, 20),
        engine::Color3B(110, 31, 26),
        engine::Color3B(52, 108, 69),
        engine::Color3B(75, 48, 21),
        engine::Color3B(114, 60, 80)};

    static constexpr std::array<ColorType, 8> DEFAULT_COLOR_TYPES = {GRAY, GRAY, GRAY, GRAY, GRAY, GRAY, GRAY, GRAY};
    static constexpr std::array<ColorType, 8> CORRECT_COLOR_TYPES = {MUSTARD, NAVY, MAROON, NAVY, GREEN, MUSTARD, PLUM, BROWN};
    inline static EnteredValues<std::array<ColorType, 8>> currentColorTypes{DEFAULT_COLOR_TYPES};

protected:
    bool isRequirementMet() const override;
};

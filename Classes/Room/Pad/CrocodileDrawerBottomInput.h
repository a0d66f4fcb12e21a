#pragma once
// Lock pad: the crocodile chest's bottom lock: six swatches.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

#include "Common/EnteredValues.h"
#include "Room/Pad/ColorPadLayer.h"
#include "engine/Types.h"

class CrocodileDrawerBottomInput : public ColorPadLayer<CrocodileDrawerBottomInput> {
public:
    // Colour index into the pad's palette; 0 is the neutral start colour.
    enum ColorType : int32_t { GRAY, BLUE, YELLOW, PINK, GREEN };

    static constexpr const char* LAYER_NAME = "CrocodileDrawerBottomInput.csb";
    static constexpr int CONDITION = 2012;
    // Each swatch is made of pieces "1" to "15" (those there are); every one of them
    // changes the swatch.
    static constexpr int MAX_PIECES = 15;
    static constexpr std::array<engine::Color3B, 5> PALETTE = {
        engine::Color3B(226, 226, 226),
        engine::Color3B(92, 152, 204),
        engine::Color3B(244, 238, 103),
        engine::Color3B(235, 152, 175),
        engine::Color3B(156, 216, 94)};

    static constexpr std::array<ColorType, 6> DEFAULT_COLOR_TYPES = {GRAY, GRAY, GRAY, GRAY, GRAY, GRAY};
    static constexpr std::array<ColorType, 6> CORRECT_COLOR_TYPES = {PINK, YELLOW, BLUE, BLUE, YELLOW, GREEN};
    inline static EnteredValues<std::array<ColorType, 6>> currentColorTypes{DEFAULT_COLOR_TYPES};

protected:
    // The pieces take the taps instead of the swatch.
    void bindSwatch(engine::Widget* swatch, const std::function<void()>& advance) override;
};

#pragma once
// Lock pad: the board's four bars, positions 1 to 4. Solving it brings the board
// down in front of the cabinet.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

#include "Common/EnteredValues.h"
#include "Room/Pad/BarPadLayer.h"

class BoardInput : public BarPadLayer<BoardInput> {
public:
    static constexpr const char* LAYER_NAME = "BoardInput.csb";
    static constexpr int CONDITION = 2037;
    static constexpr int FIRST_POSITION = 1;
    static constexpr int LAST_POSITION = 4;
    static constexpr float BLOCK_SECONDS = 3.0f;

    static constexpr std::array<int32_t, 4> DEFAULT_BAR_LIST = {1, 1, 1, 1};
    static constexpr std::array<int32_t, 4> CORRECT_BAR_LIST = {3, 2, 1, 4};
    inline static EnteredValues<std::array<int32_t, 4>> currentBarList{DEFAULT_BAR_LIST};
};

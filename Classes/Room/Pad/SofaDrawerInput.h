#pragma once
// Lock pad: the sofa drawer's five bars, positions 0 to 2.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

#include "Common/EnteredValues.h"
#include "Room/Pad/BarPadLayer.h"

class SofaDrawerInput : public BarPadLayer<SofaDrawerInput> {
public:
    static constexpr const char* LAYER_NAME = "SofaDrawerInput.csb";
    static constexpr int CONDITION = 2035;
    static constexpr int FIRST_POSITION = 0;
    static constexpr int LAST_POSITION = 2;

    static constexpr std::array<int32_t, 5> DEFAULT_BAR_LIST = {0, 0, 0, 0, 0};
    static constexpr std::array<int32_t, 5> CORRECT_BAR_LIST = {2, 0, 2, 2, 1};
    inline static EnteredValues<std::array<int32_t, 5>> currentBarList{DEFAULT_BAR_LIST};
};

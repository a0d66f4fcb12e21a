#pragma once
// Lock pad: the toy oven's five dials, positions 0 to 2; it clicks like a dial and
// takes its answer only once the key has been used.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "Common/EnteredValues.h"
#include "Room/Pad/BarPadLayer.h"

class RangeInput : public BarPadLayer<RangeInput> {
public:
    static constexpr const char* LAYER_NAME = "RangeInput.csb";
    static constexpr int CONDITION = 2033;
    static constexpr int FIRST_POSITION = 0;
    static constexpr int LAST_POSITION = 2;
    static constexpr const char* TAP_SOUND = SoundManager::fileName::DIAL;

    static constexpr std::array<int32_t, 5> DEFAULT_BAR_LIST = {0, 0, 0, 0, 0};
    static constexpr std::array<int32_t, 5> CORRECT_BAR_LIST = {2, 0, 1, 0, 2};
    inline static EnteredValues<std::array<int32_t, 5>> currentBarList{DEFAULT_BAR_LIST};

protected:
    bool isRequirementMet() const override { return used(ItemManager::KEY); }
};

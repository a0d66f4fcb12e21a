#pragma once
// Lock pad: the rainbow chest's top lock: five bars, positions 1 to 3; it takes
// its answer only with the binoculars held and the rocket launched.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

#include "Common/EnteredValues.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Room/Pad/BarPadLayer.h"

class RainbowDrawerTopInput : public BarPadLayer<RainbowDrawerTopInput> {
public:
    static constexpr const char* LAYER_NAME = "RainbowDrawerTopInput.csb";
    static constexpr int CONDITION = ProgressManager::RAINBOW_TOP_SOLVED;
    static constexpr int FIRST_POSITION = 1;
    static constexpr int LAST_POSITION = 3;

    static constexpr std::array<int32_t, 5> DEFAULT_BAR_LIST = {1, 1, 1, 1, 1};
    static constexpr std::array<int32_t, 5> CORRECT_BAR_LIST = {1, 3, 3, 1, 3};
    inline static EnteredValues<std::array<int32_t, 5>> currentBarList{DEFAULT_BAR_LIST};

protected:
    bool isRequirementMet() const override { return got(ItemManager::BINOCULARS) && done(ProgressManager::ROCKET_LAUNCHED); }
};

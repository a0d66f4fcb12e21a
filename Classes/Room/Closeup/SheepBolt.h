#pragma once
// The screw that holds the sheep pen's gate, taken out with the screwdriver.
#include "Manager/ProgressManager.h"
#include "Room/Closeup/BoltLayer.h"

class SheepBolt : public BoltLayer<SheepBolt> {
public:
    static constexpr const char* LAYER_NAME = "SheepBolt.csb";
    static constexpr int SCREW_OUT = ProgressManager::SHEEP_SCREW_OUT;
    static constexpr int SCREW_OUT_AGAIN = ProgressManager::SHEEP_SCREW_OUT_AGAIN;
    // The bed's screw.
    static constexpr int OTHER_SCREW_OUT = ProgressManager::BED_SCREW_OUT;
    static constexpr int OTHER_SCREW_OUT_AGAIN = ProgressManager::BED_SCREW_OUT_AGAIN;
};

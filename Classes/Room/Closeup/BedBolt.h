#pragma once
// The screw that keeps the toy bed shut, taken out with the screwdriver.
#include "Manager/ProgressManager.h"
#include "Room/Closeup/BoltLayer.h"

class BedBolt : public BoltLayer<BedBolt> {
public:
    static constexpr const char* LAYER_NAME = "BedBolt.csb";
    static constexpr int SCREW_OUT = ProgressManager::BED_SCREW_OUT;
    static constexpr int SCREW_OUT_AGAIN = ProgressManager::BED_SCREW_OUT_AGAIN;
    // The sheep pen's screw.
    static constexpr int OTHER_SCREW_OUT = ProgressManager::SHEEP_SCREW_OUT;
    static constexpr int OTHER_SCREW_OUT_AGAIN = ProgressManager::SHEEP_SCREW_OUT_AGAIN;
};

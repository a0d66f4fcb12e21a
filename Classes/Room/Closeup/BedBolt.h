#pragma once
// The screw that keeps the toy bed shut, taken out with the screwdriver.
#include "Room/Closeup/BoltLayer.h"

class BedBolt : public BoltLayer<BedBolt> {
public:
    static constexpr const char* LAYER_NAME = "BedBolt.csb";
    static constexpr int SCREW_OUT = 2027;
    static constexpr int SCREW_OUT_AGAIN = 2103;
    // The sheep pen's screw.
    static constexpr int OTHER_SCREW_OUT = 2028;
    static constexpr int OTHER_SCREW_OUT_AGAIN = 2104;
};

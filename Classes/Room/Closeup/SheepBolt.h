#pragma once
// The screw that holds the sheep pen's gate, taken out with the screwdriver.
#include "Room/Closeup/BoltLayer.h"

class SheepBolt : public BoltLayer<SheepBolt> {
public:
    static constexpr const char* LAYER_NAME = "SheepBolt.csb";
    static constexpr int SCREW_OUT = 2028;
    static constexpr int SCREW_OUT_AGAIN = 2104;
    // The bed's screw.
    static constexpr int OTHER_SCREW_OUT = 2027;
    static constexpr int OTHER_SCREW_OUT_AGAIN = 2103;
};

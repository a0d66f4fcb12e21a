#pragma once
// The toy train beside the soft-cream cabinet, seen closely.
#include "Room/CloseUp.h"

class SoftCreamTrain : public CloseUp<SoftCreamTrain> {
public:
    static constexpr const char* LAYER_NAME = "SoftCreamTrain.csb";
};

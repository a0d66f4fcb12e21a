#pragma once
// The toy train on the sofa, seen closely.
#include "Room/CloseUp.h"

class SofaTrain : public CloseUp<SofaTrain> {
public:
    static constexpr const char* LAYER_NAME = "SofaTrain.csb";
};

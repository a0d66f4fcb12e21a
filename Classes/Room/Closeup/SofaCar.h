#pragma once
// The toy car on the sofa, seen closely.
#include "Room/CloseUp.h"

class SofaCar : public CloseUp<SofaCar> {
public:
    static constexpr const char* LAYER_NAME = "SofaCar.csb";
};

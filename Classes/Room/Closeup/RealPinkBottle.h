#pragma once
// The pink bottle beyond the crocodile's arrow, seen closely.
#include "Room/CloseUp.h"

class RealPinkBottle : public CloseUp<RealPinkBottle> {
public:
    static constexpr const char* LAYER_NAME = "RealPinkBottle.csb";
};

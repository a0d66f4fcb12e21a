#pragma once
// The toy car on the shut rocket drawer, seen closely.
#include "Room/CloseUp.h"

class BlueCar : public CloseUp<BlueCar> {
public:
    static constexpr const char* LAYER_NAME = "BlueCar.csb";
};

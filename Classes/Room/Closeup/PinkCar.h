#pragma once
// The pink toy car on the shut curry drawer, seen closely.
#include "Room/CloseUp.h"

class PinkCar : public CloseUp<PinkCar> {
public:
    static constexpr const char* LAYER_NAME = "PinkCar.csb";
};

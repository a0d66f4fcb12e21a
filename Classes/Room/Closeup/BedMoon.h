#pragma once
// The picture of the moon by the bed, seen closely.
#include "Room/CloseUp.h"

class BedMoon : public CloseUp<BedMoon> {
public:
    static constexpr const char* LAYER_NAME = "BedMoon.csb";
};

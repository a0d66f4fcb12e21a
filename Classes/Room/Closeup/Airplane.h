#pragma once
// The toy airplane on the sweater door, seen closely.
#include "Room/CloseUp.h"

class Airplane : public CloseUp<Airplane> {
public:
    static constexpr const char* LAYER_NAME = "Airplane.csb";
};

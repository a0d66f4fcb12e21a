#pragma once
// The view beyond the crocodile's arrow.
#include "Room/CloseUp.h"

class Real : public CloseUp<Real> {
public:
    static constexpr const char* LAYER_NAME = "Real.csb";
};

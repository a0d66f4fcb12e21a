#pragma once
// The soft cream on top of the cabinet, seen closely.
#include "Room/CloseUp.h"

class SoftCream : public CloseUp<SoftCream> {
public:
    static constexpr const char* LAYER_NAME = "SoftCream.csb";
};

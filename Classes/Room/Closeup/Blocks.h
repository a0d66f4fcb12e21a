#pragma once
// The box of blocks beside the shuttle, seen closely.
#include "Room/CloseUp.h"

class Blocks : public CloseUp<Blocks> {
public:
    static constexpr const char* LAYER_NAME = "Blocks.csb";
};

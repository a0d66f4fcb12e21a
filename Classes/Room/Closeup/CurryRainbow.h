#pragma once
// The rainbow window of the curry corner, seen closely.
#include "Room/CloseUp.h"

class CurryRainbow : public CloseUp<CurryRainbow> {
public:
    static constexpr const char* LAYER_NAME = "CurryRainbow.csb";
};

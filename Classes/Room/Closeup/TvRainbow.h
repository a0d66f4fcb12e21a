#pragma once
// The toy television beside the rainbow chest, seen closely.
#include "Room/CloseUp.h"

class TvRainbow : public CloseUp<TvRainbow> {
public:
    static constexpr const char* LAYER_NAME = "TvRainbow.csb";
};

#pragma once
// The toy train of the curry corner, seen closely.
#include "Room/CloseUp.h"

class CurryTrain : public CloseUp<CurryTrain> {
public:
    static constexpr const char* LAYER_NAME = "CurryTrain.csb";
};

#pragma once
// The toy train beside the angel's window, seen closely.
#include "Room/CloseUp.h"

class AngelTrain : public CloseUp<AngelTrain> {
public:
    static constexpr const char* LAYER_NAME = "AngelTrain.csb";
};

#pragma once
// The pink bottle on the shut sofa drawer, seen closely.
#include "Room/CloseUp.h"

class PinkBottle : public CloseUp<PinkBottle> {
public:
    static constexpr const char* LAYER_NAME = "PinkBottle.csb";
};

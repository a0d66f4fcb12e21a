#pragma once
// The robot on the moon, seen closely.
#include "Room/CloseUp.h"

class MoonRobot : public CloseUp<MoonRobot> {
public:
    static constexpr const char* LAYER_NAME = "MoonRobot.csb";
};

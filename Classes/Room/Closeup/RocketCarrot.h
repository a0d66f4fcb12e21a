#pragma once
// The carrot on the rocket toy, taken from here.
#include "Room/CloseUp.h"

class RocketCarrot : public CloseUp<RocketCarrot> {
public:
    static constexpr const char* LAYER_NAME = "RocketCarrot.csb";
    static constexpr int CARROT = 1005;

protected:
    void setupObjects() override;
};

#pragma once
// The carrot on the rocket toy, taken from here.
#include "Room/CloseUp.h"

class RocketCarrot : public CloseUp<RocketCarrot> {
public:
    static constexpr const char* LAYER_NAME = "RocketCarrot.csb";

protected:
    void setupObjects() override;
};

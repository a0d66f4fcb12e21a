#pragma once
// The smallest room view: one point "front" from its scene file, nothing else.
// Every picture-only close-up looks like this.
#include "Room/CloseUp.h"

class SampleLayer : public CloseUp<SampleLayer> {
public:
    static constexpr const char* LAYER_NAME = "SampleLayer.csb";
};

#pragma once
// Behind the soft-cream cabinet's left door, where the ice catcher is exchanged for ice.
#include "Room/Closeup/IceExchange.h"

class SoftCreamLeft : public IceExchange<SoftCreamLeft> {
public:
    static constexpr const char* LAYER_NAME = "SoftCreamLeft.csb";
};

#pragma once
// Behind the soft-cream cabinet's right door, where the ice catcher is exchanged for ice.
#include "Room/Closeup/IceExchange.h"

class SoftCreamRight : public IceExchange<SoftCreamRight> {
public:
    static constexpr const char* LAYER_NAME = "SoftCreamRight.csb";
};

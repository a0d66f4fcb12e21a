#pragma once
// Heaven beyond the clouds, through the binoculars.
#include "Room/CloseUp.h"

class Heaven : public CloseUp<Heaven> {
public:
    static constexpr const char* LAYER_NAME = "Heaven.csb";
};

#pragma once
// The xylophone on the angel room's table, seen closely.
#include "Room/CloseUp.h"

class Xylophone : public CloseUp<Xylophone> {
public:
    static constexpr const char* LAYER_NAME = "Xylophone.csb";
};

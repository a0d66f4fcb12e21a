#pragma once
// The bottle beside the angel's window, seen closely.
#include "Room/CloseUp.h"

class AngelBottle : public CloseUp<AngelBottle> {
public:
    static constexpr const char* LAYER_NAME = "AngelBottle.csb";
};

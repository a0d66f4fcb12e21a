#pragma once
// The curry toy of the curry corner, seen closely.
#include "Room/CloseUp.h"

class Curry : public CloseUp<Curry> {
public:
    static constexpr const char* LAYER_NAME = "Curry.csb";
};

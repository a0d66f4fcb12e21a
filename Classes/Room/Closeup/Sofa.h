#pragma once
// The sofa on the front wall: its toy train, toy car, drawer and toy oven each
// open a closer look.
#include "Room/CloseUp.h"

class Sofa : public CloseUp<Sofa> {
public:
    static constexpr const char* LAYER_NAME = "Sofa.csb";

protected:
    void setupObjects() override;
};

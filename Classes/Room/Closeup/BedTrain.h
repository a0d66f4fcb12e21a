#pragma once
// The toy train in the opened bed: the match stick lies in it and, in the second
// playthrough, the cat sits in it.
#include "Room/CloseUp.h"

class BedTrain : public CloseUp<BedTrain> {
public:
    static constexpr const char* LAYER_NAME = "BedTrain.csb";

protected:
    void setupObjects() override;
};

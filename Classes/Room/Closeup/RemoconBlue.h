#pragma once
// The blue remote control beside the bed; the second playthrough has one of its own.
#include "Room/CloseUp.h"

class RemoconBlue : public CloseUp<RemoconBlue> {
public:
    static constexpr const char* LAYER_NAME = "RemoconBlue.csb";

protected:
    void setupObjects() override;
};

#pragma once
// The clouds through the angel room's window and the binoculars; a tap anywhere
// looks on to heaven.
#include "Room/CloseUp.h"

class Cloud : public CloseUp<Cloud> {
public:
    static constexpr const char* LAYER_NAME = "Cloud.csb";

protected:
    void setupObjects() override;
};

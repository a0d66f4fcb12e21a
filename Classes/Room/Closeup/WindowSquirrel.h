#pragma once
// The angel room's window through the second binoculars: the rocking moon with
// the squirrel on it, a bonus animal.
#include "Room/CloseUp.h"

class WindowSquirrel : public CloseUp<WindowSquirrel> {
public:
    static constexpr const char* LAYER_NAME = "WindowSquirrel.csb";

protected:
    void setupObjects() override;
};

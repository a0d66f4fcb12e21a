#pragma once
// The angel corner's window through the second binoculars: the giraffe floating
// past, a bonus animal that can be caught on its way.
#include "Room/CloseUp.h"

class WindowGiraffe : public CloseUp<WindowGiraffe> {
public:
    static constexpr const char* LAYER_NAME = "WindowGiraffe.csb";

protected:
    void setupObjects() override;
};

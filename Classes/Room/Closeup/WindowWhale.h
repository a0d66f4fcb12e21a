#pragma once
// The window through the second binoculars: a whale swims past, over and over,
// until it is tapped and joins the bonus animals.
#include "Room/CloseUp.h"

class WindowWhale : public CloseUp<WindowWhale> {
public:
    static constexpr const char* LAYER_NAME = "WindowWhale.csb";
    static constexpr float CROSSING = 3.0f;

protected:
    void setupObjects() override;
};

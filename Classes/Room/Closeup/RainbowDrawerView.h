#pragma once
// The rainbow chest of drawers on the back wall with a toy television beside it.
#include "Room/CloseUp.h"

class RainbowDrawerView : public CloseUp<RainbowDrawerView> {
public:
    static constexpr const char* LAYER_NAME = "RainbowDrawerView.csb";

protected:
    void setupObjects() override;
};

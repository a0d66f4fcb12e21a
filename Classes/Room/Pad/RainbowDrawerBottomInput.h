#pragma once
// The rainbow chest's bottom lock: the display of its eight digits, which opens
// the two half pads that are entered and solved on their own. It shows the digits
// entered so far, and the answer once the lock is solved.
#include "Room/CloseUp.h"

class RainbowDrawerBottomInput : public CloseUp<RainbowDrawerBottomInput> {
public:
    static constexpr const char* LAYER_NAME = "RainbowDrawerBottomInput.csb";
    static constexpr int DIGIT_NUM = 8;

    void loadLayer() override;

protected:
    void setupObjects() override;
};

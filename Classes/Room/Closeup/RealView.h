#pragma once
// The view beyond the crocodile's arrow: a pink bottle and a further arrow.
#include "Room/CloseUp.h"

class RealView : public CloseUp<RealView> {
public:
    static constexpr const char* LAYER_NAME = "RealView.csb";

protected:
    void setupObjects() override;
};

#pragma once
// The coin under the shorn sheep; the second playthrough has one of its own.
#include "Room/CloseUp.h"

class SheepCoin : public CloseUp<SheepCoin> {
public:
    static constexpr const char* LAYER_NAME = "SheepCoin.csb";

protected:
    void setupObjects() override;
};

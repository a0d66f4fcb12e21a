#pragma once
// The moon through the binoculars: after the launch the rocket's robot stands on it.
#include "Room/CloseUp.h"

class Moon : public CloseUp<Moon> {
public:
    static constexpr const char* LAYER_NAME = "Moon.csb";

    void loadLayer() override;

protected:
    void setupObjects() override;

private:
    engine::Widget* robot = nullptr;
    engine::Widget* obj = nullptr;
};

#pragma once
// The rainbow chest of drawers on the back wall: the hammer in the top drawer (bar
// pad), the branch in the centre one and the red remote control in the bottom one
// (digit pads). Once the top and bottom pads and the sheep drawer's flag pad are
// solved the binoculars have done their work and leave the bar.
#include "Room/Closeup/DrawerChest.h"

class RainbowDrawer : public DrawerChest {
public:
    static constexpr const char* LAYER_NAME = "RainbowDrawer.csb";
    static const Slots SLOTS;

    // Null when init fails.
    static RainbowDrawer* create() { return engine::createAutoreleased<RainbowDrawer>(); }
    using ObjectLayer::init;
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
};

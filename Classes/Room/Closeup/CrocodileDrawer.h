#pragma once
// The crocodile's chest of drawers on the left wall: the screwdriver in the top
// drawer (digit pad), the piggy bank in the centre one and the binoculars in the
// bottom one (colour pads). In the second playthrough the screwdriver and the
// binoculars are there again as their twins.
#include "Room/Closeup/DrawerChest.h"

class CrocodileDrawer : public DrawerChest {
public:
    static constexpr const char* LAYER_NAME = "CrocodileDrawer.csb";
    static const Slots SLOTS;

    // Null when init fails.
    static CrocodileDrawer* create() { return engine::createAutoreleased<CrocodileDrawer>(); }
    using ObjectLayer::init;
    bool init() override;
    void update(float) override {}
};

#pragma once
// The red toy remote (item 1022): battery 1026 goes in through the lid, and the
// next tap on the remote uses it up and plays the door scene.
#include "Scene/Remocon.h"

class RedRemocon : public CountingRemocon<RedRemocon> {
public:
    static constexpr const char* LAYER_NAME = "RedRemocon.csb";

    virtual bool initWithItemType(int type);

    bool canAddBattery() const override;
    void addBattery() override;
    void action() override;
};

#pragma once
// The blue toy remote (item 1023): batteries 1024 and 1025 go in one at a time
// and leave the bar; with both in, a tap plays the sweater scene, which takes the
// remote and gives battery 1026.
#include "Scene/Remocon.h"

class BlueRemocon : public CountingRemocon<BlueRemocon> {
public:
    static constexpr const char* LAYER_NAME = "BlueRemocon.csb";

    virtual bool initWithItemType(int type);

    bool canAddBattery() const override;
    void addBattery() override;
    void action() override;
};

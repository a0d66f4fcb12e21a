#pragma once
// The blue toy remote (item 1023): batteries 1024 and 1025 go in one at a time
// and leave the bar; with both in, a tap plays the sweater scene, which takes the
// remote and gives battery 1026.
#include "Scene/Remocon.h"

class BlueRemocon : public Remocon {
public:
    static constexpr const char* LAYER_NAME = "BlueRemocon.csb";
    // Batteries in the remote whose zoom view is open; a new game and the play
    // scene's end set it back to 0.
    inline static int batteryCount = 0;

    static BlueRemocon* createWithItemType(int type);
    virtual bool initWithItemType(int type);

    bool canAddBattery() const override;
    void addBattery() override;
    void action() override;

protected:
    bool isReady() const override { return batteryCount == 2; }
    int batteriesShown() const override { return batteryCount; }
};

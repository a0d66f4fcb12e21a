#pragma once
// The red toy remote (item 1022): battery 1026 goes in through the lid, and the
// next tap on the remote uses it up and plays the door scene.
#include "Scene/Remocon.h"

class RedRemocon : public Remocon {
public:
    static constexpr const char* LAYER_NAME = "RedRemocon.csb";
    // Batteries in the remote whose zoom view is open; a new game and the play
    // scene's end set it back to 0.
    inline static int batteryCount = 0;

    static RedRemocon* createWithItemType(int type);
    virtual bool initWithItemType(int type);

    bool canAddBattery() const override;
    void addBattery() override;
    void action() override;

protected:
    bool isReady() const override { return batteryCount == 2; }
    int batteriesShown() const override { return batteryCount; }
};

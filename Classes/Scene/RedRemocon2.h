#pragma once
// The second playthrough's remote (item 1029): battery 1030 goes in and is used
// at once, so the remote stays ready across openings; a tap plays the door scene.
#include "Scene/Remocon.h"

class RedRemocon2 : public Remocon {
public:
    static constexpr const char* LAYER_NAME = "BlueRemocon.csb";

    static RedRemocon2* createWithItemType(int type);
    virtual bool initWithItemType(int type);

    bool canAddBattery() const override;
    void addBattery() override;
    void action() override;

protected:
    bool isReady() const override;
    int batteriesShown() const override { return 0; }
};

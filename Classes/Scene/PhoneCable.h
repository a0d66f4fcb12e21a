#pragma once
// The enlarged item of a two-part pair (1006, 1007): tapped with the other part
// selected, both parts make item 1008.
#include "Scene/ItemLayer.h"

class PhoneCable : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "PhoneCable.csb";

    static PhoneCable* createWithItemType(int type);
    virtual bool initWithItemType(int type);
    void changeItem();
};

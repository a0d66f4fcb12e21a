#pragma once
// The enlarged item of a two-part pair (1013, 1014): tapped with the other part
// selected, both parts make item 1015.
#include "Scene/ItemLayer.h"

class IceCream : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "IceCream.csb";

    static IceCream* createWithItemType(int type);
    virtual bool initWithItemType(int type);
    void changeItem();
};

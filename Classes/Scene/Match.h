#pragma once
// The enlarged item of a two-part pair (1002, 1003): tapped with the other part
// selected, both parts make item 1004.
#include "Scene/ItemLayer.h"

class Match : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "Match.csb";

    static Match* createWithItemType(int type);
    virtual bool initWithItemType(int type);
    void changeItem();
};

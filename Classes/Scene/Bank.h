#pragma once
// The piggy bank (item 1017): tapped with the hammer (1021) selected, it breaks
// and gives the coin (1010).
#include "Scene/ItemLayer.h"

class Bank : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "Bank.csb";

    static Bank* createWithItemType(int type);
    virtual bool initWithItemType(int type);
    // Nothing: the bank breaks in its tap action.
    void changeItem();

private:
    void breakBank();
};

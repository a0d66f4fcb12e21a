#pragma once
// The tricycle's hamburger toy: each tap stacks one more of its six layers, and
// the seventh clears them. The count lives only as long as the view.
#include "Room/CloseUp.h"

class Hamburger : public CloseUp<Hamburger> {
public:
    static constexpr const char* LAYER_NAME = "Hamburger.csb";
    static constexpr int LAYER_NUM = 6;
    static constexpr float TAP_FACTOR = 0.2f;

protected:
    void setupObjects() override;

private:
    void stack();
};

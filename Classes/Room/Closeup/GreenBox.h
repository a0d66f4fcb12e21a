#pragma once
// The green box beside the merry-go-round: locked by its colour pad (whose
// colours it mirrors), it opens once by itself when the pad is solved; then its
// coin slot takes the coins.
#include "Room/CloseUp.h"

class GreenBox : public CloseUp<GreenBox> {
public:
    static constexpr const char* LAYER_NAME = "GreenBox.csb";

    void loadLayer() override;

protected:
    void setupObjects() override;

private:
    engine::Widget* open = nullptr;
    engine::Widget* input = nullptr;
    engine::Widget* one = nullptr;
    engine::Widget* two = nullptr;
};

#pragma once
// The wall socket beside the shuttle. The first tap switches the room's light on;
// then the cable, or the phone already joined to it, is plugged in.
#include "Room/CloseUp.h"

class Concent : public CloseUp<Concent> {
public:
    static constexpr const char* LAYER_NAME = "Concent.csb";
    static constexpr float FADE = 1.0f;
    static constexpr float BLOCK = 1.0f;

    void loadLayer() override;

protected:
    void setupObjects() override;

private:
    void tapped();

    engine::Widget* black = nullptr;
    engine::Widget* white = nullptr;
};

#pragma once
// The angel corner of the back wall: the window (the angel in the first
// playthrough, the giraffe through the second binoculars), the trash box, a toy
// train and a bottle. In the second playthrough the giraffe floats past outside
// and, after the second red remote, the rabbit sits by the trash box.
#include "Room/CloseUp.h"

class AngelView : public CloseUp<AngelView> {
public:
    static constexpr const char* LAYER_NAME = "AngelView.csb";
    static constexpr float FOOT_BLINK = 0.3f;

    void loadLayer() override;

protected:
    void setupObjects() override;

private:
    engine::Widget* foot = nullptr;
    engine::Widget* bottle = nullptr;
    engine::Widget* train = nullptr;
    engine::Widget* window = nullptr;
    engine::Widget* box = nullptr;
    engine::Widget* rabbit = nullptr;
    // The giraffe, beside "front" on the root.
    engine::Widget* obj = nullptr;
};

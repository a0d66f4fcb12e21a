#pragma once
// The crocodile's mouth in the second playthrough: the toothbrush brushes its
// teeth (4 s of animation, input ignored for 3 s); the next tap hands the
// crocodile to the bonus counter and goes back past the crocodile.
#include "Room/CloseUp.h"

class CrocodileMouth : public CloseUp<CrocodileMouth> {
public:
    static constexpr const char* LAYER_NAME = "CrocodileMouth.csb";
    static constexpr float BRUSH_IGNORE = 3.0f;
    static constexpr float BRUSH_SOUND_DELAY = 3.0f;
    static constexpr float FADE = 1.0f;
    static constexpr float SHAKE_STEP = 0.1f;
    static constexpr int SHAKES = 10;
    static constexpr float SHAKE_SECONDS = 2.0f;

    // The crocodile to the bonus counter; the mouth and the crocodile go together.
    void close();
    using ObjectLayer::close;

protected:
    void setupObjects() override;

private:
    void tap();
    void brush();

    engine::Widget* obj = nullptr;
    engine::Widget* action = nullptr;
};

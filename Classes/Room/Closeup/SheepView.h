#pragma once
// The sheep pen on the right wall, its gate held by a screw, with a drawer below.
// With the screw out the gate opens once by itself; the sheep is then shorn, and a
// coin lies under it. In the second playthrough the screw is back, the gate opens
// a second time, and a woolly sheep waits for the second hair clipper.
#include "Room/CloseUp.h"

class SheepView : public CloseUp<SheepView> {
public:
    static constexpr const char* LAYER_NAME = "SheepView.csb";
    static constexpr float GATE_FADE = 1.0f;
    static constexpr float GATE_SOUND_DELAY = 1.0f;

    void loadLayer() override;

protected:
    void setupObjects() override;

private:
    // The gate fades in with the success sound.
    void openGate(engine::Widget* gate);

    engine::Widget* openPicture = nullptr;
    engine::Widget* obj = nullptr;
    engine::Widget* coin = nullptr;
    engine::Widget* input = nullptr;
    engine::Widget* floor = nullptr;
    engine::Widget* screw = nullptr;
    engine::Widget* animal = nullptr;
    engine::Widget* open2 = nullptr;
    engine::Widget* none = nullptr;
};

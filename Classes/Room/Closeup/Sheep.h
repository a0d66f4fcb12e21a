#pragma once
// The sheep, shorn with the hair clipper (the second playthrough's woolly sheep
// with the second one). Once the second shearing is done, a tap collects the sheep
// as a bonus animal and closes the view.
#include "Room/CloseUp.h"

class Sheep : public CloseUp<Sheep> {
public:
    static constexpr const char* LAYER_NAME = "Sheep.csb";

    // The shearing: input ignored 4.5 s; the clipper sound at 1 s, the success
    // sound at 4.5 s; the clipper fades in, works from 1.5 s three strokes long and
    // fades out from 4.5 s; the wool fades out from 1.5 s to 4.5 s.
    static constexpr float SHEARING_SECONDS = 4.5f;
    static constexpr float HAIR_SOUND_DELAY = 1.0f;
    static constexpr float CLIPPER_FADE_IN = 1.0f;
    static constexpr float CLIPPER_WAIT = 0.5f;
    static constexpr float CLIPPER_WORK = 3.0f;
    static constexpr float CLIPPER_FADE_OUT = 1.0f;
    static constexpr float STROKE = 0.5f;
    static constexpr unsigned STROKES = 3;
    static constexpr float WOOL_FADE = 3.0f;

    // Collects the sheep and pops the view.
    void close();
    using ObjectLayer::close;

protected:
    void setupObjects() override;

private:
    void shear();

    engine::Widget* wool = nullptr;
    engine::Widget* secondWool = nullptr;
    engine::Widget* clipper = nullptr;
};

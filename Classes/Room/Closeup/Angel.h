#pragma once
// The angel, seen through the angel corner's window or, mirrored, from the angel
// room. In the second playthrough it holds a toothbrush and gives it for the
// second ice-cream cone. It reads the records once, when it is built.
#include "Room/CloseUp.h"

class Angel : public CloseUp<Angel> {
public:
    static constexpr const char* LAYER_NAME = "Angel.csb";
    static constexpr float BLINK = 0.3f;
    // The exchange: input ignored 2 s; the brush fades in 0.5 s, the ice cream from
    // 0.5 s to 1.5 s; the cone and the toothbrush change hands at 1.8 s.
    static constexpr float EXCHANGE_IGNORE = 2.0f;
    static constexpr float BRUSH_FADE = 0.5f;
    static constexpr float ICE_DELAY = 0.5f;
    static constexpr float ICE_FADE = 1.0f;
    static constexpr float EXCHANGE_DELAY = 1.8f;

    // The ice cream as the angel room shows it: in the first playthrough, or once
    // the toothbrush is got; the escape picture hidden.
    void setIceCream();

protected:
    void setupObjects() override;

private:
    void exchange();

    engine::Widget* brush = nullptr;
    engine::Widget* escape = nullptr;
    engine::Widget* ice = nullptr;
};

#pragma once
// The toy space shuttle on the front wall: its rocket on the launch pad, a wall
// socket, the phone's place, a window and a box of blocks. The pad area opens the
// fuse while the rocket stands, then the socket until the light is on and the
// cable in, then the phone. Once the fuse is lit the rocket launches, the first
// time the shuttle is seen again. The window shows the moon through the
// binoculars, and in the second playthrough the whale through the second ones; the
// whale also floats past the shuttle until it is found.
#include "Room/CloseUp.h"

class SpaceShuttle : public CloseUp<SpaceShuttle> {
public:
    static constexpr const char* LAYER_NAME = "SpaceShuttle.csb";

    // The floating whale: across in 3 s, a rest of 1 s, back to its start.
    static constexpr float WHALE_CROSSING = 3.0f;
    static constexpr float WHALE_REST = 1.0f;
    // The launch, every step from its start: input ignored throughout; the rocket
    // leaves the pad in 2 s; the shuttle picture is out from 3 s to 9 s while the
    // overlay shows the rocket flying away from 4 s to 8 s.
    static constexpr float LAUNCH_BLOCK = 10.0f;
    static constexpr float ROCKET_LIFT = 2.0f;
    static constexpr float PICTURE_FADE_DELAY = 2.0f;
    static constexpr float PICTURE_FADE = 1.0f;
    static constexpr float PICTURE_GONE = 6.0f;
    static constexpr float OVERLAY_HOLD = 1.0f;
    static constexpr float FLIGHT = 4.0f;
    static constexpr float OVERLAY_AFTER_FLIGHT = 5.0f;

    void loadLayer() override;
    // The launch.
    void action();

protected:
    void setupObjects() override;

private:
    void openPadArea();
    void openWindow();

    engine::Widget* white = nullptr;
    engine::Widget* black = nullptr;
    engine::Widget* phone = nullptr;
    engine::Widget* fuse = nullptr;
    engine::Widget* rocket = nullptr;
    engine::Widget* obj = nullptr;
    engine::Widget* window = nullptr;
    engine::Widget* block = nullptr;
    engine::Widget* whale = nullptr;
    engine::Widget* overlay = nullptr;
    engine::Widget* flyingRocket = nullptr;
};

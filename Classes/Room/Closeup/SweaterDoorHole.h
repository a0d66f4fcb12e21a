#pragma once
// The sweater door's keyhole. The key turns in it (5 s of animation with input
// ignored), leaves the bar at once, and the keyhole close-up pops itself 4.5 s
// after the tap so that the door below unlocks.
#include "Room/CloseUp.h"

class SweaterDoorHole : public CloseUp<SweaterDoorHole> {
public:
    static constexpr const char* LAYER_NAME = "SweaterDoorHole.csb";
    static constexpr float TURN_IGNORE = 5.0f;
    static constexpr float UNLOCK_SOUND_DELAY = 2.5f;
    static constexpr float UNLOCK_SOUND_FACTOR = 0.5f;
    static constexpr float CLOSE_DELAY = 3.5f;
    // Leaving: a 3-s block; the pop 1 s later.
    static constexpr float LEAVE_BLOCK = 3.0f;

    // Leaves the keyhole for the door.
    void close();
    using ObjectLayer::close;

protected:
    void setupObjects() override;

private:
    void turnKey();
};

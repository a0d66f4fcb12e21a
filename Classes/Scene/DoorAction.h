#pragma once
// The door scene after a red remote: over the room, the car fades away and the
// whole scene fades out; input is ignored from start to end, and the room views
// refresh while the scene fades.
#include "Scene/CutScene.h"

class DoorAction : public CutScene {
public:
    static constexpr const char* LAYER_NAME = "DoorAction.csb";
    static constexpr float CAR_DELAY = 2.5f;
    static constexpr float CAR_FADE_SECONDS = 1.0f;
    static constexpr float CLOSE_DELAY = 1.5f;

    static DoorAction* create();
    using BaseLayer::init;
    bool init() override;
    void close();
};

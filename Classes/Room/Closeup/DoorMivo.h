#pragma once
// The object standing at the exit door, seen closely; after the first clear it
// shows its escape picture too.
#include "Room/Closeup/CloseUpLayer.h"

class DoorMivo : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "DoorMivo.csb";

    // Null when init fails.
    static DoorMivo* create();
    using ObjectLayer::init;
    bool init() override;
    void update(float dt) override;
    void loadLayer() override;
    // Nothing to do; apart from the play screen's close(callback).
    void close() {}
    using ObjectLayer::close;
};

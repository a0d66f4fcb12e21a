#pragma once
// The object standing at the exit door, seen closely; after the first clear it
// shows its escape picture too.
#include "Room/CloseUp.h"

class DoorMivo : public CloseUp<DoorMivo> {
public:
    static constexpr const char* LAYER_NAME = "DoorMivo.csb";

protected:
    // Read once: nothing here changes while the view is open.
    void setupObjects() override;
};

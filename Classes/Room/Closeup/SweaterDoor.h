#pragma once
// The inner door of the back wall. Covered by the sweater (and a toy airplane)
// until the sweater is gone; then its keyhole shows. The key used in the keyhole
// unlocks it once: the door creaks open by itself on the return. On every later
// visit it is drawn shut; the first tap opens it and the next enters the angel room.
#include "Room/CloseUp.h"

class SweaterDoor : public CloseUp<SweaterDoor> {
public:
    static constexpr const char* LAYER_NAME = "SweaterDoor.csb";
    static constexpr int UNLOCKED = 2054;
    // The unlock: 1 s after the return the creak, input ignored 2 s, the door
    // fading open over 2 s.
    static constexpr float UNLOCK_DELAY = 1.0f;
    static constexpr float UNLOCK_IGNORE = 2.0f;
    static constexpr float UNLOCK_FADE = 2.0f;

    void loadLayer() override;
    // The door drawn open, with its sound.
    void open();
    using ObjectLayer::open;

protected:
    void setupObjects() override;

private:
    engine::Widget* obj = nullptr;
    engine::Widget* openDoor = nullptr;
    engine::Widget* sweater = nullptr;
    engine::Widget* key = nullptr;
};

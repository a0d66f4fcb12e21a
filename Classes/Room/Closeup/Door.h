#pragma once
// The exit door on the left wall. Its swatches mirror the door's colour pad (the
// answer once the pad is solved); once solved, the door swings open by itself the
// first time it is seen, and a tap on the open door is the escape: the view zooms
// into the doorway, the music fades, the screen turns white and the clear scene
// follows. From the second playthrough on the door no longer opens.
#include "Room/CloseUp.h"

class Condition;

namespace engine {
class Widget;
}

class Door : public CloseUp<Door> {
public:
    static constexpr const char* LAYER_NAME = "Door.csb";

    static constexpr int DOOR_OPENED = 2006;

    // The one-shot unlock: input blocked, the creak after 1 s, the door fading in
    // from 1 s to 3 s.
    static constexpr float UNLOCK_BLOCK = 3.0f;
    static constexpr float UNLOCK_SOUND_DELAY = 1.0f;
    static constexpr float UNLOCK_FADE_DELAY = 1.0f;
    static constexpr float UNLOCK_FADE = 2.0f;
    // A shut door opened again by a tap.
    static constexpr float REOPEN_BLOCK = 0.2f;
    // The escape: zoom to 2.5 over 5 s; white from 1 s to 5 s; then a 2-s fade to the clear scene.
    static constexpr float ESCAPE_ZOOM = 2.5f;
    static constexpr float ESCAPE_SECONDS = 5.0f;
    static constexpr float WHITE_DELAY = 1.0f;
    static constexpr float WHITE_FADE = 4.0f;
    static constexpr float CLEAR_FADE = 2.0f;

    void loadLayer() override;
    // Binds the tap on the open door.
    void setupDoor();

protected:
    void setupObjects() override;
    void afterLoad() override { setupDoor(); }

private:
    void escape();

    engine::Widget* input = nullptr;
    engine::Widget* open = nullptr;
    engine::Widget* obj = nullptr;
    engine::Widget* car = nullptr;
    engine::Widget* escapePicture = nullptr;
};

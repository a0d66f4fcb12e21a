#pragma once
// The phone's place on the shuttle. The phone is set down there (or is there
// already when it was plugged in with its cable); a tap on it then opens the
// in-game smartphone, locked until its pattern is traced.
#include "Room/CloseUp.h"

class Phone : public CloseUp<Phone> {
public:
    static constexpr const char* LAYER_NAME = "Phone.csb";

    // Placing: input ignored 2 s, the phone fading in over 1 s, the lock screen
    // from 1 s to 2 s, the chime at 1 s.
    static constexpr float PLACE_BLOCK = 2.0f;
    static constexpr float PLACE_FADE = 1.0f;
    static constexpr float LOCK_DELAY = 1.0f;
    static constexpr float SOUND_DELAY = 1.0f;

    void loadLayer() override;
    // Places the phone.
    void addPhone();

protected:
    void setupObjects() override;

private:
    engine::Widget* phone = nullptr;
    engine::Widget* display = nullptr;
    engine::Widget* block = nullptr;
};

#pragma once
// The toy bed on the front wall, screwed shut. With its screw out it opens once by
// itself and shows the toy train with the match stick; in the second playthrough it
// is shut again, opens a second time, and a cat sits in the train. The blue remote
// control and a picture of the moon stand beside it.
#include "Room/CloseUp.h"

class Bed : public CloseUp<Bed> {
public:
    static constexpr const char* LAYER_NAME = "Bed.csb";

    // The opening: input blocked 2.5 s; the open bed fades in over 1 s, the match
    // stick and the train from 1.5 s to 2.5 s, the train's whistle at 1 s.
    static constexpr float OPEN_BLOCK = 2.5f;
    static constexpr float OPEN_FADE = 1.0f;
    static constexpr float TRAIN_DELAY = 1.5f;
    static constexpr float TRAIN_SOUND_DELAY = 1.0f;

    void loadLayer() override;
    void open();

protected:
    void setupObjects() override;

private:
    engine::Widget* openPicture = nullptr;
    engine::Widget* bed = nullptr;
    engine::Widget* train = nullptr;
    engine::Widget* match = nullptr;
    engine::Widget* game = nullptr;
    engine::Widget* obj = nullptr;
    engine::Widget* screw = nullptr;
    engine::Widget* cat = nullptr;
    engine::Widget* trainCat = nullptr;
    engine::Widget* openCat = nullptr;
};

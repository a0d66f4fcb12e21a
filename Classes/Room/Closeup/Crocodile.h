#pragma once
// The toy crocodile. In the first playthrough it snaps its mouth shut at a tap
// until the branch props it open and the battery inside can be taken. In the
// second it waits for its teeth to be brushed, and is then a bonus animal.
#include "Room/CloseUp.h"

class Crocodile : public CloseUp<Crocodile> {
public:
    static constexpr const char* LAYER_NAME = "Crocodile.csb";
    static constexpr float BRANCH_IGNORE = 1.0f;
    static constexpr float BRANCH_SOUND_DELAY = 1.0f;
    static constexpr float BRANCH_FADE = 1.0f;
    static constexpr float CHEW_SECONDS = 0.5f;

    void loadLayer() override;
    // The mouth snaps shut for half a second.
    void chewed();
    // The crocodile to the bonus counter, and back to the crocodile corner.
    void close();
    using ObjectLayer::close;

protected:
    void setupObjects() override;

private:
    void tapMouth();
    void propOpen();

    engine::Widget* open = nullptr;
    engine::Widget* obj = nullptr;
    engine::Widget* battery = nullptr;
    engine::Widget* escape = nullptr;
};

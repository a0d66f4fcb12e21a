#pragma once
// The merry-go-round's horse in the first playthrough: it eats the carrot (and
// gives the phone for it) and takes the ice-cream cone; with neither it neighs
// and ignores further taps for 2 s.
#include "Room/CloseUp.h"

class Horse : public CloseUp<Horse> {
public:
    static constexpr const char* LAYER_NAME = "Horse.csb";
    static constexpr float CARROT_IGNORE = 1.6f;
    static constexpr float CARROT_FADE = 1.0f;
    static constexpr float CARROT_WAIT = 0.5f;
    static constexpr float CONE_IGNORE = 1.0f;
    static constexpr float CONE_FADE = 1.0f;
    static constexpr float REFUSAL_SECONDS = 2.0f;

    void loadLayer() override;
    // The horse to the bonus counter, and back to the ride.
    void close();
    using ObjectLayer::close;

protected:
    void setupObjects() override;

private:
    void feed();

    engine::Widget* ice = nullptr;
    engine::Widget* carrot = nullptr;
};

#pragma once
// The circular iris of the scene transition: a teal cover clipped by a circle
// that grows (opening) or shrinks (closing) over a node.
#include "engine/Node.h"

class Animator : public engine::Node {
public:
    static constexpr float RADIUS = 700.0f;
    static constexpr int POINTS = 50;
    // Seconds the screen stays covered between a held iris's close and open.
    static constexpr float HOLD_SECONDS = 1.0f;

    static Animator* getInstance();
    static Animator* create();

    // Opening runs the circle from 0 to 1 and removes the iris; closing runs it
    // from 1 to 0 and leaves the cover over `node`. Opening with `hold` stays
    // covered for `duration` + 1 s first.
    void clipping(bool opening, bool hold, float duration, engine::Node* node);
};

#pragma once
// The small room behind the sweater door: a table, the angel (seen mirrored from
// this side of the wall) and a window. Through the binoculars the window shows the
// clouds; in the second playthrough the moon rocks outside with the squirrel.
#include "Room/CloseUp.h"

class AngelRoom : public CloseUp<AngelRoom> {
public:
    static constexpr const char* LAYER_NAME = "AngelRoom.csb";
    static constexpr float FOOT_BLINK = 0.3f;

    void loadLayer() override;

protected:
    void setupObjects() override;

private:
    engine::Widget* table = nullptr;
    engine::Widget* window = nullptr;
    engine::Widget* foot = nullptr;
    engine::Widget* angel = nullptr;
    // Beside "front" on the root: the view outside in the first playthrough, the
    // moon and the squirrel on it in the second.
    engine::Widget* outside = nullptr;
    engine::Widget* moon = nullptr;
    engine::Widget* bonus = nullptr;
};

#pragma once
// The curry drawer, locked by its colour pad (which takes its answer only once
// both mini-games are cleared). It holds the rail and, in the second playthrough,
// the second hair clipper; a toy car sits on its shut front.
#include "Room/Closeup/DrawerCloseUp.h"

class CurryDrawer : public DrawerCloseUp<CurryDrawer> {
public:
    static constexpr const char* LAYER_NAME = "CurryDrawer.csb";
    static constexpr int OPENED_ONCE = 2048;

    void loadLayer() override;

protected:
    void setupObjects() override;

private:
    engine::Widget* input = nullptr;
};

#pragma once
// The rocket cabinet's drawer: locked by the press-order pad; solved, it opens once
// by itself. Inside lie a battery and, in the second playthrough, a second one; a
// toy car stands on its shut front.
#include "Room/Closeup/DrawerCloseUp.h"

class RocketDrawer : public DrawerCloseUp<RocketDrawer> {
public:
    static constexpr const char* LAYER_NAME = "RocketDrawer.csb";
    static constexpr int OPENED_ONCE = 2040;

    void loadLayer() override;

protected:
    void setupObjects() override;

private:
    engine::Widget* input = nullptr;
};

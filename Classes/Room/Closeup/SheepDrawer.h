#pragma once
// The drawer of the sheep pen: locked by the three flag panels; solved, it opens
// once by itself. The ice catcher lies inside.
#include "Room/Closeup/DrawerCloseUp.h"

class SheepDrawer : public DrawerCloseUp<SheepDrawer> {
public:
    static constexpr const char* LAYER_NAME = "SheepDrawer.csb";
    static constexpr int OPENED_ONCE = 2042;

    void loadLayer() override;

protected:
    void setupObjects() override;

private:
    engine::Widget* input = nullptr;
};

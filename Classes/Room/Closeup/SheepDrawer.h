#pragma once
// The drawer of the sheep pen: locked by the three flag panels; solved, it opens
// once by itself. The ice catcher lies inside.
#include "Room/Closeup/CloseUp.h"
#include "Room/Closeup/Drawer.h"

class SheepDrawer : public CloseUp<SheepDrawer> {
public:
    static constexpr const char* LAYER_NAME = "SheepDrawer.csb";
    static constexpr int ICE_CATCHER = 1012;
    static constexpr int OPENED_ONCE = 2042;

    void loadLayer() override;
    void open();
    void close();
    using ObjectLayer::close;

protected:
    void setupObjects() override;
    // Every opening starts shut.
    void afterLoad() override { drawer.hideItems(); }

private:
    Drawer drawer;
    engine::Widget* openPicture = nullptr;
    engine::Widget* input = nullptr;
};

#pragma once
// The toy oven beside the sofa: locked by a dial pad whose dials it mirrors (the
// answer once solved); solved, its door opens once by itself. The match box lies
// inside and shows through the shut door until it is taken.
#include "Room/Closeup/DrawerCloseUp.h"

class Range : public DrawerCloseUp<Range> {
public:
    static constexpr const char* LAYER_NAME = "Range.csb";
    static constexpr int OPENED_ONCE = 2034;

    void loadLayer() override;
    // The drawer's, and the match box seen through the door.
    void open();
    void close();
    using ObjectLayer::close;

protected:
    void setupObjects() override;

private:
    engine::Widget* openPicture = nullptr;
    engine::Widget* item = nullptr;
    engine::Widget* obj = nullptr;
    engine::Widget* input = nullptr;
};

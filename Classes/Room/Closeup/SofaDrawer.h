#pragma once
// The sofa's drawer: locked by a bar pad whose bars it mirrors (the answer once
// solved); solved, it opens once by itself. Inside lie the key and, in the second
// playthrough, the second cone; a pink bottle stands on its shut front.
#include "Room/Closeup/CloseUp.h"
#include "Room/Closeup/Drawer.h"

class SofaDrawer : public CloseUp<SofaDrawer> {
public:
    static constexpr const char* LAYER_NAME = "SofaDrawer.csb";
    static constexpr int KEY = 1001;
    static constexpr int SECOND_CONE = 1033;
    static constexpr int OPENED_ONCE = 2036;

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
    engine::Widget* item = nullptr;
    engine::Widget* item2 = nullptr;
    engine::Widget* obj = nullptr;
    engine::Widget* input = nullptr;
};

#pragma once
// The sofa's drawer: locked by a bar pad whose bars it mirrors (the answer once
// solved); solved, it opens once by itself. Inside lie the key and, in the second
// playthrough, the second cone; a pink bottle stands on its shut front.
#include "Room/Closeup/DrawerCloseUp.h"

class SofaDrawer : public DrawerCloseUp<SofaDrawer> {
public:
    static constexpr const char* LAYER_NAME = "SofaDrawer.csb";
    static constexpr int OPENED_ONCE = 2036;

    void loadLayer() override;

protected:
    void setupObjects() override;

private:
    engine::Widget* item = nullptr;
    engine::Widget* item2 = nullptr;
    engine::Widget* obj = nullptr;
    engine::Widget* input = nullptr;
};

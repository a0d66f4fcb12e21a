#pragma once
// The coin slot close-up: it grows out of the slot when it opens and takes itself
// off the view stack a second after close().
#include "Room/ObjectLayer.h"

class CoinInsertLayer : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "CoinInsertLayer.csb";
    // Where the slot sits in the view the close-up grows from.
    static constexpr float SLOT_X = 200.0f;
    static constexpr float SLOT_Y = 450.0f;

    static CoinInsertLayer* create();
    bool init() override;
    void loadLayer() override {}
    void runAnimation(int) {}
    using ObjectLayer::close;
    void close();
};

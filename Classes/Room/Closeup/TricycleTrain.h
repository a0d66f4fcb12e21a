#pragma once
// The tricycle's toy train: the rail laid under it brings the train in with the
// cone on it, which can then be taken.
#include "Room/CloseUp.h"

class TricycleTrain : public CloseUp<TricycleTrain> {
public:
    static constexpr const char* LAYER_NAME = "TricycleTrain.csb";
    static constexpr float RAIL_IGNORE = 2.0f;
    // The rail fades in at once, the train and the cone from 1 s, with the sound.
    static constexpr float TRAIN_DELAY = 1.0f;
    static constexpr float FADE = 1.0f;

    void loadLayer() override;

protected:
    void setupObjects() override;

private:
    void layRail();

    engine::Widget* train = nullptr;
    engine::Widget* obj = nullptr;
    engine::Widget* item = nullptr;
};

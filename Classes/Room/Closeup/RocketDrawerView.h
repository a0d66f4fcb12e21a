#pragma once
// The rocket cabinet on the right wall: a locked drawer and a rocket-shaped toy.
// In the dark the toy glows in four frames and takes no tap; in the light the
// carrot shows on it until taken, and the toy opens its closer look.
#include <vector>

#include "Room/CloseUp.h"

class RocketDrawerView : public CloseUp<RocketDrawerView> {
public:
    static constexpr const char* LAYER_NAME = "RocketDrawerView.csb";
    static constexpr int FRAME_COUNT = 4;
    static constexpr float BLINK_INTERVAL = 0.2f;

    void loadLayer() override;

protected:
    void setupObjects() override;

private:
    engine::Widget* drawer = nullptr;
    engine::Widget* item = nullptr;
    // Frame "3" is also the toy's tap target.
    engine::Widget* toy = nullptr;
    std::vector<engine::Node*> frames;
};

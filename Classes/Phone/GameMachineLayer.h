#pragma once
// The arcade machine view: two machines, each with a title picture, and a panel
// with two labels; on a non-Japanese device the titles and labels show the
// English pictures.
#include "Room/ObjectLayer.h"

namespace engine {
class Widget;
}

class GameMachineLayer : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "GameMachineLayer.csb";

    static GameMachineLayer* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    // The English title pictures; a widget the scene file lacks is left alone.
    void localize();

    engine::Widget* getMachine(int n) const { return n == 0 ? machine1 : n == 1 ? machine2 : nullptr; }
    engine::Widget* getPanel() const { return panel; }

private:
    engine::Widget* machine1 = nullptr;
    engine::Widget* machine2 = nullptr;
    engine::Widget* panel = nullptr;
};

#pragma once
// The throw's power gauge: a picture with a black cover over the part above the
// current power, so the gauge fills from the bottom.
#include "engine/Sprite.h"

namespace engine {
class LayerColor;
}

class PowerGauge : public engine::Sprite {
public:
    static constexpr float INSET = 5.0f;
    static constexpr int FULL = 100;

    static PowerGauge* create();
    bool init() override;

    void createBlackLayer();
    // 0 covers the whole gauge, 100 and above nothing.
    void setPower(int power);

    engine::LayerColor* getBlackLayer() const { return blackLayer; }

private:
    engine::LayerColor* blackLayer = nullptr;
};

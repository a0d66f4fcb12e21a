#pragma once
// The promotion overlay: four pictures, each opening a store page, under the
// question whether the player plays again. It stays until its parent removes it.
#include <array>

#include "Common/BaseLayer.h"

class GameAdLayer : public BaseLayer {
public:
    static constexpr float FADE_IN = 0.5f;
    static constexpr std::array<const char*, 4> PROMOTION_URLS = {
        "https://apps.example.com/escape/promo/1",
        "https://apps.example.com/escape/promo/2",
        "https://apps.example.com/escape/promo/3",
        "https://apps.example.com/escape/promo/4",
    };

    // Null when init fails.
    static GameAdLayer* create();
    using BaseLayer::init;
    bool init() override;
    // The texts are set in init.
    void localize() {}
};

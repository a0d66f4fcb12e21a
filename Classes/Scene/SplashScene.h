#pragma once
// The maker's picture: it fades in, stays a moment and hands over to the title
// with a white fade, without any input.
#include "Common/Scene.h"

class SplashScene : public Vantor::Scene {
public:
    static constexpr float FADE_IN_SECONDS = 2.0f;
    static constexpr float HOLD_SECONDS = 1.0f;

    static SplashScene* create();
    bool init() override;
};

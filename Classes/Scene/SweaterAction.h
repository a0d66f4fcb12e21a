#pragma once
// The sweater scene after the blue remote: a picture flickers, something flies
// off with a puff of smoke, the sweater fades in and wobbles, and the player gets
// battery 1026 for the blue remote. Input is ignored from start to end; the view
// the player is looking at is hidden while the scene holds the screen.
#include "Scene/CutScene.h"
#include "engine/Vector.h"

namespace engine {
class Widget;
}  // namespace engine

class SweaterAction : public CutScene {
public:
    static constexpr const char* LAYER_NAME = "SweaterAction.csb";
    static constexpr const char* SMOKE = "SmokeWhite.plist";

    static constexpr float FLICKER_DELAY = 1.0f;
    static constexpr float FLICKER_SECONDS = 0.05f;
    static constexpr int FLICKER_COUNT = 39;
    static constexpr float HIDE_DELAY = 3.0f;
    static constexpr float FLIGHT_SECONDS = 4.0f;
    static constexpr float SMOKE_DELAY = 3.8f;
    static constexpr float SWEATER_DELAY = 4.5f;
    static constexpr float CLOSE_DELAY = 5.0f;

    static SweaterAction* create();
    using BaseLayer::init;
    bool init() override;

    void showParticle();
    void sweaterAction();
    void close();

private:
    void flicker();
    static void showTopView(bool shown);

    engine::Widget* _front = nullptr;
    engine::Widget* _sweater = nullptr;
    engine::Widget* _action = nullptr;
    int _frameCount = 0;
    engine::Vector<engine::Widget*> _frames;
};

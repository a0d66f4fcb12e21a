#pragma once
// The in-game smartphone: a home screen with a status bar and two app icons, the
// falling-block game and the tap-to-walk game. Until the pattern lock is solved it
// lies over the screen and takes the phone's touches. The second app asks for the
// store password until it is installed; the phone then plays the installation.
// After each mini-game's first clear it shows that game's reward picture once.
#include <functional>

#include "Room/CloseUpLayer.h"
#include "engine/WeakHandle.h"

class PassCodeDisplay;

namespace engine {
class Node;
class Widget;
}  // namespace engine

class SmartPhoneLayer : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "SmartPhoneLayer.csb";
    static constexpr const char* STATUS_BAR = "StatusBar.csb";


    static constexpr float STATUS_BAR_HEIGHT = 30.0f;
    static constexpr float STATUS_BAR_FADE = 0.2f;
    static constexpr float CLOSE_FADE = 0.2f;
    // A grey icon: the app is not installed (or is still being installed).
    static constexpr uint8_t GREY = 128;

    // The installation, in seconds from its start.
    static constexpr float INSTALL_START = 0.5f;
    static constexpr float INSTALL_BLOCK = 5.0f;
    static constexpr float ICON_SHRINK = 0.2f;
    static constexpr float ICON_SHRUNK_SCALE = 0.8f;
    static constexpr float GAUGE_DELAY = 0.5f;
    static constexpr float GAUGE_FADE = 0.2f;
    static constexpr int GAUGE_STEPS = 100;
    // From INSTALL_START: step n (0 to 99) shows n + 1 per cent.
    static constexpr float GAUGE_FIRST_STEP = 0.7f;
    static constexpr float GAUGE_STEP = 0.04f;
    static constexpr float BRIGHTEN_START = 5.0f;
    static constexpr int BRIGHTEN_STEPS = 128;
    static constexpr float BRIGHTEN_STEP = 0.01f;

    // A reward picture: the screen is blocked meanwhile; the picture fades in and
    // out again while the status bar does the opposite.
    static constexpr float REWARD_BLOCK = 6.5f;
    static constexpr float REWARD_SOUND_DELAY = 3.5f;
    static constexpr float REWARD_DELAY = 1.5f;
    static constexpr float REWARD_FADE = 1.0f;
    static constexpr float REWARD_HOLD = 3.0f;

    // Null when init fails.
    static SmartPhoneLayer* create();
    using ObjectLayer::init;
    bool init() override;
    void update(float dt) override;

    // Handed on to the lock while it is unsolved; nothing otherwise.
    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;

    void loadLayer() override;
    void close(const std::function<void()>& callback) override;
    using ObjectLayer::close;

    void setupIcons();
    void createStatusBar();
    // The fake installation of the second app.
    void startInstall();

    // The reward due at a refresh, its shown condition completed; null when none is.
    // The first game's wins; one per refresh. A missing picture is logged under `owner`.
    static engine::Node* takeReward(const engine::Node* front, const engine::Node* owner);
    // The reward picture's show, with its block and sound.
    static void playReward(engine::Node* picture);

    // The lock while it is on the phone; null once it has gone.
    PassCodeDisplay* getPassCodeDisplay() const { return passCodeDisplay.get(); }
    engine::Node* getStatusBar() const { return statusBar; }
    engine::Widget* getIcon2() const { return icon2; }
    engine::Widget* getIcon3() const { return icon3; }
    engine::Widget* getGauge() const { return gauge; }

private:
    void openGame(int game);
    void handOn(void (PassCodeDisplay::*operation)(const engine::Vec2&), const engine::Vec2& point);

    engine::Node* statusBar = nullptr;
    // The lock removes itself once solved; the handle notices, so a phone that
    // outlives it (a new game reopens condition 2007) never reaches a freed lock.
    engine::WeakHandle<PassCodeDisplay> passCodeDisplay;
    engine::Widget* icon2 = nullptr;
    engine::Widget* icon3 = nullptr;
    engine::Widget* gauge = nullptr;
};

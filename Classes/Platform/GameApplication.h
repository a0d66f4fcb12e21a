#pragma once
// The application object the engine starts: the launch sets up the screen, the
// resource search paths and the managers and runs the first scene; going to the
// background saves and schedules the hint notification; coming back resumes.
//
// To start the game: set a GameApplication as the engine's application delegate
// and call engine::Application::getInstance()->launch().
#include "engine/Application.h"

class GameApplication : public engine::ApplicationDelegate {
public:
    static constexpr float DESIGN_WIDTH = 640.0f;
    static constexpr float DESIGN_HEIGHT = 1136.0f;
    static constexpr float FRAME_INTERVAL = 1.0f / 60.0f;
    // The desktop window, made at launch when the platform gave no view.
    static constexpr const char* WINDOW_TITLE = "Escape";
    static constexpr float WINDOW_ZOOM = 1.0f;

    engine::ContextAttributes contextAttributes() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

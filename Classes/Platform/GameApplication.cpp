/*
 * Takes the game through the engine's lifecycle. Launch readies the view, resolution, sound, ads,
 * search paths, textures and the view table in turn, and runs the title scene last so that it
 * starts with all of them in place. Going to the background stops the animation and stores
 * progress; coming back restarts the animation and cancels the notification scheduled on the way
 * out.
 */
#include "Platform/GameApplication.h"

#include "Common/Condition.h"
#include "Common/Hint.h"
#include "Constants/Constants.h"
#include "Manager/CsvManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Manager/TextureManager.h"
#include "Platform/AdManager.h"
#include "Platform/NativeLauncher.h"
#include "Platform/ViewTable.h"
#include "Common/PlayScreen.h"
#include "engine/Director.h"
#include "engine/DrawingView.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

// Asks for 32 bits of colour per pixel (four channels of 8) and another 32 for depth and stencil
// (24 + 8).
engine::ContextAttributes GameApplication::contextAttributes() {
    engine::ContextAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    return attributes;
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::log("Finish");
    engine::Director* director = engine::Director::getInstance();
    // On a phone the host gives the view; on a desktop the game makes its window
    // (opened by the desktop loop, so a headless run never needs a display).
    if (!director->getDrawingView())
        director->setDrawingView(engine::WindowView::createWithRect(
            WINDOW_TITLE, engine::Rect(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT), WINDOW_ZOOM));
    director->setDesignResolutionSize(DESIGN_WIDTH, DESIGN_HEIGHT, engine::ResolutionPolicy::SHOW_ALL);

    SoundManager::getInstance();
    AdManager::getInstance();
    engine::Application::getInstance()->setKeepScreenOn(false);
    director->setAnimationInterval(FRAME_INTERVAL);

    std::vector<std::string> searchPaths;
    for (const char* path : Constants::SearchPath::LIST) {
        engine::log("%s", path);
        searchPaths.emplace_back(path);
    }
    // The paths are registered before the texture manager is first requested, so file lookups from
    // there on can use them.
    engine::FileUtils::getInstance()->addSearchPaths(searchPaths);

    TextureManager::getInstance();
    ViewTable::fill();
    director->runWithScene(SceneManager::getInstance()->scene(SceneManager::TITLE));
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    // Comes before the push below; the other way round it would cancel the new hint as well.
    NativeLauncher::cancel();
    CsvManager::getInstance()->saveAll();

    ProgressManager* progress = ProgressManager::getInstance();
    if (!ProgressManager::isCleared()) {
        if (Hint* hint = progress->getHint()) NativeLauncher::push(10, hint->getHintText(), 0);
    }
    // Without a running play screen, as on the title, there is no room state to save.
    if (PlayScreen* game = PlayScreen::running()) game->save();
    SoundManager::getInstance()->pauseMusic();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::log("applicationWillEnterForeground");
    NativeLauncher::cancel();
    // The music is paused whatever scene is up, but resumed here only in the game scene.
    if (SceneManager::getInstance()->getSceneType() == SceneManager::GAME) SoundManager::getInstance()->resumptionMusci();
}

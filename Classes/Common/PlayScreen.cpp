/*
 * Finds the play screen by casting the current scene, so another kind of scene, or none, gives
 * null.
 */
#include "Common/PlayScreen.h"

#include "Manager/SceneManager.h"
#include "engine/Log.h"

PlayScreen* PlayScreen::running() { return dynamic_cast<PlayScreen*>(SceneManager::getInstance()->getCurrentScene()); }

PlayScreen* PlayScreen::running(const char* caller) {
    PlayScreen* screen = running();
    if (!screen) engine::log("%s: the current scene is not the play screen", caller);
    return screen;
}

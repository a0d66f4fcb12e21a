/*
 * Finds the play screen by asking the scene manager for its current scene on every call, and
 * passes found bonus animals to its counter.
 */
#include "Common/PlayScreen.h"

#include "Manager/SceneManager.h"
#include "Scene/BonusListLayer.h"
#include "engine/Log.h"

// The cast gives null both for no scene and for another kind of scene.
PlayScreen* PlayScreen::running() { return dynamic_cast<PlayScreen*>(SceneManager::getInstance()->getCurrentScene()); }

PlayScreen* PlayScreen::running(const char* caller) {
    PlayScreen* screen = running();
    if (!screen) engine::log("%s: the current scene is not the play screen", caller);
    return screen;
}

void PlayScreen::addBonusAnimal(int animal, const char* caller) {
    if (BonusListLayer* counter = getBonusListLayer())
        counter->addGinger(static_cast<ItemManager::BonusAnimal>(animal));
    else
        engine::log("%s: no bonus counter on the play screen; bonus animal %d is not counted", caller, animal);
}

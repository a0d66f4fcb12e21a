#include "Common/PlayScreen.h"

#include "Manager/SceneManager.h"

PlayScreen* PlayScreen::running() { return dynamic_cast<PlayScreen*>(SceneManager::getInstance()->getCurrentScene()); }

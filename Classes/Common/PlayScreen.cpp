#include "Common/PlayScreen.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/WeakHandle.h"

namespace {

// The content layer made current last, while it lives.
engine::WeakHandle<engine::Node> s_currentScene;

}  // namespace

void PlayScreen::setCurrentScene(engine::Node* layer) { s_currentScene = layer; }

PlayScreen* PlayScreen::running() { return dynamic_cast<PlayScreen*>(s_currentScene.get()); }

PlayScreen* PlayScreen::running(const char* caller) {
    PlayScreen* screen = running();
    if (!screen) engine::log("%s: the current scene is not the play screen", caller);
    return screen;
}

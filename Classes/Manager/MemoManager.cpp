/*
 * Opens the memo pad by handing the current scene to an opener function and remembers the pad it
 * returns. setPadOpener() must run before show(), which otherwise only logs.
 */
#include "Manager/MemoManager.h"

#include "Common/SharedInstance.h"
#include "Manager/SceneManager.h"
#include "engine/Log.h"

namespace {

// Shared by all instances, so dropping the manager in a test keeps the opener.
MemoManager::PadOpener s_padOpener = nullptr;

}  // namespace

void MemoManager::setPadOpener(PadOpener opener) { s_padOpener = opener; }

MemoManager* MemoManager::getInstance() { return SharedInstance<MemoManager>::get(); }

void MemoManager::destroyInstanceForTests() { SharedInstance<MemoManager>::drop(); }

MemoManager* MemoManager::create() { return engine::createAutoreleased<MemoManager>(); }

bool MemoManager::init() { return BaseLayer::init(engine::Color4B(0, 0, 0, 0)); }

bool MemoManager::onTouchBegan(engine::Touch*, engine::Event*) { return true; }
void MemoManager::onTouchMoved(engine::Touch*, engine::Event*) {}
void MemoManager::onTouchEnded(engine::Touch*, engine::Event*) {}

void MemoManager::show() {
    engine::Node* scene = SceneManager::getInstance()->getCurrentScene();
    if (!scene) {
        engine::log("MemoManager::show: no current scene to open the memo pad on");
        return;
    }
    if (!s_padOpener) {
        engine::log("MemoManager::show: no memo pad was given at start-up");
        return;
    }
    // The opener is called even while `enabled` is down and decides by that flag whether to slide
    // the pad in. The early returns above leave the earlier handle in place.
    _memoLayer = s_padOpener(scene, enabled);
}

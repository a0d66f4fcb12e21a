/*
 * Shows the memo pad on the current scene, reusing the pad found there by name or adding a new
 * one. The scene owns the pad, and the weak handle is refreshed on each show().
 */
#include "Manager/MemoManager.h"

#include "Common/SharedInstance.h"
#include "Manager/SceneManager.h"
#include "Scene/MemoLayer.h"
#include "engine/Log.h"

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
    // Looked up before `enabled` is tested, so getMemoLayer() follows the current scene even when
    // the pad may not open.
    _memoLayer = scene->getChildByName<MemoLayer*>(MemoLayer::NAME);
    if (!enabled) return;
    if (MemoLayer* pad = _memoLayer.get()) {
        pad->show();
        return;
    }
    // A new pad gets no show() call from here; only a pad found again does.
    MemoLayer* pad = MemoLayer::create();
    if (!pad) {
        engine::log("MemoManager::show: the memo pad could not be made");
        return;
    }
    _memoLayer = pad;
    scene->addChild(pad, MEMO_Z);
}

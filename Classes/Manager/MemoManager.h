#pragma once
// Opens the memo pad of the play scene: the one the current scene already holds,
// or, the first time, a new one added to it. The pad may open only while
// `enabled` is set; the play scene raises it once its start-up is done. The pad's
// own part is given at start-up, so the manager knows no view.
#include "Common/BaseLayer.h"
#include "engine/WeakHandle.h"

namespace engine {
class Node;
}
class MemoLayer;

class MemoManager : public BaseLayer {
public:
    // Where the pad lies on the current scene, above the message box and the hint card.
    static constexpr int MEMO_Z = 200;

    // The pad's part of show(): the scene's pad, found and, with `open`, slid in,
    // or made and added at MEMO_Z the first time.
    using PadOpener = engine::WeakHandle<MemoLayer> (*)(engine::Node* scene, bool open);
    static void setPadOpener(PadOpener opener);

    static MemoManager* getInstance();
    static MemoManager* create();
    using BaseLayer::init;
    bool init() override;

    // Never in a scene, so these never run; a touch would be taken and ignored.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Slides the pad in (creating it on the first call in a play scene); nothing
    // while `enabled` is down.
    void show();

    // The pad found or made by the last show(), while it exists.
    MemoLayer* getMemoLayer() const { return _memoLayer.get(); }

    // Written directly by the play scene and the tutorial.
    bool enabled = false;

    // For tests only: the next getInstance() starts with `enabled` down.
    static void destroyInstanceForTests();

private:
    // The current scene owns the pad; this only notices when it goes.
    engine::WeakHandle<MemoLayer> _memoLayer;
};

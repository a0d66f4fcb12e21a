#pragma once
// The base of the scenes played over the room (the door, the sweater): input is
// ignored from the scene's start to its end, its scene file fades in as it starts
// and out as it leaves, and the block is lifted as it goes.
#include <functional>

#include "Common/BaseLayer.h"

namespace engine {
class Node;
}

class CutScene : public BaseLayer {
public:
    static constexpr float FADE_SECONDS = 1.0f;

    engine::Node* getRoot() const { return _root; }

protected:
    // Lays the input block, then adds `layerName` and fades it in.
    bool initCutScene(const char* layerName);
    // After `delay`, the scene file fades out; then `atEnd` runs, the block is
    // lifted and the scene goes.
    void leave(float delay, const std::function<void()>& atEnd);

    engine::Node* _root = nullptr;
};

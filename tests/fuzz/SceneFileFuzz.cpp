// The scene-file loader on any text: a tree or a logged refusal, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/SceneFile.h"

namespace {

// Every node of the tree visited, so what the loader built is read back whole.
size_t count(const engine::Node* node) {
    size_t nodes = 1;
    for (const engine::Node* child : node->getChildren()) nodes += count(child);
    return nodes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUp("res/GameScene");
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (engine::Node* root = engine::SceneFile::loadFromString(text, "Fuzz.csb")) {
        (void)count(root);
        (void)root->getBoundingBox();
    }
    engine::AutoreleasePool::getInstance()->drain();
    return 0;
}

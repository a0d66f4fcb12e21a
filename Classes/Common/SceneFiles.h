#pragma once
// Every screen loads its scene file here. A file that is missing or broken is
// logged once, with the node that asked for it, and nothing stands in for it:
// the caller gets null, its lookups under that come back null (each logged), and
// the screen shows none of the file. A caller that must still place or time a
// root puts an empty node there itself, and says why.
#include <string>

namespace engine {
class Node;
}

namespace SceneFiles {

// A new autoreleased root, not yet added; null (logged) when it cannot be loaded.
engine::Node* load(const engine::Node* owner, const std::string& name);

}  // namespace SceneFiles

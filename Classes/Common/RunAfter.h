#pragma once
// "Do this in N seconds": a wait, then the call, as one action of the node that
// runs it, so it is dropped if that node leaves the tree first. Layers use
// BaseLayer::runAfter; anything else names the node.
#include <functional>

namespace engine {
class Action;
class Node;
}  // namespace engine

namespace RunAfter {

// The action run on `runner` (for a tag).
engine::Action* on(engine::Node* runner, float delay, const std::function<void()>& step);

}  // namespace RunAfter

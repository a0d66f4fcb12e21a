#pragma once
// Finds the node a script means by a path of child names ("Menu/Hint"): the first
// name among the descendants of each search layer in turn, the node drawn on top
// first; every next name among the direct children of the node found. A layer
// without a match hands the search on to the next one. Pure: it only reads the tree.
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace play {

class PathResolver {
public:
    // VISIBLE takes only nodes that are visible with every ancestor (what a finger
    // can reach); ANY takes hidden ones too.
    enum class Visibility { VISIBLE, ANY };

    // The names of "a/b/c"; empty for an empty path or one with an empty name.
    static std::vector<std::string> split(const std::string& path);

    // Descendants of `root` (not root itself) in the order touches are offered to
    // them: higher global z first, then the node drawn on top first. With VISIBLE,
    // hidden subtrees are left out.
    static std::vector<engine::Node*> drawnOnTopFirst(engine::Node* root, Visibility visibility);

    // `nodes` reordered as drawnOnTopFirst(root) would list them; nodes outside
    // `root` keep their order after the rest.
    static std::vector<engine::Node*> sortDrawnOnTopFirst(engine::Node* root, const std::vector<engine::Node*>& nodes);

    // The node at `names`, searched in `layers` (top-most first); null when none.
    static engine::Node* find(const std::vector<engine::Node*>& layers, const std::vector<std::string>& names,
                              Visibility visibility);

    // Where a tap on the node lands: the centre of its content, in world space.
    static void worldCentre(const engine::Node* node, float& x, float& y);

    // "" for a node visible in its tree; otherwise which node hides it.
    static std::string whyHidden(const engine::Node* node);
    // "Button \"Hint\"": type and name, for messages.
    static std::string label(const engine::Node* node);
};

}  // namespace play

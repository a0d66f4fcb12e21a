/*
 * Resolves name paths against the node tree, preferring what is drawn on top wherever names
 * repeat. Both the search for the first name and the descent through children order their
 * candidates with one helper, so they agree on which node is top-most. The descent backtracks: a
 * match that leads nowhere gives way to the next candidate, then to the next layer.
 */
#include "PathResolver.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Node.h"

namespace play {

namespace {

using engine::Node;

// Drawn last is on top; a higher global z comes before all of a lower one.
void putTopFirst(std::vector<Node*>& drawn) {
    // The reversal has to come first, as the stable sort keeps the order of nodes with equal z. A,
    // B, C drawn in turn with z 0, 1, 0 become C, B, A and then B, C, A.
    std::reverse(drawn.begin(), drawn.end());
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Node* a, const Node* b) { return a->getGlobalZOrder() > b->getGlobalZOrder(); });
}

bool accepts(const Node* node, PathResolver::Visibility visibility) {
    return visibility == PathResolver::Visibility::ANY || node->isVisibleInTree();
}

// `index` is the name to match next; once it passes the last one, the node in hand is the answer.
// Among siblings of the same name, one without the rest of the path is passed over for the next.
Node* follow(Node* node, const std::vector<std::string>& names, size_t index, PathResolver::Visibility visibility) {
    if (index == names.size()) return node;
    // A copy, so that sorting leaves the tree's own child order alone.
    std::vector<Node*> children(node->getChildren().begin(), node->getChildren().end());
    putTopFirst(children);
    for (Node* child : children) {
        if (child->getName() != names[index] || !accepts(child, visibility)) continue;
        if (Node* found = follow(child, names, index + 1, visibility)) return found;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> PathResolver::split(const std::string& path) {
    std::vector<std::string> names;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // A leading, trailing or doubled slash gives an empty name, so "/a", "a/" and "a//b" each
        // make the whole path invalid.
        if (name.empty()) return {};
        names.push_back(name);
        if (slash == std::string::npos) return names;
        start = slash + 1;
    }
}

std::vector<Node*> PathResolver::drawnOnTopFirst(Node* root, Visibility visibility) {
    std::vector<Node*> drawn;
    if (!root) return drawn;
    engine::collectInDrawingOrder(root, visibility == Visibility::ANY, drawn);
    drawn.erase(std::remove(drawn.begin(), drawn.end(), root), drawn.end());
    putTopFirst(drawn);
    return drawn;
}

std::vector<Node*> PathResolver::sortDrawnOnTopFirst(Node* root, const std::vector<Node*>& nodes) {
    std::unordered_map<const Node*, size_t> rank;
    // Ranked with hidden nodes included, so a hidden node under `root` still gets its place.
    const std::vector<Node*> order = drawnOnTopFirst(root, Visibility::ANY);
    for (size_t i = 0; i < order.size(); ++i) rank[order[i]] = i;
    std::vector<Node*> sorted = nodes;
    std::stable_sort(sorted.begin(), sorted.end(), [&rank](const Node* a, const Node* b) {
        const auto ra = rank.find(a), rb = rank.find(b);
        // A ranked node goes before an unranked one. Two unranked nodes compare as equal, and the
        // stable sort then keeps their given order.
        if (rb == rank.end()) return ra != rank.end();
        return ra != rank.end() && ra->second < rb->second;
    });
    return sorted;
}

Node* PathResolver::find(const std::vector<Node*>& layers, const std::vector<std::string>& names,
                         Visibility visibility) {
    if (names.empty()) return nullptr;
    for (Node* layer : layers) {
        for (Node* candidate : drawnOnTopFirst(layer, visibility)) {
            // Visibility is tested again on the candidate because the listing starts at the layer,
            // while this test also covers the layer's ancestors.
            if (candidate->getName() != names.front() || !accepts(candidate, visibility)) continue;
            if (Node* found = follow(candidate, names, 1, visibility)) return found;
        }
    }
    return nullptr;
}

void PathResolver::worldCentre(const Node* node, float& x, float& y) {
    const engine::Size& size = node->getContentSize();
    // The centre is taken in the node's own space and then converted: a size of 100 by 40 gives
    // (50, 20) before conversion.
    const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    x = centre.x;
    y = centre.y;
}

std::string PathResolver::whyHidden(const Node* node) {
    if (!node->isVisible()) return label(node) + " itself is hidden";
    // Climbs from the parent, so the nearest hidden ancestor is named even if others above it are
    // hidden too.
    for (const Node* up = node->getParent(); up; up = up->getParent())
        if (!up->isVisible()) return "hidden under " + label(up);
    return "";
}

std::string PathResolver::label(const Node* node) {
    return node->getTypeName() + " \"" + node->getName() + "\"";
}

}  // namespace play

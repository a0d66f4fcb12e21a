/*
 * Decides which world points a clipping node shows, using a separate stencil node. The stencil is
 * held by reference count outside the child list, so this code passes enter, exit and cleanup on
 * to it by hand and builds its world transform itself. A point query walks the stencil's tree for
 * a drawn shape that covers the point, and the inverted flag then flips the answer.
 */
#include "engine/ClippingNode.h"

#include <cstdio>

#include "engine/DrawNode.h"
#include "engine/Log.h"

namespace engine {

namespace {

// `toWorld` maps `node`'s space to the world.
bool paints(const Node* node, const AffineTransform& toWorld, const Vec2& worldPoint, float alphaThreshold) {
    // An invisible node hides its whole subtree from the stencil.
    if (!node->isVisible()) return false;
    // Scaled flat, it has no area; the inverse would be meaningless.
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0.0f) return false;
    // Only DrawNodes have shapes to test; other nodes just pass their transform on to their
    // children.
    if (auto* draw = dynamic_cast<const DrawNode*>(node))
        if (draw->coversPoint(toWorld.inverse().apply(worldPoint), alphaThreshold)) return true;
    for (const Node* child : node->getChildren())
        if (paints(child, toWorld * child->getNodeToParentTransform(), worldPoint, alphaThreshold)) return true;
    return false;
}

}  // namespace

ClippingNode* ClippingNode::create() { return createAutoreleased<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) { return createAutoreleased<ClippingNode>(stencil); }

ClippingNode::~ClippingNode() {
    if (!_stencil) return;
    // A running stencil must be told to exit before the reference taken in setStencil is given up.
    if (_stencil->isRunning()) _stencil->onExit();
    _stencil->release();
}

bool ClippingNode::init() { return Node::init(); }

bool ClippingNode::init(Node* stencil) {
    if (!init()) return false;
    // A stencil that setStencil refuses does not make init fail; the node then starts without one.
    setStencil(stencil);
    return true;
}

std::string ClippingNode::describe() const {
    char extra[96];
    std::snprintf(extra, sizeof extra, " inverted=%d alphaThreshold=%g stencil=", _inverted ? 1 : 0,
                  static_cast<double>(_alphaThreshold));
    return Node::describe() + extra + (_stencil ? _stencil->getTypeName() : std::string("none"));
}

// Null removes the stencil. A node that already has a parent is refused and the current stencil
// stays, because a stencil gets its lifecycle calls from here and would otherwise receive them
// from two owners.
void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil) return;
    if (stencil && stencil->getParent()) {
        log("ClippingNode::setStencil: \"%s\" has a parent \"%s\"; not used as the stencil",
            stencil->getName().c_str(), stencil->getParent()->getName().c_str());
        return;
    }
    if (stencil) stencil->retain();
    Node* old = _stencil;
    _stencil = stencil;
    if (old) {
        if (old->isRunning()) old->onExit();
        old->cleanup();
        old->release();
    }
    // A stencil set while this node is running has missed onEnter, so it is caught up here.
    if (_stencil && isRunning() && !_stencil->isRunning()) _stencil->onEnter();
}

bool ClippingNode::stencilCovers(const Vec2& worldPoint) const {
    if (!_stencil) return false;
    // The stencil has no parent link to this node, so its own transform is appended to this node's
    // explicitly.
    const AffineTransform toWorld = getNodeToWorldTransform() * _stencil->getNodeToParentTransform();
    return paints(_stencil, toWorld, worldPoint, _alphaThreshold);
}

// Without a stencil nothing is covered, so points are hidden normally and shown when inverted.
bool ClippingNode::isWorldPointShown(const Vec2& worldPoint) const { return stencilCovers(worldPoint) != _inverted; }

void ClippingNode::onEnter() {
    // The stencil first: it shapes what the children show from their first frame.
    if (_stencil && !_stencil->isRunning()) _stencil->onEnter();
    Node::onEnter();
}

// The reverse of onEnter: the stencil leaves last.
void ClippingNode::onExit() {
    Node::onExit();
    if (_stencil && _stencil->isRunning()) _stencil->onExit();
}

void ClippingNode::cleanup() {
    Node::cleanup();
    if (_stencil) _stencil->cleanup();
}

}  // namespace engine

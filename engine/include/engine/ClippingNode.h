#pragma once
// Shows its children only where its stencil is drawn (or, inverted, only where
// it is not). The stencil is no child: it is placed in the clipping node's
// space, is never offered touches and is not found by child lookups, but it
// enters and leaves the running tree with the clipping node, so its actions
// and schedules run like any node's.
//
// Clipping changes what is drawn, never hit tests: children take touches
// exactly as they would without a clipping node above them.
#include <string>

#include "engine/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    bool init() override;
    bool init(Node* stencil);

    std::string describe() const override;

    // Retained. A stencil that has a parent is refused (logged): it would be
    // entered twice. The old stencil leaves (and is cleaned up) when replaced.
    void setStencil(Node* stencil);
    Node* getStencil() const { return _stencil; }

    void setInverted(bool inverted) { _inverted = inverted; }
    bool isInverted() const { return _inverted; }

    // A stencil point counts when its alpha is above the threshold; at 1 (the
    // default) everything drawn into the stencil counts.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    float getAlphaThreshold() const { return _alphaThreshold; }

    // Whether a world point is covered by the stencil. Only drawing nodes paint the
    // stencil (DrawNode::coversPoint), in the stencil and its visible
    // descendants under their full transform; other nodes paint nothing. A
    // missing or hidden stencil, or one scaled to 0, covers nothing.
    bool stencilCovers(const Vec2& worldPoint) const;
    // Whether the children show at a world point: covered, or not covered when
    // inverted. The clipping node's own visibility is not considered.
    bool isWorldPointShown(const Vec2& worldPoint) const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

private:
    Node* _stencil = nullptr;  // retained
    bool _inverted = false;
    float _alphaThreshold = 1.0f;
};

}  // namespace engine

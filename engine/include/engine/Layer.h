#pragma once
// Layers: window-sized containers placed by their bottom-left corner, and the
// colour layer, a rectangle of one RGBA colour.
#include "engine/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

// The colour's alpha is the layer's opacity. A colour layer does not pass its
// opacity or colour on to its children: a veil must not fade what sits on it.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    // Window-sized, at (0, 0).
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidthAndHeight(float width, float height);
    void changeWidth(float width);
    void changeHeight(float height);

    Color4B getColor4B() const { return Color4B(getColor(), getOpacity()); }
};

}  // namespace engine

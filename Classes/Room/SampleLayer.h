#pragma once
// The smallest room view: one point "front" from its scene file. Every close-up
// follows its shape.
#include <functional>

#include "Room/ObjectLayer.h"

class SampleLayer : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "SampleLayer.csb";

    // Null when init fails.
    static SampleLayer* create();
    using ObjectLayer::init;
    bool init() override;
    void update(float dt) override;
    void loadLayer() override;

    // Empty; apart from the play screen's close(callback).
    void close() {}
    using ObjectLayer::close;
};

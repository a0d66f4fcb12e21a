/*
 * Builds a fixed-size view with "front" as its one point. If the scene file does not load, the
 * view is still shown, just without that point.
 */
#include "Room/SampleLayer.h"

#include "Constants/ObjectConstants.h"
#include "engine/Widget.h"

SampleLayer* SampleLayer::create() { return engine::createAutoreleased<SampleLayer>(); }

bool SampleLayer::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, VIEW_WIDTH, VIEW_HEIGHT))) return false;
    if (engine::Node* root = loadSceneFile(LAYER_NAME))
        points.pushBack(findWidget(root, ObjectConstants::ObjectName::FRONT));
    loadLayer();
    show();
    return true;
}

void SampleLayer::update(float) {}

void SampleLayer::loadLayer() {}

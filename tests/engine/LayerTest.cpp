/*
 * Checks that a colour layer splits its four-part colour into colour and opacity, fills the window
 * unless given a size, and keeps its own fade and tint away from its children.
 */
#include "engine/Layer.h"

#include <gtest/gtest.h>

#include "engine/Actions.h"
#include "engine/Scene.h"
#include "EngineTest.h"

using namespace engine;

using LayerTest = EngineTest;

TEST_F(LayerTest, ColourLayerIsWindowSizedAtTheOriginWithItsAlphaAsOpacity) {
    LayerColor* layer = LayerColor::create(Color4B(109, 193, 174, 255));
    EXPECT_EQ(layer->getContentSize(), Size(640, 1136));
    EXPECT_EQ(layer->getPosition(), Vec2(0, 0));
    EXPECT_EQ(layer->getColor(), Color3B(109, 193, 174));
    EXPECT_EQ(layer->getOpacity(), 255);

    LayerColor* veil = LayerColor::create(Color4B(0, 0, 0, 0), 100, 50);
    EXPECT_EQ(veil->getContentSize(), Size(100, 50));
    EXPECT_EQ(veil->getColor4B(), Color4B(0, 0, 0, 0));
    // Resizing must reach the bounding box, not only the stored size.
    veil->changeWidthAndHeight(2000, 2000);
    EXPECT_EQ(veil->getBoundingBox().size, Size(2000, 2000));
    EXPECT_EQ(LayerColor::create()->getOpacity(), 0);  // transparent by default
}

TEST_F(LayerTest, ColourLayerFadesWithoutFadingItsChildren) {
    Scene* scene = runScene();
    LayerColor* layer = LayerColor::create(Color4B(0, 0, 0, 0));
    Node* button = Node::create();
    layer->addChild(button);
    scene->addChild(layer);
    layer->runAction(FadeTo::create(0.5f, 204));
    stepFor(0.5f);
    EXPECT_EQ(layer->getOpacity(), 204);
    // The fade changes the layer alone: it ends at 204 while the button still displays the full
    // 255, because the layer does not cascade by default.
    EXPECT_EQ(button->getDisplayedOpacity(), 255);
    layer->setColor(Color3B(10, 10, 10));
    EXPECT_EQ(button->getDisplayedColor(), Color3B::white());
}

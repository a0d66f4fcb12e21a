#include "engine/ClippingNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EngineTest.h"
#include "engine/Actions.h"
#include "engine/DrawNode.h"
#include "engine/EventDispatcher.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/WeakHandle.h"

using engine::ClippingNode;
using engine::Color4F;
using engine::DrawNode;
using engine::Node;
using engine::Vec2;

namespace {

const Color4F kWhite(1, 1, 1, 1);

// The scene-change iris: 50 points on a circle of radius 700 around the screen's centre.
DrawNode* makeIris() {
    std::vector<Vec2> points;
    for (int k = 0; k < 50; ++k) {
        const double radians = (k * 360 / 50) * 0.017444444444444446;
        points.emplace_back(static_cast<float>(700 * std::cos(radians)), static_cast<float>(700 * std::sin(radians)));
    }
    DrawNode* iris = DrawNode::create();
    iris->setPosition(320, 568);
    iris->drawPolygon(points, kWhite, 0, kWhite);
    return iris;
}

DrawNode* makeSquare(float side, const Color4F& color = kWhite) {
    DrawNode* square = DrawNode::create();
    square->drawSolidPolygon(std::vector<Vec2>{Vec2(0, 0), Vec2(side, 0), Vec2(side, side), Vec2(0, side)}.data(), 4,
                             color);
    return square;
}

class ClippingNodeTest : public RunningSceneTest {};

const Vec2 kCentre(320, 568);
const Vec2 kCorner(1, 1);  // about 651 from the centre

TEST_F(ClippingNodeTest, InvertedIrisOpensAsItsStencilScalesUp) {
    DrawNode* iris = makeIris();
    ClippingNode* clip = ClippingNode::create(iris);
    clip->setInverted(true);
    clip->setAlphaThreshold(1.0f);
    iris->setScale(0);
    // Added before the clipping node runs: it starts when it enters.
    iris->runAction(engine::ScaleTo::create(2, 1));
    clip->retain();  // through steps off the tree
    stepFor(0.5f);
    EXPECT_EQ(iris->getScale(), 0.0f);

    scene->addChild(clip);
    clip->release();
    EXPECT_TRUE(iris->isRunning());
    EXPECT_EQ(iris->getParent(), nullptr);
    EXPECT_EQ(clip->getChildrenCount(), 0u);
    // A stencil scaled to nothing covers nothing: the inverted node shows everywhere.
    EXPECT_TRUE(clip->isWorldPointShown(kCentre));
    EXPECT_TRUE(clip->isWorldPointShown(kCorner));

    stepFor(1);
    EXPECT_NEAR(iris->getScale(), 0.5f, 1e-4);
    EXPECT_FALSE(clip->isWorldPointShown(kCentre));
    EXPECT_TRUE(clip->isWorldPointShown(Vec2(320, 568 + 351)));
    EXPECT_TRUE(clip->isWorldPointShown(kCorner));

    stepFor(1);
    EXPECT_EQ(iris->getScale(), 1.0f);
    for (const Vec2& p : {kCentre, kCorner, Vec2(639, 1135), Vec2(0, 1136), Vec2(640, 0)})
        EXPECT_FALSE(clip->isWorldPointShown(p)) << p.x << ", " << p.y;

    // Not inverted, the same stencil shows exactly the other points.
    clip->setInverted(false);
    EXPECT_TRUE(clip->isWorldPointShown(kCorner));
}

TEST_F(ClippingNodeTest, StencilMayRemoveItsClippingNodeFromItsOwnAction) {
    DrawNode* iris = makeIris();
    engine::WeakHandle<ClippingNode> clip = ClippingNode::create(iris);
    engine::WeakHandle<DrawNode> stencil = iris;
    clip->setInverted(true);
    scene->addChild(clip.get());
    ClippingNode* raw = clip.get();
    iris->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, 0),
                                             engine::CallFunc::create([raw] { raw->removeFromParent(); }), nullptr));
    stepFor(0.25f);
    EXPECT_NEAR(iris->getScale(), 0.5f, 1e-4);
    stepFor(0.5f);
    EXPECT_TRUE(clip.expired());
    EXPECT_TRUE(stencil.expired());
}

// A closed iris stays until its scene goes; the replace takes the stencil's actions down with it.
TEST_F(ClippingNodeTest, ReplacedSceneTakesItsStencilDown) {
    DrawNode* iris = makeIris();
    ClippingNode* clip = ClippingNode::create(iris);
    clip->setInverted(true);
    scene->addChild(clip);
    iris->runAction(engine::ScaleTo::create(2, 0));
    engine::WeakHandle<DrawNode> stencil = iris;
    stepFor(1);
    director()->replaceScene(engine::Scene::create());
    stepFor(0.1f);
    EXPECT_TRUE(stencil.expired());
}

TEST_F(ClippingNodeTest, StencilEntersLeavesAndIsReplacedWithItsClippingNode) {
    ClippingNode* clip = ClippingNode::create();
    EXPECT_EQ(clip->getStencil(), nullptr);
    EXPECT_FALSE(clip->isInverted());
    EXPECT_EQ(clip->getAlphaThreshold(), 1.0f);

    DrawNode* first = makeSquare(10);
    int ticks = 0;
    first->schedule([&ticks](float) { ++ticks; }, 0, "tick");
    clip->setStencil(first);
    EXPECT_EQ(clip->getStencil(), first);
    EXPECT_FALSE(first->isRunning());
    clip->retain();  // through a step off the tree
    stepFor(0.1f);
    EXPECT_EQ(ticks, 0);

    scene->addChild(clip);
    clip->release();
    stepFor(0.1f);
    EXPECT_EQ(ticks, 6);

    // Replacing it while running: the old one leaves with its schedules, the new one enters.
    first->retain();
    DrawNode* second = makeSquare(10);
    clip->setStencil(second);
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    stepFor(0.1f);
    EXPECT_EQ(ticks, 6);
    first->release();

    // Leaving the tree takes the stencil out with it and drops its actions.
    second->runAction(engine::RotateBy::create(1, 90));
    clip->retain();
    clip->removeFromParent();
    EXPECT_FALSE(second->isRunning());
    EXPECT_EQ(second->getNumberOfRunningActions(), 0u);
    clip->release();
}

TEST_F(ClippingNodeTest, StencilWithAParentIsRefused) {
    DrawNode* owned = makeSquare(10);
    owned->setName("owned");
    scene->addChild(owned);
    ClippingNode* clip = ClippingNode::create();
    engine::LogCapture log;
    clip->setStencil(owned);
    EXPECT_EQ(clip->getStencil(), nullptr);
    EXPECT_TRUE(log.contains("ClippingNode::setStencil: \"owned\" has a parent"));
}

TEST_F(ClippingNodeTest, CoverageFollowsTheFullTransformAndThreshold) {
    // The clipping node at (100, 100), rotated a quarter turn; its stencil a plain
    // node at (10, 0) holding a 20-point square at (0, 0) and a faint one beside it.
    Node* holder = Node::create();
    ClippingNode* clip = ClippingNode::create(holder);
    clip->setPosition(100, 100);
    clip->setRotation(90);  // clockwise: local +x points down on screen
    holder->setPosition(10, 0);
    holder->addChild(makeSquare(20));
    DrawNode* faint = makeSquare(20, Color4F(1, 1, 1, 0.2f));
    faint->setPosition(40, 0);
    holder->addChild(faint);
    scene->addChild(clip);

    // Local (15, 5) lies in the square; turned, it lands at world (105, 85).
    EXPECT_TRUE(clip->stencilCovers(Vec2(105, 85)));
    EXPECT_FALSE(clip->stencilCovers(Vec2(85, 85)));
    // The faint square paints only while the threshold lets everything count.
    EXPECT_TRUE(clip->stencilCovers(Vec2(105, 45)));
    clip->setAlphaThreshold(0.5f);
    EXPECT_FALSE(clip->stencilCovers(Vec2(105, 45)));
    EXPECT_TRUE(clip->stencilCovers(Vec2(105, 85)));

    // Hidden or missing, the stencil covers nothing.
    holder->setVisible(false);
    EXPECT_FALSE(clip->stencilCovers(Vec2(105, 85)));
    EXPECT_FALSE(clip->isWorldPointShown(Vec2(105, 85)));
    clip->setStencil(nullptr);
    clip->setInverted(true);
    EXPECT_TRUE(clip->isWorldPointShown(Vec2(105, 85)));
}

// Whatever the stencil shows, a child takes a tap exactly as it would unclipped.
TEST_F(ClippingNodeTest, ClippingNeverChangesHitTests) {
    for (bool inverted : {true, false}) {
        SCOPED_TRACE(inverted ? "inverted" : "not inverted");
        ClippingNode* clip = ClippingNode::create(makeSquare(100));
        clip->setInverted(inverted);
        clip->setPosition(200, 200);
        auto* cover = engine::LayerColor::create(engine::Color4B(109, 193, 174, 255), 640, 1136);
        cover->setPosition(-200, -200);  // the whole window
        clip->addChild(cover);
        scene->addChild(clip);

        std::vector<Vec2> taken;
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [cover](engine::Touch* touch, engine::Event*) {
            return cover->hitTest(touch->getLocation());
        };
        listener->onTouchEnded = [&taken](engine::Touch* touch, engine::Event*) { taken.push_back(touch->getLocation()); };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, cover);

        const Vec2 inside(250, 250), outside(20, 1000);
        ASSERT_TRUE(clip->stencilCovers(inside));
        ASSERT_FALSE(clip->stencilCovers(outside));
        tap(inside);
        tap(outside);
        EXPECT_EQ(taken, (std::vector<Vec2>{inside, outside}));
        clip->removeFromParent();
    }
}

}  // namespace

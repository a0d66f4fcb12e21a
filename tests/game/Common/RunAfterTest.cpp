/*
 * Checks that a callback delayed through RunAfter fires once, and that it is dropped when its node
 * leaves the scene or its action is stopped by tag. The tests schedule lambdas that raise one
 * counter, advance time with stepFor, then compare the count.
 */
#include "Common/RunAfter.h"

#include <gtest/gtest.h>

#include "Common/BaseLayer.h"
#include "EngineTest.h"
#include "engine/Action.h"
#include "engine/Node.h"

namespace {

class RunAfterTest : public RunningSceneTest {
protected:
    engine::Node* runner() {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        return node;
    }
    int calls = 0;
};

TEST_F(RunAfterTest, TheStepRunsOnceWhenItsDelayIsUpAndNotBefore) {
    engine::Node* node = runner();
    RunAfter::on(node, 0.5f, [this] { ++calls; });
    stepFor(0.45f);
    EXPECT_EQ(calls, 0);
    // 0.45 + 0.1 brings the total to 0.55, just past the 0.5 delay.
    stepFor(0.1f);
    EXPECT_EQ(calls, 1);
    stepFor(2.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(RunAfterTest, TheStepIsTheRunnersOwnActionGoneWithItAndStoppedByItsTag) {
    engine::Node* leaving = runner();
    RunAfter::on(leaving, 0.5f, [this] { ++calls; });
    leaving->removeFromParent();

    engine::Node* node = runner();
    engine::Action* tagged = RunAfter::on(node, 0.5f, [this] { ++calls; });
    tagged->setTag(7);
    EXPECT_EQ(node->getActionByTag(7), tagged);
    node->stopActionByTag(7);
    // Twice the delay: a step surviving on either node would raise the shared count, so zero
    // covers both.
    stepFor(1.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(RunAfterTest, ALayerRunsItsStepOnItselfAndDropsItWhenItLeaves) {
    BaseLayer* layer = BaseLayer::create();
    scene->addChild(layer);
    engine::Action* step = layer->runAfter(0.5f, [this] { ++calls; });
    step->setTag(3);
    EXPECT_EQ(layer->getActionByTag(3), step);
    stepFor(0.55f);
    EXPECT_EQ(calls, 1);

    // Still pending when the layer leaves, so the count must stay at the first step's 1.
    layer->runAfter(0.5f, [this] { ++calls; });
    layer->removeFromParent();
    stepFor(1.0f);
    EXPECT_EQ(calls, 1);
}

}  // namespace

/*
 * Checks the layer that passes touches on to whichever scene is set as its receiver. The fixture
 * lays it over a recording content layer that also holds a touch probe, so one injected touch
 * shows both what was forwarded and that it still went on down. A receiver has to be set before a
 * touch begins for that touch to be forwarded.
 */
#include "Common/Interface.h"

#include <gtest/gtest.h>

#include "FrameTestFixture.h"
#include "engine/EventDispatcher.h"

namespace {

using Lines = std::vector<std::string>;
using engine::TouchInjector;
using engine::Vec2;

class InterfaceTest : public ProbedContentTest {
protected:
    void SetUp() override {
        ProbedContentTest::SetUp();
        forwarder = Interface::create();
        forwarder->setGlobalZOrder(255);
        content->addChild(forwarder);
    }
    Interface* forwarder = nullptr;
};

TEST_F(InterfaceTest, HandsEveryEventOnWithItsLocationAndLeavesTheTouchToTheLayersBeneath) {
    forwarder->setScene(content);
    TouchInjector::began(Vec2(10, 20));
    TouchInjector::moved(Vec2(30, 40));
    TouchInjector::ended(Vec2(50, 60));
    TouchInjector::began(Vec2(1, 2));
    TouchInjector::cancelled(Vec2(3, 4));
    EXPECT_EQ(content->touches, (Lines{"began 10,20", "moved 30,40", "ended 50,60", "began 1,2", "cancelled 3,4"}));
    EXPECT_EQ(probe->began, 2);
    // The second touch is cancelled, which the probe does not count, so two begin and one ends.
    EXPECT_EQ(probe->ended, 1);
    EXPECT_TRUE(forwarder->getContentSize() == engine::Size());
}

TEST_F(InterfaceTest, ATouchBegunWithoutReceiverIsIgnoredForItsWholeLife) {
    // No receiver is set yet. Setting one in mid-touch must not hand it a move and an end without
    // their beginning.
    TouchInjector::began(Vec2(10, 20));
    forwarder->setScene(content);
    TouchInjector::moved(Vec2(30, 40));
    TouchInjector::ended(Vec2(50, 60));
    EXPECT_TRUE(content->touches.empty());
    EXPECT_EQ(probe->began, 1);

    TouchInjector::tap(Vec2(5, 5));
    EXPECT_EQ(content->touches, (Lines{"began 5,5", "ended 5,5"}));
}

TEST_F(InterfaceTest, TheBaseSceneIgnoresEveryForwardedTouch) {
    // A content layer that overrides nothing: forwarding to it has no effect at all.
    Vantor::Scene* plain = engine::createAutoreleased<Vantor::Scene>();
    // The content's own record staying empty shows that touches go to the receiver and not to the
    // parent.
    content->addChild(plain);
    forwarder->setScene(plain);
    TouchInjector::tap(Vec2(10, 20));
    TouchInjector::began(Vec2(1, 2));
    TouchInjector::cancelled(Vec2(1, 2));
    plain->touch(Vec2(), 1);
    plain->touchMoved(Vec2(), 1);
    plain->touchEnded(Vec2(), 1);
    plain->touchCancelled(Vec2(), 1);
    EXPECT_TRUE(content->touches.empty());
    EXPECT_EQ(probe->began, 2);
}

TEST_F(InterfaceTest, ItsListenerLeavesTheDispatcherWithIt) {
    engine::EventDispatcher* dispatcher = director()->getEventDispatcher();
    const size_t before = dispatcher->getListenerCount();
    forwarder->removeFromParent();
    // Time is stepped before counting, so a removal finished on a later frame is counted too.
    stepFor(0.1f);
    EXPECT_EQ(dispatcher->getListenerCount(), before - 1);
}

}  // namespace

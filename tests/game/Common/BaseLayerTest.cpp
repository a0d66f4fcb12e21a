/*
 * Checks how BaseLayer claims touches, runs actions bound to widgets and looks up children. The
 * touch tests put a layer into `content` and read `probe->began`, which grows when a touch gets
 * past the layer, while a counting subclass shows what reaches the layer's own handlers. A whole
 * touch goes in through tap(), and one that moves or is cancelled goes in step by step through
 * TouchInjector, starting with began(). The lookup test compares the captured log as a whole, so
 * an extra or reordered line fails it too.
 */
#include "Common/BaseLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameTestFixture.h"
#include "engine/Button.h"
#include "engine/EventDispatcher.h"
#include "engine/ImageView.h"
#include "engine/Log.h"

// Outside the unnamed namespace, so the type names the log shows are plain.
class LookupOwnerLayer : public BaseLayer {
public:
    using BaseLayer::findChild;
    using BaseLayer::findChildByTag;
};
// Adds nothing of its own: it only gives the log a second type name to show, and inherits the
// lookups already made public.
class LookupOwnerSubLayer : public LookupOwnerLayer {};

namespace {

using engine::TouchInjector;
using engine::Vec2;

// Counts what reaches the overridden handlers.
class CountingLayer : public BaseLayer {
public:
    static CountingLayer* create() { return engine::createAutoreleased<CountingLayer>(engine::Color4B(0, 0, 0, 0)); }
    // None of the three handlers calls the base class, so a counted touch runs no BaseLayer
    // handling.
    void onTouchMoved(engine::Touch*, engine::Event*) override { ++moved; }
    void onTouchEnded(engine::Touch*, engine::Event*) override { ++ended; }
    void onTouchCancelled(engine::Touch*, engine::Event*) override { ++cancelled; }
    int moved = 0, ended = 0, cancelled = 0;
};

class BaseLayerTest : public ProbedContentTest {};

TEST_F(BaseLayerTest, ATransparentLayerTakesEveryTapInsideTheWindowFromWhatLiesBeneath) {
    BaseLayer* layer = BaseLayer::create();
    content->addChild(layer);
    EXPECT_EQ(layer->getColor4B(), engine::Color4B(0, 0, 0, 0));
    EXPECT_TRUE(layer->getBoundingBox() == engine::Rect(0, 0, 640, 1136));
    // The first and last points lie exactly on the box's edges, so both the lower and the upper
    // edge must hold a tap back.
    for (const Vec2& at : {Vec2(0, 0), Vec2(320, 568), Vec2(640, 1136)}) tap(at);
    EXPECT_EQ(probe->began, 0);

    // The same tap now reaches the probe, which proves that the zero above came from swallowing
    // and not from a probe that hears nothing.
    layer->setSwallowTouches(false);
    tap(Vec2(320, 568));
    EXPECT_EQ(probe->began, 1);
}

TEST_F(BaseLayerTest, ATouchOutsideTheLayerPassesOnAndOnlyClaimedTouchesReachItsHandlers) {
    CountingLayer* layer = CountingLayer::create();
    layer->changeWidthAndHeight(100, 100);
    layer->setPosition(100, 100);
    content->addChild(layer);

    // The layer covers 100 to 200 on both axes. This touch begins outside and moves in, yet the
    // layer hears nothing: the claim is decided when a touch begins.
    TouchInjector::began(Vec2(50, 50));
    TouchInjector::moved(Vec2(150, 150));
    TouchInjector::ended(Vec2(150, 150));
    EXPECT_EQ(probe->began, 1);
    EXPECT_EQ(layer->moved + layer->ended, 0);

    // The opposite case: begun inside, the touch stays the layer's even when it moves and ends far
    // outside. The next one, just within the corner, ends by cancellation and must not count as
    // ended.
    TouchInjector::began(Vec2(150, 150));
    TouchInjector::moved(Vec2(400, 400));
    TouchInjector::ended(Vec2(400, 400));
    TouchInjector::began(Vec2(199, 101));
    TouchInjector::cancelled(Vec2(199, 101));
    EXPECT_EQ(probe->began, 1);
    EXPECT_EQ(layer->moved, 1);
    EXPECT_EQ(layer->ended, 1);
    EXPECT_EQ(layer->cancelled, 1);
}

TEST_F(BaseLayerTest, ABlockerSizedLayerClaimsTouchesAnywhereOnTheScreen) {
    BaseLayer* layer = BaseLayer::create();
    layer->changeWidthAndHeight(2000, 2000);
    // The box now spans -500 to 1500 across and 0 to 2000 upwards, which covers the 640 x 1136
    // screen.
    layer->setPositionX(-500);
    content->addChild(layer);
    for (const Vec2& at : {Vec2(0, 0), Vec2(639, 0), Vec2(0, 1135), Vec2(639, 1135)}) tap(at);
    EXPECT_EQ(probe->began, 0);
}

TEST_F(BaseLayerTest, TheLayerHitTestsWhereItIsOnTheScreen) {
    // Inside a container moved up 200 points, the layer's own box is not the screen's.
    engine::Node* container = engine::Node::create();
    container->setPosition(0, 200);
    content->addChild(container);
    BaseLayer* layer = BaseLayer::create();
    // On the screen the layer spans heights 200 to 936, so the tap at 100 passes and the one at
    // 900 is taken. Tested against its own box of 0 to 736, both results would be reversed.
    layer->changeWidthAndHeight(640, 736);
    container->addChild(layer);
    tap(Vec2(320, 100));
    EXPECT_EQ(probe->began, 1);
    tap(Vec2(320, 900));
    EXPECT_EQ(probe->began, 1);
}

TEST_F(BaseLayerTest, ABoundTapRunsOnceWhenItEndsOverTheWidgetAndIsLostWhileInputIsFrozen) {
    BaseLayer* layer = BaseLayer::create();
    content->addChild(layer);
    engine::Button* button = engine::Button::create("frame_yes.png");
    button->setPosition(320, 568);  // 200 x 80 about its centre
    layer->addChild(button);
    int runs = 0;
    layer->setWidgetEvent(button, [&] { ++runs; });
    EXPECT_TRUE(button->isTouchEnabled());

    tap(Vec2(320, 568));
    EXPECT_EQ(runs, 1);

    // The button reaches up to 608, so a touch that ends at 800 has left it and the action must
    // not run.
    TouchInjector::began(Vec2(320, 568));
    TouchInjector::moved(Vec2(320, 800));
    TouchInjector::ended(Vec2(320, 800));
    EXPECT_EQ(runs, 1);

    // The steps after the flag is cleared show that the tap is dropped and not merely delayed. The
    // flag is static, so the test clears it itself.
    GameManager::isTouch = true;
    tap(Vec2(320, 568));
    GameManager::isTouch = false;
    stepFor(0.5f);
    EXPECT_EQ(runs, 1);
    tap(Vec2(320, 568));
    EXPECT_EQ(runs, 2);

    // Binding again replaces the action; binding never makes a widget touchable.
    layer->setWidgetEvent(button, [&] { runs += 10; });
    // 2 + 10 = 12: had the first action stayed bound as well, the count would be 13.
    tap(Vec2(320, 568));
    EXPECT_EQ(runs, 12);
    engine::Button* untouchable = engine::Button::create("frame_no.png");
    untouchable->setTouchEnabled(false);
    layer->setWidgetEvent(untouchable, [] {});
    EXPECT_FALSE(untouchable->isTouchEnabled());
}

// A lookup names its owner by the layer's own type, a subclass by its own.
TEST_F(BaseLayerTest, AMissingChildIsLoggedUnderTheTypeOfTheLayerThatLookedForIt) {
    engine::Widget* parent = engine::Widget::create();
    parent->setName("front");
    engine::Button* open = engine::Button::create();
    open->setName("open");
    open->setTag(4);
    parent->addChild(open);
    // Neither layer is in the tree with `parent`: a lookup searches the parent it is handed, and
    // the layer lends only its type name to the log.
    auto& owner = *engine::createAutoreleased<LookupOwnerLayer>(engine::Color4B(0, 0, 0, 0));
    auto& sub = *engine::createAutoreleased<LookupOwnerSubLayer>(engine::Color4B(0, 0, 0, 0));

    engine::LogCapture log;
    EXPECT_EQ(owner.findChild(parent, "open"), open);
    EXPECT_EQ(owner.findChild<engine::Button>(parent, "open"), open);
    EXPECT_EQ(owner.findChildByTag<engine::Button>(parent, 4), open);
    EXPECT_TRUE(log.lines().empty());

    // All three misses return null. The last one does find a child named "open", but it is a
    // Button and not an ImageView, so its log line carries the extra remark.
    EXPECT_EQ(owner.findChild(parent, "shut"), nullptr);
    EXPECT_EQ(sub.findChildByTag(parent, 5), nullptr);
    EXPECT_EQ(owner.findChild<engine::ImageView>(parent, "open"), nullptr);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "LookupOwnerLayer: child \"shut\" of \"front\" is missing",
                               "LookupOwnerSubLayer: child \"tag 5\" of \"front\" is missing",
                               "LookupOwnerLayer: child \"open\" of \"front\" is missing (not of the kind expected)",
                           }));
}

}  // namespace

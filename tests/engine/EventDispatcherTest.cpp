/*
 * Checks which touch listeners hear a touch, in what order, and what may change while one is being
 * delivered. Most tests build nodes in the running scene, inject touches and compare one trace
 * string with the expected sequence of names. A listener adds its name when it is asked about a
 * touch, and a name with a suffix when it hears the rest, so the trace shows both order and
 * claims. The remaining tests cover registration itself: refusals, removal, cloning and the
 * lifetime of listeners with their nodes.
 */
#include "engine/EventDispatcher.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/WeakHandle.h"
#include "EngineTest.h"

using namespace engine;

namespace {

// A node whose listener records every event and claims touches that hit it.
struct Spec {
    const char* name;
    // The parent is looked up among the nodes built so far, so a parent has to stand before its
    // children in a list of specs.
    const char* parent;  // "" for the scene
    int z = 0;
    float globalZ = 0;
    // Covers the point (10, 10) that most cases tap, so a node claims the touch unless its spec
    // says otherwise.
    Rect rect{0, 0, 640, 1136};
    bool swallow = false;
    bool visible = true;
    uint8_t opacity = 255;
    float scaleX = 1;
    float rotation = 0;
};

class EventDispatcherTest : public RunningSceneTest {
protected:

    // Registers a listener that claims a touch only if it hits the node. The name goes into the
    // trace before the hit test, so a bare "b " means that b was asked, and only a following
    // "b.ended " proves that it claimed.
    EventListenerTouchOneByOne* listen(Node* node, bool swallow = false) {
        auto* l = EventListenerTouchOneByOne::create();
        // Copied into the handlers, so the trace keeps the name the node had at registration even
        // if the node is renamed later.
        const std::string name = node->getName();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, node, name](Touch* t, Event*) {
            trace += name + " ";
            return node->hitTest(t->getLocation());
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { trace += name + ".moved "; };
        l->onTouchEnded = [this, name](Touch*, Event*) { trace += name + ".ended "; };
        l->onTouchCancelled = [this, name](Touch*, Event*) { trace += name + ".cancelled "; };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    // Makes a node from its spec, adds it to its parent and gives it a recording listener. Nodes
    // of equal z are ordered by arrival, so the order of build calls matters to the expected
    // traces.
    Node* build(const Spec& s) {
        Node* node = Node::create();
        node->setName(s.name);
        node->setPosition(s.rect.origin);
        node->setContentSize(s.rect.size);
        node->setGlobalZOrder(s.globalZ);
        node->setVisible(s.visible);
        node->setOpacity(s.opacity);
        node->setScaleX(s.scaleX);
        node->setRotation(s.rotation);
        // An empty string selects the scene; a parent name that was not built yet makes at() throw
        // instead of adding the node in the wrong place.
        Node* parent = *s.parent ? nodes.at(s.parent) : scene;
        parent->addChild(node, s.z);
        nodes[s.name] = node;
        listen(node, s.swallow);
        return node;
    }

    static EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    std::map<std::string, Node*> nodes;
    std::string trace;
};

// One scene, one tap and the whole trace it must give. A listener that should not be asked is
// checked by the absence of its name.
struct LayeredCase {
    const char* what;
    std::vector<Spec> specs;
    Vec2 at;
    const char* expected;
};

}  // namespace

TEST_F(EventDispatcherTest, LayeredTouchOrder) {
    const Rect right{320, 0, 320, 1136};
    // Two cases need arithmetic. The mirrored node sits at x 300 with width 100 and scaleX -1, so
    // it shows from 200 to 300: 250 hits and 350 misses. The turned parent stands at (320, 568)
    // and its 90 degrees take the child's width downwards, so the 100 by 50 child covers x 320 to
    // 370 and y 468 to 568, which holds (340, 500).
    const LayeredCase cases[] = {
        {"the sibling that arrived later is on top", {{"a", ""}, {"b", ""}}, {10, 10},
         "b a b.ended a.ended "},
        {"higher local z beats arrival", {{"a", "", 1}, {"b", "", 0}}, {10, 10}, "a b a.ended b.ended "},
        {"global z beats drawing order", {{"a", "", 0, 10}, {"b", "", 5}}, {10, 10}, "a b a.ended b.ended "},
        {"a swallowing claim takes it from every listener after it",
         {{"a", ""}, {"b", "", 0, 0, {0, 0, 640, 1136}, true}, {"c", "", 0, 255}}, {10, 10},
         "c b c.ended b.ended "},
        {"a swallower that does not claim passes the touch on",
         {{"a", ""}, {"b", "", 0, 0, right, true}}, {10, 10}, "b a a.ended "},
        {"a child over its parent; a negative z child beneath it",
         {{"p", ""}, {"under", "p", -1}, {"over", "p", 1}}, {10, 10},
         "over p under over.ended p.ended under.ended "},
        {"a parent's later sibling is above the parent's children",
         {{"p", ""}, {"child", "p", 5}, {"sibling", ""}}, {10, 10},
         "sibling child p sibling.ended child.ended p.ended "},
        {"a hidden node takes no touch", {{"a", ""}, {"b", "", 0, 0, {0, 0, 640, 1136}, true, false}}, {10, 10},
         "a a.ended "},
        {"a hidden ancestor hides its children", {{"a", ""}, {"p", "", 0, 0, {0, 0, 640, 1136}, false, false},
                                                  {"c", "p", 0, 0, {0, 0, 640, 1136}, true}},
         {10, 10}, "a a.ended "},
        {"opacity 0 still takes a touch", {{"a", ""}, {"b", "", 0, 0, {0, 0, 640, 1136}, true, true, 0}},
         {10, 10}, "b b.ended "},
        {"a mirrored node is hit where it shows",
         {{"a", ""}, {"m", "", 0, 0, {300, 0, 100, 100}, true, true, 255, -1}}, {250, 50}, "m m.ended "},
        {"a mirrored node is missed where it would be unmirrored",
         {{"a", ""}, {"m", "", 0, 0, {300, 0, 100, 100}, true, true, 255, -1}}, {350, 50}, "m a a.ended "},
        {"a child of a turned parent is hit in world space",
         {{"a", ""}, {"p", "", 0, 0, {320, 568, 0, 0}, false, true, 255, 1, 90},
          {"c", "p", 0, 0, {0, 0, 100, 50}, true}},
         {340, 500}, "c c.ended "},
    };
    for (const LayeredCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one test, so each needs a fresh director and scene; otherwise listeners
        // of the case before would still be asked. The map is emptied as well, because its
        // pointers belong to the former scene.
        Director::reset();
        SetUp();
        trace.clear();
        nodes.clear();
        for (const Spec& s : c.specs) build(s);
        tap(c.at);
        EXPECT_EQ(trace, c.expected);
    }
}

TEST_F(EventDispatcherTest, OnlyClaimersHearTheRestInClaimOrder) {
    build({"below", ""});
    // Its rectangle starts at x 320, so it is asked about the touch at x 10 but does not claim it.
    // The later move to x 400 is inside it and still goes unheard: claims are settled when the
    // touch begins.
    build({"right", "", 0, 0, {320, 0, 320, 1136}});
    build({"top", ""});
    TouchInjector::began(Vec2(10, 10));
    TouchInjector::moved(Vec2(400, 10));
    TouchInjector::cancelled(Vec2(400, 10));
    EXPECT_EQ(trace, "top right below top.moved below.moved top.cancelled below.cancelled ");
}

TEST_F(EventDispatcherTest, OneFingerAtATime) {
    build({"a", ""});
    TouchInjector::began(Vec2(10, 10), 0);
    TouchInjector::began(Vec2(20, 20), 1);  // a second finger
    TouchInjector::moved(Vec2(20, 30), 1);
    TouchInjector::ended(Vec2(20, 30), 1);
    TouchInjector::began(Vec2(30, 30), 0);  // the same finger cannot begin twice
    // One "a " for three begins: the second finger and the repeated begin were both dropped before
    // any listener was asked.
    EXPECT_EQ(trace, "a ");
    // Lifting the first finger frees the dispatcher, so the tap that follows is heard from its
    // beginning again.
    TouchInjector::ended(Vec2(10, 10), 0);
    tap(Vec2(5, 5));
    EXPECT_EQ(trace, "a a.ended a a.ended ");
}

TEST_F(EventDispatcherTest, TouchLocationsFollowTheFinger) {
    auto* l = EventListenerTouchOneByOne::create();
    std::vector<Vec2> seen;
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchEnded = [&](Touch* t, Event*) {
        // The delta is taken from the previous location, not from the start: 500 - 580 = -80 and
        // 110 - 100 = 10.
        seen = {t->getStartLocation(), t->getPreviousLocation(), t->getLocation(), t->getDelta()};
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
    TouchInjector::began(Vec2(600, 100));
    TouchInjector::moved(Vec2(580, 100));
    TouchInjector::ended(Vec2(500, 110));
    EXPECT_EQ(seen, (std::vector<Vec2>{{600, 100}, {580, 100}, {500, 110}, {-80, 10}}));
}

TEST_F(EventDispatcherTest, ListenersOffTheRunningSceneGetNothing) {
    Scene* other = Scene::create();
    // Nothing else is meant to keep this scene, as it never runs; the references taken in this
    // test are given back at its end.
    other->retain();
    Node* elsewhere = Node::create();
    elsewhere->setName("elsewhere");
    other->addChild(elsewhere);
    listen(elsewhere);
    Node* loose = Node::create();
    loose->setName("loose");
    loose->retain();
    listen(loose);
    Node* removed = build({"removed", ""});
    // Taken before the removal, so the node outlives the loss of its parent and its listener is
    // still there to be wrongly called.
    removed->retain();
    removed->removeFromParent();
    // The control: without a listener that does hear the tap, an empty trace could also mean that
    // no touch was sent.
    build({"here", ""});
    tap(Vec2(10, 10));
    EXPECT_EQ(trace, "here here.ended ");
    other->release();
    loose->release();
    removed->release();
}

TEST_F(EventDispatcherTest, FixedPrioritiesWrapTheSceneGraph) {
    build({"graph", ""});
    // Registers a listener that records its name and declines, so each one passes the touch on and
    // adds nothing at its end.
    auto fixed = [this](const char* name, int priority) {
        auto* l = EventListenerTouchOneByOne::create();
        std::string n = name;
        l->onTouchBegan = [this, n](Touch*, Event*) {
            trace += n + " ";
            return false;
        };
        dispatcher()->addEventListenerWithFixedPriority(l, priority);
    };
    // Registered out of order on purpose: the trace must follow the numbers, with negative
    // priorities before the scene graph and positive ones after it.
    fixed("late", 5);
    fixed("first", -10);
    fixed("second", -1);
    LogCapture capture;
    // Zero is neither before nor after the scene graph, so it is refused with a log line and
    // "refused" never reaches the trace.
    fixed("refused", 0);
    EXPECT_TRUE(capture.contains("fixed priority 0"));
    tap(Vec2(10, 10));
    EXPECT_EQ(trace, "first second graph late graph.ended ");
}

TEST_F(EventDispatcherTest, DisabledAndRemovedListenersAreSkippedEvenMidDispatch) {
    Node* a = build({"a", ""});
    build({"b", ""});
    Node* c = build({"c", ""});
    // The top listener removes the one beneath it and disables the last.
    auto* top = EventListenerTouchOneByOne::create();
    top->onTouchBegan = [&](Touch*, Event*) {
        // c is next in line when this runs, so the dispatcher has to notice the removal during the
        // same touch.
        dispatcher()->removeEventListenersForTarget(c);
        trace += "top ";
        return false;
    };
    Node* topNode = Node::create();
    scene->addChild(topNode);
    dispatcher()->addEventListenerWithSceneGraphPriority(top, topNode);
    auto listeners = dispatcher()->getSceneGraphListeners(scene, EventListener::Type::TOUCH_ONE_BY_ONE);
    // Front to back the list is top, c, b, a: later siblings come first. The node a was added
    // first and is therefore last.
    ASSERT_EQ(listeners.size(), 4u);
    EXPECT_EQ(listeners.front(), top);
    EXPECT_EQ(listeners.back()->getAssociatedNode(), a);
    // Done before the tap, unlike the removal of c, so the test covers a change both before and
    // during a dispatch. Only b is left to claim.
    listeners.back()->setEnabled(false);
    tap(Vec2(10, 10));
    EXPECT_EQ(trace, "top b b.ended ");

    LogCapture capture;
    // A listener can be registered once only; naming another node for it does not move it.
    dispatcher()->addEventListenerWithSceneGraphPriority(top, a);
    EXPECT_TRUE(capture.contains("registered already"));
}

TEST_F(EventDispatcherTest, AHandlerMayRemoveItsOwnNodeOrReplaceTheScene) {
    Node* button = build({"button", ""});
    WeakHandle<Node> handle(button);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    // Runs after the recording listener of the same node, which was registered earlier; hence
    // "button.ended" comes before "deferred" in the trace.
    l->onTouchEnded = [&](Touch*, Event*) {
        button->removeFromParent();
        // Touches the node after it left its parent, which works only if the node is kept alive
        // until the handler returns.
        button->setName("still alive inside its handler");
        // The running scene must not change under a handler: the check right after still sees the
        // old one, and the new one takes over in the step below.
        director()->replaceScene(Scene::create());
        trace += director()->getRunningScene() == scene ? "deferred " : "immediate ";
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, button);
    tap(Vec2(10, 10));
    EXPECT_EQ(trace, "button button.ended deferred ");
    director()->step();  // the pool lets go of what was made this frame
    EXPECT_FALSE(handle);
    EXPECT_NE(director()->getRunningScene(), scene);
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);  // the node took its listeners along
}

namespace {

// A listener whose own check always fails, to exercise the refusal in both ways of registering.
struct Unavailable : EventListenerTouchOneByOne {
    static Unavailable* create() { return createAutoreleased<Unavailable>(); }
    bool checkAvailable() override { return false; }
};

}  // namespace

TEST_F(EventDispatcherTest, AListenerThatIsNotAvailableIsRefused) {
    LogCapture log;
    Node* node = Node::create();
    scene->addChild(node);
    Unavailable* listener = Unavailable::create();
    // Has a working handler, so the refusal can only come from checkAvailable.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    const size_t before = dispatcher()->getListenerCount();
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    dispatcher()->addEventListenerWithFixedPriority(listener, -1);
    EXPECT_EQ(dispatcher()->getListenerCount(), before);
    EXPECT_FALSE(listener->isRegistered());
    EXPECT_EQ(log.count("EventDispatcher: listener not available; refused"), 2u);
}

TEST_F(EventDispatcherTest, ACloneHearsLikeTheOriginalAndIsNotRegistered) {
    Node* node = Node::create();
    scene->addChild(node);
    std::string heard;
    auto* original = EventListenerTouchOneByOne::create();
    original->setSwallowTouches(true);
    // The comma expression appends first and then yields true, so the handler records and claims
    // in one statement.
    original->onTouchBegan = [&](Touch*, Event*) { return heard += "began ", true; };
    original->onTouchEnded = [&](Touch*, Event*) { heard += "ended "; };
    dispatcher()->addEventListenerWithSceneGraphPriority(original, node);
    EventListenerTouchOneByOne* copy = original->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isRegistered());
    EXPECT_TRUE(copy->isSwallowTouches());
    // With the original gone, whatever is heard must come from the copy, whose handlers write to
    // the same string.
    dispatcher()->removeEventListener(original);
    dispatcher()->addEventListenerWithSceneGraphPriority(copy, node);
    TouchInjector::tap(Vec2(10, 10));
    EXPECT_EQ(heard, "began ended ");
}

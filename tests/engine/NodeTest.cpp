/*
 * Checks the node tree: lookup and ordering of children, transforms and bounding boxes, the
 * passing down of opacity, colour and visibility, and how actions and schedules follow a node into
 * and out of the running scene. Tests that depend on time start a scene and then step the
 * director, since actions and schedules advance only while their node is in the running tree. A
 * node taken off the tree across steps is retained by the test, because its parent's reference is
 * gone.
 */
#include "engine/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/WeakHandle.h"
#include "EngineTest.h"

using namespace engine;

namespace {

struct LifecycleProbe : Node {
    static LifecycleProbe* create() { return createAutoreleased<LifecycleProbe>(); }
    // The base call comes first on entry and last on exit, so both entries are logged while the
    // node counts as part of the running tree.
    void onEnter() override {
        Node::onEnter();
        log += "enter;";
    }
    void onExit() override {
        log += "exit;";
        Node::onExit();
    }
    std::string log;
};

std::vector<std::string> childNames(const Node* parent) {
    std::vector<std::string> names;
    for (Node* child : parent->getChildren()) names.push_back(child->getName());
    return names;
}

Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

// Rotated boxes come from floating-point sines and cosines, so they are compared with a tolerance.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.origin.x, x, 1e-3);
    EXPECT_NEAR(r.origin.y, y, 1e-3);
    EXPECT_NEAR(r.size.width, w, 1e-3);
    EXPECT_NEAR(r.size.height, h, 1e-3);
}

}  // namespace

using NodeTest = EngineTest;

// ---- identity and lookup

TEST_F(NodeTest, UntaggedIsAStateOfItsOwn) {
    Node* parent = Node::create();
    Node* untagged = named("untagged");
    Node* minusOne = named("minusOne");
    minusOne->setTag(-1);
    parent->addChild(untagged);
    parent->addChild(minusOne);

    EXPECT_FALSE(untagged->hasTag());
    // The untagged value must differ from -1 and 0, as both are ordinary tags a caller may set.
    EXPECT_NE(untagged->getTag(), -1);
    EXPECT_NE(untagged->getTag(), 0);
    EXPECT_EQ(parent->getChildByTag(-1), minusOne);
    EXPECT_EQ(parent->getChildByTag(0), nullptr);
    // Searching for the untagged value finds nothing, even though an untagged child is present.
    EXPECT_EQ(parent->getChildByTag(untagged->getTag()), nullptr);

    minusOne->setTag(Node::TAG_NONE);  // untags again
    EXPECT_FALSE(minusOne->hasTag());
    EXPECT_EQ(parent->getChildByTag(-1), nullptr);

    parent->addChild(Node::create(), 0, 7);
    EXPECT_NE(parent->getChildByTag(7), nullptr);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
}

TEST_F(NodeTest, LookupByNameFindsDirectChildrenOnlyFirstInOrder) {
    Node* root = Node::create();
    Node* panel = named("panel");
    root->addChild(panel);
    panel->addChild(named("button"));
    Layer* layer = Layer::create();
    root->addChild(layer, 0, "button");
    root->addChild(named("button"), -1);  // sorts before the layer

    EXPECT_EQ(root->getChildByName("button"), root->getChildren().at(0));
    // The typed lookup tests the first match only; it does not go on to the layer of the same
    // name, which is found once the plain node is gone.
    EXPECT_EQ(root->getChildByName<Layer*>("button"), nullptr);  // the first is a plain node
    root->removeChild(root->getChildren().at(0));
    EXPECT_EQ(root->getChildByName<Layer*>("button"), layer);
    // An empty name matches nothing, although such a search could otherwise hit unnamed nodes.
    EXPECT_EQ(root->getChildByName(""), nullptr);
    EXPECT_EQ(panel->getChildByName("panel"), nullptr);
    root->removeChildByName("panel");
    EXPECT_EQ(root->getChildrenCount(), 1u);
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
    Node* root = Node::create();
    root->addChild(named("a"), 1);
    root->addChild(named("b"), -1);
    root->addChild(named("c"), 0);
    root->addChild(named("d"), 1);
    root->addChild(named("e"), -1);
    // Equal z keeps the order of arrival: b before e at -1, a before d at 1.
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"b", "e", "c", "a", "d"}));
    // A node whose z changes arrives anew.
    root->getChildByName("a")->setLocalZOrder(0);
    root->getChildByName("c")->setLocalZOrder(1);
    root->getChildByName("c")->setLocalZOrder(0);
    // From b e c a d, moving a to 0 puts it behind c. Moving c to 1 and back to 0 then puts it
    // behind a, though its z ends where it began.
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"b", "e", "a", "c", "d"}));
}

TEST_F(NodeTest, ANodeWithAParentIsRefusedAndLogged) {
    Node* first = named("first");
    Node* second = named("second");
    Node* child = named("Sofa");
    first->addChild(child);
    LogCapture capture;
    second->addChild(child, 0, "Renamed");
    EXPECT_EQ(child->getParent(), first);
    // The refusal comes before the new name is applied, so the child is left as it was.
    EXPECT_EQ(child->getName(), "Sofa");
    EXPECT_EQ(second->getChildrenCount(), 0u);
    EXPECT_TRUE(capture.contains("\"Sofa\" already has a parent"));
    // The node first has no parent, so the check for an existing parent would let this through;
    // the refusal has to come from finding that first is an ancestor of child.
    child->addChild(first);  // a cycle
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(capture.lines().size(), 2u);
}

TEST_F(NodeTest, DescribeGivesOneLine) {
    Node* node = named("Key");
    node->setTag(3);
    node->setPosition(10, 20.5f);
    node->setContentSize(Size(40, 30));
    node->setOpacity(128);
    EXPECT_EQ(node->describe(), "Node name=\"Key\" tag=3 pos=(10,20.5) size=(40,30) visible=1 opacity=128");
    EXPECT_EQ(LayerColor::create()->getTypeName(), "LayerColor");
}

// ---- space

struct BoxCase {
    const char* what;
    Vec2 position, anchor;
    float scaleX, scaleY, rotation;
    Rect expected;
};

TEST_F(NodeTest, BoundingBoxUsesTheFullTransform) {
    // Each box is the 100 by 50 content after anchor, scale and rotation. In the scaled row the
    // size becomes 200 by 25 and the corner lies half of that from the position: 100 - 100 = 0 and
    // 100 - 12.5 = 87.5. Positive rotation is clockwise with y pointing up, so the quarter turn
    // sends (100, 0) to (0, -100) and (0, 50) to (50, 0). A negative scale moves the corner but
    // must not give a negative size.
    const BoxCase cases[] = {
        {"plain", {10, 20}, {0, 0}, 1, 1, 0, {10, 20, 100, 50}},
        {"centred anchor", {100, 100}, {0.5f, 0.5f}, 1, 1, 0, {50, 75, 100, 50}},
        {"scaled about the anchor", {100, 100}, {0.5f, 0.5f}, 2, 0.5f, 0, {0, 87.5f, 200, 25}},
        {"mirrored in x", {300, 0}, {0, 0}, -1, 1, 0, {200, 0, 100, 50}},
        {"mirrored in both", {300, 300}, {0, 0}, -1, -1, 0, {200, 250, 100, 50}},
        {"quarter turn clockwise", {0, 0}, {0, 0}, 1, 1, 90, {0, -100, 50, 100}},
        {"half turn about the centre", {100, 100}, {0.5f, 0.5f}, 1, 1, 180, {50, 75, 100, 50}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = Node::create();
        node->setContentSize(Size(100, 50));
        node->setAnchorPoint(c.anchor);
        node->setPosition(c.position);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        expectRect(node->getBoundingBox(), c.expected.origin.x, c.expected.origin.y, c.expected.size.width,
                   c.expected.size.height);
    }
}

TEST_F(NodeTest, SpaceConversionsFollowAncestorsAndDirtyFlags) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setPosition(100, 200);
    parent->setScale(2);
    child->setPosition(10, 10);
    child->setContentSize(Size(20, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));

    EXPECT_EQ(child->convertToWorldSpace(Vec2(0, 0)), Vec2(100, 200));     // (10-10)*2 + 100
    // The AR form measures from the anchor, which sits at the child's position: 10 * 2 + 100 = 120
    // and 10 * 2 + 200 = 220.
    EXPECT_EQ(child->convertToWorldSpaceAR(Vec2(0, 0)), Vec2(120, 220));
    EXPECT_EQ(child->convertToNodeSpace(Vec2(120, 220)), Vec2(10, 10));
    EXPECT_EQ(child->convertToNodeSpaceAR(Vec2(120, 220)), Vec2(0, 0));
    // The 20 by 20 child doubles to 40 by 40 under its parent's scale.
    expectRect(child->getWorldBoundingBox(), 100, 200, 40, 40);

    // Moving the parent later must show in the child's world space.
    parent->setPosition(0, 0);
    EXPECT_EQ(child->convertToWorldSpace(Vec2(0, 0)), Vec2(0, 0));
    parent->setRotation(90);
    Vec2 p = child->convertToWorldSpaceAR(Vec2(0, 0));  // (20,20) turned clockwise
    EXPECT_NEAR(p.x, 20, 1e-4);
    EXPECT_NEAR(p.y, -20, 1e-4);
    EXPECT_TRUE(child->hitTest(p));
    // After the turn the child covers x from 0 to 40 and y from -40 to 0, so its former centre now
    // misses.
    EXPECT_FALSE(child->hitTest(Vec2(20, 20)));
}

TEST_F(NodeTest, LayersArePlacedByTheirCornerAndScaleAboutTheirCentre) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(640, 1136));
    expectRect(layer->getBoundingBox(), 0, 0, 640, 1136);
    layer->setScale(0.5f);
    // Half size is 320 by 568 around the unmoved centre (320, 568), so the corner is at (160,
    // 284).
    expectRect(layer->getBoundingBox(), 160, 284, 320, 568);
    layer->setScale(1);
    layer->setContentSize(Size(2000, 2000));
    // The position sets the corner and ignores the anchor, so a layer larger than the window
    // starts exactly at -500.
    layer->setPositionX(-500);
    expectRect(layer->getBoundingBox(), -500, 0, 2000, 2000);
}

// ---- look

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(128);
    parent->setOpacity(102);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);  // no cascade by default

    parent->setCascadeOpacityEnabled(true);
    // Opacities multiply as fractions of 255 and round down: 128 * 102 / 255 gives 51.
    EXPECT_EQ(child->getDisplayedOpacity(), 128 * 102 / 255);
    parent->setOpacity(0);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
    // The cascade changes only the displayed value, so the child's own opacity survives a parent
    // fading out and back.
    EXPECT_EQ(child->getOpacity(), 128);

    Node* late = Node::create();
    parent->addChild(late);
    // A child added after the parent's opacity was set must pick it up on being added.
    EXPECT_EQ(late->getDisplayedOpacity(), 0);
    late->removeFromParent();
    parent->setOpacity(255);

    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 0, 128));
    child->setColor(Color3B(255, 255, 255));
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));
    EXPECT_EQ(child->getColor(), Color3B::white());
    parent->setCascadeColorEnabled(false);
    // Switching the cascade off must recompute the children, or they would keep the parent's tint.
    EXPECT_EQ(child->getDisplayedColor(), Color3B::white());
}

TEST_F(NodeTest, HiddenAncestorHidesTheTree) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->addChild(b);
    b->addChild(c);
    EXPECT_TRUE(c->isVisibleInTree());
    b->setVisible(false);
    // Hiding an ancestor leaves the node's own flag alone; only the query over the tree sees it.
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(c->isVisibleInTree());
}

// ---- lifecycle, actions and schedules in the tree

TEST_F(NodeTest, EntersAndExitsWithTheRunningTree) {
    Scene* scene = Scene::create();
    auto* parent = LifecycleProbe::create();
    auto* child = LifecycleProbe::create();
    parent->addChild(child);
    scene->addChild(parent);
    // Having a parent is not enough: the branch enters when its scene starts running.
    EXPECT_FALSE(child->isRunning());
    director()->runWithScene(scene);
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(child->getScene(), scene);
    // Leaving without cleanup still calls onExit.
    parent->removeChild(child, false);
    EXPECT_EQ(child->log, "enter;exit;");
    EXPECT_EQ(child->getScene(), nullptr);
    EXPECT_EQ(Node::create()->getScene(), nullptr);
}

TEST_F(NodeTest, ActionsAddedBeforeEnteringStartWhenItEnters) {
    Scene* scene = runScene();
    Node* node = Node::create();
    node->retain();  // kept off the tree across steps
    node->runAction(FadeTo::create(1.0f, 0));
    // The node is not in the tree, so this half second does not count towards the fade.
    stepFor(0.5f);
    node->setOpacity(200);  // the fade starts from what the node has when it enters
    scene->addChild(node);
    node->release();
    EXPECT_EQ(node->getOpacity(), 200);
    stepFor(0.5f);
    // Half of the one second fade from 200 to 0 leaves 100.
    EXPECT_EQ(node->getOpacity(), 100);
    stepFor(0.5f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(NodeTest, LeavingWithCleanupDropsActionsAndSchedules) {
    Scene* scene = runScene();
    Node* node = Node::create();
    Node* child = Node::create();
    node->addChild(child);
    scene->addChild(node);
    // The action and the schedule sit on the grandchild of the scene, so cleanup has to reach
    // below the node being removed.
    int fired = 0;
    child->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++fired; }), nullptr));
    child->scheduleOnce([&](float) { ++fired; }, 0.1f, "later");
    child->scheduleUpdate();
    // Removal drops the parent's reference; this one keeps the node alive until it is added again.
    node->retain();
    node->removeFromParent();
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("later"));
    EXPECT_FALSE(child->isUpdateScheduled());
    // Entering the tree again must not bring back what the cleanup dropped, so nothing fires in
    // the steps that follow.
    scene->addChild(node);
    node->release();
    stepFor(0.5f);
    EXPECT_EQ(fired, 0);
}

TEST_F(NodeTest, ReparentingKeepsRunningActions) {
    Scene* scene = runScene();
    Node* from = Node::create();
    Node* to = Node::create();
    scene->addChild(from);
    scene->addChild(to);
    Node* node = Node::create();
    from->addChild(node);
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    stepFor(0.5f);
    node->retain();
    // Passing false keeps the action with the node, paused instead of dropped.
    node->removeFromParentAndCleanup(false);
    stepFor(0.25f);  // off the tree: the move waits
    to->addChild(node);
    node->release();
    // Half of the 60 was covered before the removal, and the quarter second off the tree adds
    // nothing.
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    stepFor(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
}

TEST_F(NodeTest, ACallbackMayRemoveItsNodeOrAnAncestor) {
    Scene* scene = runScene();
    Node* grand = Node::create();
    Node* parent = Node::create();
    Node* self = Node::create();
    Node* other = Node::create();
    grand->addChild(parent);
    parent->addChild(self);
    scene->addChild(grand);
    scene->addChild(other);
    // Weak handles do not keep the nodes alive, so they show whether the removal really destroyed
    // them.
    WeakHandle<Node> grandHandle(grand), selfHandle(self);
    int after = 0;
    // The first callback removes the grandparent while the sequence on self is still being run.
    // The node must outlive that callback, yet the second callback must not run.
    self->runAction(Sequence::create(CallFunc::create([&] { grand->removeFromParent(); }),
                                     CallFunc::create([&] { ++after; }), nullptr));
    // With a delay of 0 this would be due in the same step, so the removal has to cancel it at
    // once.
    self->scheduleOnce([&](float) { ++after; }, 0, "same step");
    other->runAction(CallFunc::create([&] {
        other->removeFromParent();
        ++after;  // its own callback may go on after removing itself
    }));
    director()->step();
    EXPECT_FALSE(grandHandle);
    EXPECT_FALSE(selfHandle);
    // The single count comes from the callback on other; both increments on self were dropped with
    // its tree.
    EXPECT_EQ(after, 1);
    // A further second shows that nothing was merely postponed.
    stepFor(1);
    EXPECT_EQ(after, 1);
}

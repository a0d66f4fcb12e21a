#include "engine/WeakHandle.h"

#include <gtest/gtest.h>

#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "EngineTest.h"

using namespace engine;

namespace {

// Looks at a handle to itself while it is being destroyed.
struct SelfWatcher : Node {
    ~SelfWatcher() override { *result = handle->get() != nullptr; }
    WeakHandle<Node>* handle = nullptr;
    bool* result = nullptr;
};

}  // namespace

using WeakHandleTest = EngineTest;

TEST_F(WeakHandleTest, EmptiesWhenTheNodeIsDestroyed) {
    Scene* scene = runScene();
    Node* blocker = LayerColor::create(Color4B(0, 0, 0, 0));
    scene->addChild(blocker);
    WeakHandle<Node> held(blocker);
    WeakHandle<Node> copy = held;
    director()->step();
    EXPECT_EQ(held.get(), blocker);  // the scene keeps it
    blocker->removeFromParent();
    EXPECT_FALSE(held);
    EXPECT_EQ(copy.get(), nullptr);
    copy = held;
    EXPECT_TRUE(copy.expired());
}

TEST_F(WeakHandleTest, EmptiesWithTheSceneThatHeldIt) {
    Scene* first = Scene::create();
    Node* blocker = Node::create();
    first->addChild(blocker);
    director()->runWithScene(first);
    WeakHandle<Node> held(blocker);
    director()->replaceScene(Scene::create());
    director()->step();
    EXPECT_EQ(held.get(), nullptr);
}

TEST_F(WeakHandleTest, ReadsNullAlreadyWhileTheObjectIsBeingDestroyed) {
    bool sawItself = true;
    auto* node = new SelfWatcher();
    WeakHandle<Node> handle(node);
    node->handle = &handle;
    node->result = &sawItself;
    node->release();
    EXPECT_FALSE(sawItself);
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(WeakHandleTest, OutlivingAndResettingIsSafe) {
    WeakHandle<Node> later;
    {
        Node* node = Node::create();
        later.reset(node);
        WeakHandle<Node> other(node);
        other.reset();
        EXPECT_EQ(other.get(), nullptr);
        EXPECT_EQ(later.get(), node);
    }
    director()->step();  // drains the pool: the node dies, the handle stays
    EXPECT_EQ(later.get(), nullptr);
    later = Node::create();
    EXPECT_NE(later.get(), nullptr);
}

namespace {

// Keeps a handle to itself as a member, as a widget's callback may.
struct SelfHolder : Node {
    WeakHandle<Node> self;
};

}  // namespace

TEST_F(WeakHandleTest, AHandleHeldByItsOwnObjectDiesWithIt) {
    auto* holder = new SelfHolder();
    holder->self = holder;
    WeakHandle<Node> outside(holder);
    holder->release();  // the member handle goes first, then ~Ref: must not touch freed memory
    EXPECT_TRUE(outside.expired());
}

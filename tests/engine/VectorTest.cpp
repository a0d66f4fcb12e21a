/*
 * Checks that the vector keeps exactly one reference per entry, by reading the nodes' reference
 * counts after each kind of insertion, removal, copy and move. The nodes start with a count of 1,
 * held by the autorelease pool, so a count above that comes from a vector.
 */
#include "engine/Vector.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Node.h"
#include "EngineTest.h"

using namespace engine;

namespace {

// Tags follow the index, which lets a test name nodes by number. The pool owns the nodes and they
// stay valid as long as no director step drains it.
std::vector<Node*> make(int n) {
    std::vector<Node*> nodes;
    for (int i = 0; i < n; ++i) {
        Node* node = Node::create();
        node->setTag(i);
        nodes.push_back(node);
    }
    return nodes;
}

}  // namespace

using VectorTest = EngineTest;

TEST_F(VectorTest, RetainsWhatItHoldsAndReleasesWhatItDrops) {
    auto n = make(4);
    {
        Vector<Node*> v;
        v.pushBack(n[0]);
        v.pushBack(n[1]);
        // Inserting at the front gives the order 2, 0, 1, 3, which decides what the removals by
        // index and by iterator take below.
        v.insert(0, n[2]);
        v.pushBack(n[3]);
        for (Node* node : n) EXPECT_EQ(node->getReferenceCount(), 2u);
        v.erase(0);                 // by index: n[2]
        v.erase(n[0]);              // by value
        v.eraseObject(n[1]);
        v.erase(v.begin());         // by iterator: n[3]
        for (Node* node : n) EXPECT_EQ(node->getReferenceCount(), 1u);
        v.pushBack(n[0]);
        v.pushBack(nullptr);        // ignored
        EXPECT_EQ(v.size(), 1u);
    }
    EXPECT_EQ(n[0]->getReferenceCount(), 1u);  // the vector's destructor released it
}

TEST_F(VectorTest, CopiesShareMoveTransfers) {
    auto n = make(2);
    Vector<Node*> a;
    a.pushBack(n[0]);
    a.pushBack(n[1]);
    Vector<Node*> b = a;
    EXPECT_EQ(n[0]->getReferenceCount(), 3u);
    Vector<Node*> c = std::move(b);
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(n[0]->getReferenceCount(), 3u);
    // Clearing drops the count from 3 to 2, and assigning the empty vector to the first one
    // releases its entries too, which leaves 1.
    c.clear();
    a = c;
    EXPECT_EQ(n[0]->getReferenceCount(), 1u);
}

TEST_F(VectorTest, LooksUpAndWalksBothWays) {
    auto n = make(3);
    Vector<Node*> v;
    for (Node* node : n) v.pushBack(node);
    v.pushBack(n[1]);
    EXPECT_EQ(v.getIndex(n[1]), 1);
    EXPECT_EQ(v.getIndex(Node::create()), -1);
    EXPECT_TRUE(v.contains(n[2]));
    EXPECT_EQ(v.front(), n[0]);
    EXPECT_EQ(v.back(), n[1]);
    EXPECT_EQ(v.at(2), n[2]);
    std::vector<int> tags;
    for (auto it = v.rbegin(); it != v.rend(); ++it) tags.push_back((*it)->getTag());
    EXPECT_EQ(tags, (std::vector<int>{1, 2, 1, 0}));
    // With true, both entries of the node go, and both references with them; four entries become
    // two.
    v.eraseObject(n[1], true);
    EXPECT_EQ(v.size(), 2u);
    EXPECT_EQ(n[1]->getReferenceCount(), 1u);
    v.erase(7);  // out of range: nothing
    EXPECT_EQ(v.size(), 2u);
}

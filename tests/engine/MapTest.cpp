/*
 * Checks that the map holds one reference to each value, gives it up on replace, erase and
 * destruction, and lists its keys in sorted order.
 */
#include "engine/Map.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Node.h"
#include "EngineTest.h"

using namespace engine;

using MapTest = EngineTest;

TEST_F(MapTest, RetainsValuesReleasesReplacedAndErased) {
    Node* a = Node::create();
    Node* b = Node::create();
    {
        Map<std::string, Node*> m;
        m.insert("x", a);
        // One reference comes from create and one from the map.
        EXPECT_EQ(a->getReferenceCount(), 2u);
        m.insert("x", b);  // replaces a
        EXPECT_EQ(a->getReferenceCount(), 1u);
        EXPECT_EQ(b->getReferenceCount(), 2u);
        EXPECT_EQ(m.at("x"), b);
        EXPECT_EQ(m.at("missing"), nullptr);
        m.insert("y", a);
        Map<std::string, Node*> copy = m;
        // The copy retains its values itself: create, m and copy make 3, and erasing from m leaves
        // 2.
        EXPECT_EQ(a->getReferenceCount(), 3u);
        EXPECT_TRUE(m.erase("y"));
        EXPECT_FALSE(m.erase("y"));
        EXPECT_EQ(a->getReferenceCount(), 2u);
        EXPECT_NE(copy.find("y"), copy.end());
    }
    // Both maps are gone at the end of the block, leaving only the reference from create.
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(b->getReferenceCount(), 1u);
}

TEST_F(MapTest, KeysComeInOrder) {
    Map<int, Node*> m;
    for (int k : {3, 1, 2}) m.insert(k, Node::create());
    EXPECT_EQ(m.keys(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m.size(), 3u);
    m.clear();
    EXPECT_TRUE(m.empty());
}

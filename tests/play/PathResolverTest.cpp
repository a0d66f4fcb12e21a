/*
 * Builds small node trees under a running scene and checks how a path such as "Menu/Hint" leads to
 * one node. The layers are searched in the order given; within a layer the first name may lie at
 * any depth and the node drawn on top is tried first, while later names must be direct children.
 * Other tests cover the sorting of layers, the point a tap lands on and the reason a node is
 * hidden. Trees are changed between calls, so each search has to read them as they stand.
 */
#include "PathResolver.h"

#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/Node.h"

using engine::Node;
using play::PathResolver;
using Visibility = PathResolver::Visibility;

namespace {

// z is the local z order. Left at 0, siblings are told apart by the order in which they were
// added.
Node* child(Node* parent, const std::string& name, int z = 0) {
    Node* node = Node::create();
    node->setName(name);
    parent->addChild(node, z);
    return node;
}

Node* find(const std::vector<Node*>& layers, const std::string& path, Visibility visibility = Visibility::VISIBLE) {
    return PathResolver::find(layers, PathResolver::split(path), visibility);
}

}  // namespace

TEST(PathResolverSplitTest, NamesJoinedBySlashes) {
    EXPECT_EQ(PathResolver::split("Menu"), std::vector<std::string>({"Menu"}));
    EXPECT_EQ(PathResolver::split("Menu/Hint/Label"), std::vector<std::string>({"Menu", "Hint", "Label"}));
    // One empty name spoils the whole path, at either end or in the middle: "a//b" is not read as
    // "a/b". An empty list is the sign of a bad path.
    for (const char* bad : {"", "/", "a//b", "/a", "a/"}) EXPECT_TRUE(PathResolver::split(bad).empty()) << bad;
}

class PathResolverTest : public RunningSceneTest {};

TEST_F(PathResolverTest, FirstNameFindsTheNodeDrawnOnTop) {
    Node* layer = child(scene, "layer");
    Node* below = child(layer, "Twin");
    Node* above = child(layer, "Twin");
    EXPECT_EQ(find({layer}, "Twin"), above) << "arrived later, drawn later";

    below->setLocalZOrder(5);
    EXPECT_EQ(find({layer}, "Twin"), below) << "higher local z is drawn on top";

    // The other twin still has local z 5, so this shows that a global z of 1 outranks it.
    above->setGlobalZOrder(1);
    EXPECT_EQ(find({layer}, "Twin"), above) << "global z comes first";
}

TEST_F(PathResolverTest, ChildBelowZeroIsDrawnBeneathItsParent) {
    Node* layer = child(scene, "layer");
    Node* parent = child(layer, "Same");
    // Parent and child carry the same name, so both match and only the drawing order decides
    // between them.
    Node* under = child(parent, "Same", -1);
    EXPECT_EQ(find({layer}, "Same"), parent);
    under->setLocalZOrder(1);
    EXPECT_EQ(find({layer}, "Same"), under);
}

TEST_F(PathResolverTest, HiddenNodesAreFoundOnlyWhenAskedFor) {
    Node* layer = child(scene, "layer");
    Node* box = child(layer, "Box");
    Node* inner = child(box, "Key");
    Node* hiddenSelf = child(layer, "Lid");
    hiddenSelf->setVisible(false);
    box->setVisible(false);

    EXPECT_EQ(find({layer}, "Key"), nullptr) << "under a hidden ancestor";
    EXPECT_EQ(find({layer}, "Box/Key"), nullptr);
    EXPECT_EQ(find({layer}, "Lid"), nullptr);
    EXPECT_EQ(find({layer}, "Key", Visibility::ANY), inner);
    EXPECT_EQ(find({layer}, "Box/Key", Visibility::ANY), inner);
    EXPECT_EQ(find({layer}, "Lid", Visibility::ANY), hiddenSelf);

    layer->setVisible(false);
    box->setVisible(true);
    EXPECT_EQ(find({layer}, "Box/Key"), nullptr) << "the layer itself is hidden";
    // Only the layer is handed to the search, yet the nodes above it count too: layer and box are
    // both visible by the next call.
    scene->setVisible(false);
    layer->setVisible(true);
    EXPECT_EQ(find({layer}, "Box/Key"), nullptr) << "an ancestor of the layer is hidden";
}

TEST_F(PathResolverTest, NextNamesAreDirectChildrenAndTheSearchTriesEveryCandidate) {
    Node* layer = child(scene, "layer");
    Node* first = child(layer, "Drawer");
    child(child(first, "Inner"), "Key");  // a grandchild: not a direct child
    Node* second = child(layer, "Drawer");
    second->setLocalZOrder(-1);  // drawn beneath the first
    Node* key = child(second, "Key");

    // The first drawer is tried first, but its only "Key" lies one level too deep, so the search
    // goes back and takes the second drawer.
    EXPECT_EQ(find({layer}, "Drawer/Key"), key) << "the top candidate lacks the child; the next one has it";
    EXPECT_EQ(find({layer}, "Drawer/Inner/Key"), first->getChildByName("Inner")->getChildByName("Key"));
    EXPECT_EQ(find({layer}, "Drawer/Missing"), nullptr);

    // Now the top drawer has a direct child of that name. A visible search still passes on to the
    // second drawer, while ANY stops at the first.
    Node* hiddenKey = child(first, "Key");
    hiddenKey->setVisible(false);
    EXPECT_EQ(find({layer}, "Drawer/Key"), key) << "a hidden child is passed over";
    EXPECT_EQ(find({layer}, "Drawer/Key", Visibility::ANY), hiddenKey);
}

TEST_F(PathResolverTest, LayersAreSearchedInTurnTopMostFirst) {
    Node* room = child(scene, "room");
    Node* overlay = child(scene, "overlay", 100);
    Node* roomButton = child(room, "Button");
    roomButton->setGlobalZOrder(5);  // on top of everything, but in a lower layer
    Node* overlayButton = child(overlay, "Button");
    Node* roomOnly = child(room, "Door");

    // The room's button has the higher global z, but that counts only inside one layer; between
    // layers the order of the list decides.
    EXPECT_EQ(find({overlay, room, scene}, "Button"), overlayButton);
    EXPECT_EQ(find({overlay, room, scene}, "Door"), roomOnly) << "no match in the overlay: the layer beneath";
    // The room is not in this list; its door is reached as a descendant of the scene.
    EXPECT_EQ(find({overlay, scene}, "Door"), roomOnly) << "then the whole scene";
    EXPECT_EQ(find({scene}, "Button"), roomButton) << "the scene alone: global z decides";
    EXPECT_EQ(find({overlay}, "overlay"), nullptr) << "a layer's own name is not among its descendants";
    EXPECT_EQ(find({}, "Button"), nullptr);
}

TEST_F(PathResolverTest, SortsLayersAsTheyAreDrawn) {
    Node* low = child(scene, "low");
    Node* high = child(scene, "high", 10);
    Node* top = child(scene, "top");
    top->setGlobalZOrder(1000);
    Node* outsider = Node::create();
    // Global z 1000 leads, then local z 10, then 0. The outsider is not in the scene and has no
    // drawing order, so it goes last.
    EXPECT_EQ(PathResolver::sortDrawnOnTopFirst(scene, {low, outsider, top, high}),
              std::vector<Node*>({top, high, low, outsider}));
    // Without a scene there is nothing to sort by, and the given order is kept.
    EXPECT_EQ(PathResolver::sortDrawnOnTopFirst(nullptr, {low, top}), std::vector<Node*>({low, top}));
}

TEST_F(PathResolverTest, TapLandsOnTheWorldCentre) {
    Node* parent = child(scene, "parent");
    parent->setPosition(100, 200);
    parent->setScale(2);
    Node* button = child(parent, "Button");
    button->setContentSize(engine::Size(40, 20));
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button->setPosition(10, 10);
    float x = 0, y = 0;
    // The anchor is the button's middle, so its position is its centre: 100 + 2 * 10 = 120 across
    // and 200 + 2 * 10 = 220 up. Taking a corner instead would shift this by half the scaled size.
    PathResolver::worldCentre(button, x, y);
    EXPECT_FLOAT_EQ(x, 120);
    EXPECT_FLOAT_EQ(y, 220);

    button->setScaleX(-1);  // mirrored: the centre stays
    PathResolver::worldCentre(button, x, y);
    EXPECT_FLOAT_EQ(x, 120);
}

TEST_F(PathResolverTest, SaysWhatHidesANode) {
    Node* box = child(scene, "Box");
    Node* key = child(box, "Key");
    EXPECT_EQ(PathResolver::whyHidden(key), "");
    key->setVisible(false);
    EXPECT_EQ(PathResolver::whyHidden(key), "Node \"Key\" itself is hidden");
    // Shown again first, so that the box is the only thing left hiding it.
    key->setVisible(true);
    box->setVisible(false);
    EXPECT_EQ(PathResolver::whyHidden(key), "hidden under Node \"Box\"");
}

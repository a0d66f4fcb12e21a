/*
 * Loads node trees from JSON scene descriptions and checks the nodes, the log lines and the parse
 * cache. A load finds the file by name, parses it or reuses the parsed form, then builds each node
 * by its type and applies its keys, children included. A fault in the root gives null, a fault
 * further down costs just that node and what lies below it, and an unused key costs nothing but a
 * log line. Most tests therefore check the tree and the captured log together.
 */
#include "engine/SceneFile.h"

#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "WidgetFixture.h"
#include "engine/Button.h"
#include "engine/FileUtils.h"
#include "engine/ImageView.h"
#include "engine/Layer.h"
#include "engine/ListView.h"
#include "engine/LoadingBar.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/TextField.h"

using engine::Color3B;
using engine::Color4B;
using engine::Node;
using engine::SceneFile;
using engine::SceneFileEntry;
using engine::Size;
using engine::Vec2;

namespace {
class SceneFileTest : public WidgetFixture {};
}  // namespace

TEST_F(SceneFileTest, LoadsEveryNodeTypeWithItsKeys) {
    engine::LogCapture log;
    Node* root = SceneFile::load("AllTypes.csb");
    ASSERT_NE(root, nullptr);
    // The message after << is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getContentSize(), Size(640, 1136));

    EXPECT_NE(root->getChildByName<engine::Layer*>("layer"), nullptr);
    auto* veil = root->getChildByName<engine::LayerColor*>("veil");
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(veil->getColor4B(), Color4B(0, 0, 0, 204));

    auto* frame = root->getChildByName<engine::Sprite*>("frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTextureFile(), "frame.png");
    EXPECT_EQ(frame->getContentSize(), Size(400, 300));
    EXPECT_EQ(frame->getPosition(), Vec2(320, 568));
    EXPECT_EQ(root->getChildByName("text"), nullptr) << "lookups find direct children only";

    auto* text = frame->getChildByName<engine::Text*>("text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Hello");
    EXPECT_EQ(text->getFontName(), "fonts/round.ttf");
    EXPECT_EQ(text->getFontSize(), 28);
    EXPECT_EQ(text->getTextColor(), Color4B(0, 0, 0, 255));
    EXPECT_EQ(text->getTextHorizontalAlignment(), engine::TextHAlignment::CENTER);
    // A label's size follows from its text and font size, so it is compared with a fresh
    // measurement.
    EXPECT_EQ(text->getContentSize(), engine::Text::measure("Hello", 28));
    EXPECT_FALSE(text->isTouchEnabled());

    auto* image = frame->getChildByName<engine::ImageView*>("image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getContentSize(), Size(64, 48));

    auto* yes = frame->getChildByName<engine::Button*>("Yes");
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->getTag(), 1);
    EXPECT_EQ(yes->getPressedFile(), "button_pressed.png");
    EXPECT_EQ(yes->getTitleText(), "はい");
    EXPECT_EQ(yes->getTitleFontSize(), 30);
    EXPECT_EQ(yes->getTitleColor(), Color3B(0, 122, 255));
    EXPECT_TRUE(yes->isTouchEnabled());
    EXPECT_FALSE(frame->getChildByName<engine::Button*>("No")->isTouchEnabled());
    EXPECT_EQ(frame->getChildByTag(2)->getName(), "No");

    auto* front = root->getChildByName<engine::Widget*>("front");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->getAnchorPoint(), Vec2(0, 0));
    EXPECT_TRUE(front->isTouchEnabled());
    // The lookup by tag gives a plain Node, so the cast also checks the type: a child of another
    // kind would become null and stop the test at the next line.
    auto* list = dynamic_cast<engine::ListView*>(front->getChildByTag(1));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getScrollBarWidth(), 3);
    ASSERT_EQ(list->getItems().size(), 2u);
    // Items count from 0, so the child named "2" is item 1.
    EXPECT_EQ(list->getItem(1), list->getChildByName("2"));

    auto* slider = root->getChildByName<engine::Slider*>("se");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getPercent(), 70);
    EXPECT_EQ(slider->getThumbFile(), "thumb.png");
    EXPECT_NE(slider->getChildByName<engine::Text*>("label"), nullptr);

    auto* gauge = root->getChildByName<engine::LoadingBar*>("gauge");
    ASSERT_NE(gauge, nullptr);
    EXPECT_FLOAT_EQ(gauge->getPercent(), 40);
    EXPECT_EQ(gauge->getDirection(), engine::LoadingBar::Direction::RIGHT);

    auto* field = root->getChildByName<engine::TextField*>("field");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getContentSize(), Size(640, 250));
    EXPECT_EQ(field->getPlaceHolder(), "Memo");
    EXPECT_EQ(field->getMaxLength(), 1000);
    EXPECT_TRUE(field->isMaxLengthEnabled());
    EXPECT_EQ(field->getBackgroundFile(), "frame.png");

    // Here -1 is an ordinary tag. The lookup must find this node and not a child that was given no
    // tag, such as the layer, for which hasTag is false.
    Node* moved = root->getChildByTag(-1);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->getName(), "moved");
    EXPECT_EQ(moved->getPosition(), Vec2(10, 20));
    EXPECT_EQ(moved->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The axes are scaled separately, and a negative factor, which mirrors the node, is accepted.
    EXPECT_EQ(moved->getScaleX(), -1);
    EXPECT_EQ(moved->getScaleY(), 2);
    EXPECT_EQ(moved->getRotation(), 90);
    EXPECT_FALSE(moved->isVisible());
    EXPECT_EQ(moved->getOpacity(), 128);
    EXPECT_EQ(moved->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(moved->getLocalZOrder(), 5);
    EXPECT_EQ(moved->getGlobalZOrder(), 255);
    // The children are already sorted by local z when load returns, with no frame run in between.
    EXPECT_EQ(root->getChildren().back(), moved) << "the highest z comes last";
    EXPECT_FALSE(root->getChildByName("layer")->hasTag());
}

TEST_F(SceneFileTest, EveryLoadedNodeButAColourLayerFadesItsChildren) {
    Node* root = SceneFile::load("AllTypes.csb");
    ASSERT_NE(root, nullptr);
    Node* frame = root->getChildByName("frame");
    Node* list = root->getChildByName("front")->getChildByTag(1);
    root->setOpacity(100);
    // The button is two levels below the root, so the root's 100 must pass through the frame to
    // reach it.
    EXPECT_EQ(frame->getChildByName("Yes")->getDisplayedOpacity(), 100);
    EXPECT_EQ(list->getChildByName("2")->getDisplayedOpacity(), 100);
    frame->setOpacity(0);
    // The text is expected at 0 and no longer at 100: the frame's own opacity counts on top of the
    // root's.
    EXPECT_EQ(frame->getChildByName("text")->getDisplayedOpacity(), 0);

    auto* veil = root->getChildByName("veil");
    Node* onVeil = Node::create();
    veil->addChild(onVeil);
    // The root is still at 100, yet this node shows in full, because a colour layer passes neither
    // its own opacity nor an inherited one to its children.
    EXPECT_EQ(onVeil->getDisplayedOpacity(), 255);
}

TEST_F(SceneFileTest, AMissingOrBrokenFileIsLoggedWithItsNameAndGivesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(SceneFile::load("Sofa.csb"), nullptr);
    EXPECT_TRUE(log.contains("SceneFile \"Sofa.csb\": not found"));
    EXPECT_EQ(SceneFile::load("Broken.csb"), nullptr);
    EXPECT_TRUE(log.contains("SceneFile \"Broken.csb\": not valid JSON"));
}

// Screens are built from the same files again and again: a file is read and parsed
// once, and every load still builds new nodes and logs what their keys give to log.
TEST_F(SceneFileTest, AFileIsParsedOnceAndEveryLoadBuildsItsNodesAnew) {
    // The counters run on across loads, so the test compares differences, not totals. It needs
    // BadChildren.csb not to be cached yet at this point, although another test loads the same
    // file.
    const SceneFile::CacheCounters before = SceneFile::getCacheCounters();
    engine::LogCapture log;
    Node* first = SceneFile::load("BadChildren.csb");
    Node* second = SceneFile::load("BadChildren.csb");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The cache holds the parsed file and not the nodes, so two loads never share a child that one
    // of the screens might change or remove.
    EXPECT_NE(first->getChildByName("before"), second->getChildByName("before"));
    EXPECT_EQ(second->getChildByName("after")->getChildrenCount(), 1u);
    // Each load logs 5 skipped nodes, so the one served from the cache has to repeat them to reach
    // 10.
    EXPECT_EQ(log.count("SceneFile \"BadChildren.csb\": "), 10u) << "each load logs its skipped nodes";

    // Read before the broken file is loaded, so that those loads do not disturb the differences.
    const SceneFile::CacheCounters after = SceneFile::getCacheCounters();
    EXPECT_EQ(after.misses - before.misses, 1u);
    EXPECT_EQ(after.hits - before.hits, 1u);

    // A broken file is not kept: each load reads it and says so again.
    log.clear();
    EXPECT_EQ(SceneFile::load("Broken.csb"), nullptr);
    EXPECT_EQ(SceneFile::load("Broken.csb"), nullptr);
    // The log was cleared above, so 2 means one line for each load. Were the failure remembered
    // silently, the second load would give null without saying why.
    EXPECT_EQ(log.count("SceneFile \"Broken.csb\": not valid JSON"), 2u);
}

// The same name must give the current content of whichever file it leads to. Rewriting the file,
// reordering the search paths and removing a file each change that answer, and the cached parse
// must give way every time. The changes all go through FileUtils, so the test says nothing about
// files altered by other means.
TEST_F(SceneFileTest, AFileWrittenOrOnOtherSearchPathsIsReadAnew) {
    TempDir dir;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files->createDirectory(dir.file("a")));
    ASSERT_TRUE(files->createDirectory(dir.file("b")));
    // Builds a one-node scene whose name tells which version was read, for example {"type":
    // "Node", "name": "one"}.
    auto scene = [](const char* name) { return std::string(R"({"type": "Node", "name": ")") + name + "\"}"; };
    ASSERT_TRUE(files->writeStringToFile(scene("one"), dir.file("a/Room.csb")));
    ASSERT_TRUE(files->writeStringToFile(scene("other"), dir.file("b/Room.csb")));
    files->setSearchPaths({dir.file("a"), dir.file("b")});
    // Turns a failed load into a text that can be compared, so a null root shows up as a mismatch
    // and not as a crash.
    auto loaded = [] {
        Node* root = SceneFile::load("Room.csb");
        return root ? root->getName() : std::string("(nothing)");
    };
    ASSERT_EQ(loaded(), "one");

    ASSERT_TRUE(files->writeStringToFile(scene("two"), dir.file("a/Room.csb")));
    EXPECT_EQ(loaded(), "two");
    ASSERT_TRUE(files->writeStringToFile("{broken", dir.file("a/Room.csb")));
    // A broken file in the first folder gives nothing: the loader falls back neither to the
    // earlier parse of "two" nor to the intact copy in folder b.
    EXPECT_EQ(loaded(), "(nothing)");
    ASSERT_TRUE(files->writeStringToFile(scene("three"), dir.file("a/Room.csb")));
    EXPECT_EQ(loaded(), "three");

    files->setSearchPaths({dir.file("b"), dir.file("a")});
    // Neither file was touched here; the new order alone makes the name lead to folder b.
    EXPECT_EQ(loaded(), "other");
    ASSERT_TRUE(files->removeFile(dir.file("b/Room.csb")));
    // With the copy in b gone, the search moves on to folder a and finds the version written last
    // there.
    EXPECT_EQ(loaded(), "three");
}

TEST_F(SceneFileTest, ABadRootGivesNothing) {
    struct Case {
        const char* json;
        const char* logged;
    };
    // Several rows sit just past a limit. 4294967296 is 2^32, a whole number that does not fit an
    // int and would turn into 0 if cut to 32 bits; 1e39 is a fine double but exceeds the largest
    // float, about 3.4e38; 101 is one over the range. Others have the wrong type or shape: 1 is
    // not taken for true, 2.5 is not rounded, and an object does not pass for a list of children.
    const Case cases[] = {
        {"[1, 2]", "the root node: not a JSON object"},
        {"{\"name\": \"root\"}", "the root node: no \"type\" string"},
        {"{\"type\": 3}", "the root node: no \"type\" string"},
        {"{\"type\": \"Scene3D\"}", "the root node (Scene3D): unknown type"},
        {"{\"type\": \"Node\", \"position\": \"centre\"}", "key \"position\" should be [x, y]"},
        {"{\"type\": \"Node\", \"size\": [-1, 5]}", "key \"size\" should be [width, height], neither negative"},
        {"{\"type\": \"Node\", \"tag\": 2.5}", "key \"tag\" should be a whole number"},
        {"{\"type\": \"Node\", \"tag\": 4294967296}", "key \"tag\" should be a whole number"},
        {"{\"type\": \"Node\", \"color\": [255, 0]}", "key \"color\" should be [r, g, b]"},
        {"{\"type\": \"Node\", \"visible\": 1}", "key \"visible\" should be true or false"},
        {"{\"type\": \"Node\", \"children\": {}}", "key \"children\" should be an array"},
        {"{\"type\": \"Text\", \"hAlign\": \"middle\"}", "key \"hAlign\" should be one of \"left\", \"center\", \"right\""},
        {"{\"type\": \"Slider\", \"percent\": 101}", "key \"percent\" should be 0..100"},
        {"{\"type\": \"Node\", \"position\": [1e39, 0]}", "key \"position\" should be [x, y]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        // The second argument stands in for the file name and appears in the log lines.
        EXPECT_EQ(SceneFile::loadFromString(c.json, "Bad.csb"), nullptr);
        // One fault must give exactly one line. Stopping here on failure also guards the front()
        // calls below, which need a line to exist.
        ASSERT_EQ(log.count("SceneFile \"Bad.csb\": "), 1u) << (log.lines().empty() ? "" : log.lines().front());
        EXPECT_TRUE(log.contains(c.logged)) << log.lines().front();
        EXPECT_TRUE(log.contains("nothing loaded"));
    }
}

TEST_F(SceneFileTest, ABadChildIsSkippedWithALogLineAndTheRestLoads) {
    engine::LogCapture log;
    Node* root = SceneFile::load("BadChildren.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->getChildByName("before"), nullptr);
    EXPECT_NE(root->getChildByName("after"), nullptr);
    EXPECT_NE(root->getChildByName("after")->getChildByName("kept"), nullptr);
    EXPECT_EQ(root->getChildrenCount(), 2u);
    EXPECT_EQ(root->getChildByName("after")->getChildrenCount(), 1u);

    EXPECT_TRUE(log.contains("node \"unknown\" (Gizmo): unknown type; skipped"));
    EXPECT_TRUE(log.contains("node \"misplaced\" (Sprite): key \"position\" should be [x, y]; skipped"));
    EXPECT_TRUE(log.contains("node \"tooOpaque\" (Widget): key \"opacity\" should be 0..255; skipped"));
    // An entry that is not an object has no name to show, so its index among its siblings is used,
    // counted from 0: #4 is the fifth.
    EXPECT_TRUE(log.contains("node \"#4\": not a JSON object; skipped"));
    // A nested node is logged by its path below the root, with the root's own name left out.
    EXPECT_TRUE(log.contains("node \"after/badTag\" (Button): key \"tag\" should be a whole number; skipped"));
    EXPECT_FALSE(log.contains("lost")) << "nothing below a skipped node is read";
    // Four skipped nodes directly under the root and one under "after" make 5, so no node is
    // reported twice.
    EXPECT_EQ(log.count("SceneFile \"BadChildren.csb\": "), 5u);
}

TEST_F(SceneFileTest, KeysATypeDoesNotUseAreLoggedAndTheNodeStays) {
    engine::LogCapture log;
    // The sprite has one misspelled key and one that belongs to other types; both are reported the
    // same way. The label's size key gets a message of its own.
    Node* root = SceneFile::loadFromString(
        R"({"type": "Node", "children": [
              {"type": "Sprite", "name": "s", "touchEnabled": true, "posittion": [1, 2]},
              {"type": "Text", "name": "t", "text": "Hi", "fontSize": 10, "size": [300, 300]}]})",
        "Keys.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.contains("node \"s\" (Sprite): key \"posittion\" is not used by this type"));
    EXPECT_TRUE(log.contains("node \"s\" (Sprite): key \"touchEnabled\" is not used by this type"));
    EXPECT_TRUE(log.contains("node \"t\" (Text): a label takes its size from its text"));
    // The size of 300 by 300 from the file is ignored in favour of the measured text.
    EXPECT_EQ(root->getChildByName("t")->getContentSize(), engine::Text::measure("Hi", 10));
}

TEST_F(SceneFileTest, NestingTooDeepIsCutOffNotFollowed) {
    // Built from the inside out: node 0 is the innermost, each round wraps the result so far in a
    // parent, and node 200 ends up as the root.
    std::string json = "{\"type\": \"Node\", \"name\": \"0\"}";
    for (int depth = 1; depth <= 200; ++depth)
        json = "{\"type\": \"Node\", \"name\": \"" + std::to_string(depth) + "\", \"children\": [" + json + "]}";
    engine::LogCapture log;
    Node* root = SceneFile::loadFromString(json, "Deep.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.contains("nested too deep; skipped"));
    int depth = 0;
    // Each node has at most one child here, so following the first child walks the whole tree and
    // counts the levels below the root.
    for (Node* n = root; !n->getChildren().empty(); n = n->getChildren().front()) ++depth;
    // The cut leaves 64 levels under the root, so the deepest node kept is the one named 136.
    EXPECT_EQ(depth, 64);
}

TEST_F(SceneFileTest, MoreNodeTypesCanBeRegistered) {
    // A factory gets the entry and returns a new node, or null when it cannot make one. It handles
    // the keys of its own type, while shared keys such as position are applied by the loader
    // afterwards.
    SceneFile::registerNodeType("TestGadget", [](const SceneFileEntry& entry) -> Node* {
        const std::string file = entry.getString("file");
        if (file == "missing.plist") return nullptr;
        Node* node = Node::create();
        node->setName("made from " + file);
        // Takes the shared key "size" over: the loader leaves it alone.
        entry.getSize("size");
        return node;
    });
    EXPECT_TRUE(SceneFile::isNodeTypeRegistered("TestGadget"));
    EXPECT_TRUE(SceneFile::isNodeTypeRegistered("Slider"));

    engine::LogCapture log;
    Node* root = SceneFile::loadFromString(
        R"({"type": "Node", "children": [
              {"type": "TestGadget", "file": "smoke.plist", "position": [5, 6], "size": [9, 9]},
              {"type": "TestGadget", "file": "missing.plist"},
              {"type": "TestGadget", "file": 7}]})",
        "Gadgets.csb");
    ASSERT_NE(root, nullptr);
    // Just the first of the three entries survives: the second has a factory that returns null,
    // the third a key of the wrong type.
    ASSERT_EQ(root->getChildrenCount(), 1u);
    Node* gadget = root->getChildren().front();
    EXPECT_EQ(gadget->getName(), "made from smoke.plist") << "the factory's name stays: the file gives none";
    EXPECT_EQ(gadget->getPosition(), Vec2(5, 6));
    EXPECT_EQ(gadget->getContentSize(), Size());
    EXPECT_TRUE(log.contains("node \"#1\" (TestGadget): could not be made; skipped"));
    // The factory has no check of its own for this: asking the entry for a string when the file
    // holds a number is enough to log the key and refuse the node.
    EXPECT_TRUE(log.contains("node \"#2\" (TestGadget): key \"file\" should be a string; skipped"));

    // Registering a name twice is allowed but leaves a log line, so two parts of a program that
    // claim the same type are noticed.
    SceneFile::registerNodeType("TestGadget", [](const SceneFileEntry&) -> Node* { return Node::create(); });
    EXPECT_TRUE(log.contains("node type \"TestGadget\" registered again"));
}

TEST_F(SceneFileTest, HoldsParticleSystemsByTheirDefinitionFile) {
    engine::LogCapture log;
    Node* root = SceneFile::load("Particles.csb");
    ASSERT_NE(root, nullptr);
    auto* particle = root->getChildByName<engine::ParticleSystem*>("particle");
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->getPosition(), Vec2(320, 668));
    EXPECT_EQ(particle->getScaleX(), 1.9f);
    // A definition file that cannot be found costs just this node; its sibling above is loaded as
    // usual.
    EXPECT_EQ(root->getChildByName("particle1"), nullptr);
    EXPECT_TRUE(log.contains("nowhere.plist"));
    // Two messages are expected for one failure: one that names the definition file, and the
    // loader's own, which says which node was dropped.
    EXPECT_TRUE(log.contains("node \"particle1\" (ParticleSystem): could not be made; skipped"));
}

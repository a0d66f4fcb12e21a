/*
 * Checks the session that stands between scripts and the game: the order in which it searches for
 * nodes, the touches and drags it sends, the tree it prints and the save folder it manages. Most
 * tests put nodes of the same name on different layers, so that the node found or touched tells
 * which layer came first. Time moves through the session's own frames or the fixture's steps, and
 * frame counts are compared exactly. The save tests at the end need no running scene.
 */
#include "Session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../game/Scene/PlayScreenFixture.h"
#include "Common/BaseLayer.h"
#include "Manager/MemoManager.h"
#include "Room/SampleLayer.h"
#include "Scene/MemoLayer.h"
#include "Scene/SettingLayer.h"
#include "engine/DrawNode.h"
#include "engine/Slider.h"

// A tappable stand-in: claims touches that begin on it and counts those that end.
class PlayTarget : public engine::Node {
public:
    // The size matters to the tests: with the node placed by its lower left corner, its centre
    // lies 50 to the right of its position and 25 above it.
    static PlayTarget* create(const std::string& name) {
        PlayTarget* target = engine::createAutoreleased<PlayTarget>();
        target->setName(name);
        target->setContentSize(engine::Size(100, 50));
        return target;
    }
    bool init() override {
        if (!engine::Node::init()) return false;
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // A touch this node claims goes no further, so nodes beneath it do not see it.
        listener->setSwallowTouches(true);
        // The answer decides the claim: true brings the later moves and the end here, false leaves
        // the touch to other listeners.
        listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return hitTest(touch->getLocation()); };
        listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { moves.push_back(touch->getLocation()); };
        // The end is counted wherever it happens, so a whole drag adds one to taps and leaves its
        // last point in endedAt.
        listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
            ++taps;
            endedAt = touch->getLocation();
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        return true;
    }
    int taps = 0;
    std::vector<engine::Vec2> moves;
    engine::Vec2 endedAt;
};

namespace {

using engine::Vec2;
using Visibility = play::PathResolver::Visibility;

class SessionTest : public FrameTest {
protected:
    // Builds a scene with one Door in the room at (100, 100) and another in an overlay above it at
    // (300, 600). The two do not overlap, so a touch at either place shows which layer took it.
    void SetUp() override {
        FrameTest::SetUp();
        content = runContent(SceneManager::GAME);
        roomDoor = PlayTarget::create("Door");
        roomDoor->setPosition(100, 100);
        content->addChild(roomDoor);
        overlay = BaseLayer::create();
        content->addChild(overlay, 100);
        overlayDoor = PlayTarget::create("Door");
        overlayDoor->setPosition(300, 600);
        overlay->addChild(overlayDoor);
    }

    play::Options options;
    // Members are built in the order of their declaration, so options has to stay above the
    // session that takes it.
    play::Session session{options, ""};
    RecordingContent* content = nullptr;
    BaseLayer* overlay = nullptr;
    PlayTarget* roomDoor = nullptr;
    PlayTarget* overlayDoor = nullptr;
};

TEST_F(SessionTest, SearchesTheOpenOverlaysBeforeTheRunningScene) {
    engine::Scene* running = director()->getRunningScene();
    EXPECT_EQ(session.searchLayers(), std::vector<engine::Node*>({overlay, running}));
    EXPECT_EQ(session.find("Door", Visibility::VISIBLE), overlayDoor);

    // Added later and with order 120 over 100, this overlay must come before the first one.
    BaseLayer* upper = BaseLayer::create();
    content->addChild(upper, 120);
    EXPECT_EQ(session.searchLayers(), std::vector<engine::Node*>({upper, overlay, running})) << "drawn on top first";

    overlay->setVisible(false);
    upper->removeFromParent();
    EXPECT_EQ(session.searchLayers(), std::vector<engine::Node*>({running})) << "a hidden overlay is not open";
    EXPECT_EQ(session.find("Door", Visibility::VISIBLE), roomDoor);
    // Visibility ANY still looks into the hidden overlay, and does so before the scene, so its
    // door wins over the visible one.
    EXPECT_EQ(session.find("Door", Visibility::ANY), overlayDoor) << "hidden nodes when asked for";
    EXPECT_EQ(session.describeSearch(), "Scene \"\"");
}

TEST_F(SessionTest, TapsGoThroughTheTouchDispatchSoACoverTakesThem) {
    float x = 0, y = 0;
    // The overlay's door starts at (300, 600) and is 100 by 50, which puts its centre at (350,
    // 625).
    play::PathResolver::worldCentre(session.find("Door", Visibility::VISIBLE), x, y);
    EXPECT_FLOAT_EQ(x, 350);
    EXPECT_FLOAT_EQ(y, 625);

    session.touch(Vec2(x, y));
    EXPECT_EQ(overlayDoor->taps, 1);
    const unsigned long frames = director()->getFrameCount();
    // This is the centre of the room's door, which lies under the overlay although the overlay
    // shows nothing there.
    session.touch(Vec2(150, 125));
    EXPECT_EQ(roomDoor->taps, 0) << "the overlay swallows what lies beneath it";
    // A touch takes one frame of its own, then the fixed number of frames that let the game react.
    EXPECT_EQ(director()->getFrameCount() - frames, 1u + play::Session::FRAMES_AFTER_TOUCH);

    GameManager::getInstance()->createTouchBlockLayer(0.5f);
    EXPECT_EQ(session.find("Door", Visibility::VISIBLE), overlayDoor) << "the blocker holds nothing to find";
    session.touch(Vec2(x, y));
    EXPECT_EQ(overlayDoor->taps, 1) << "the blocker takes the tap";
    // The blocker was made for half a second, so after this wait the same tap reaches the door
    // again.
    session.wait(0.5f);
    session.touch(Vec2(x, y));
    EXPECT_EQ(overlayDoor->taps, 2);
}

TEST_F(SessionTest, DragsMoveAFrameAtATimeAndEndWhereTheyWereSent) {
    const unsigned long frames = director()->getFrameCount();
    // Half a second gives 30 moves, one a frame. Both ends lie inside the door, whose box runs
    // from (300, 600) to (400, 650).
    session.drag(Vec2(310, 610), Vec2(390, 640), 0.5f);
    ASSERT_EQ(overlayDoor->moves.size(), 30u);
    EXPECT_FLOAT_EQ(overlayDoor->moves.front().x, 310 + 80.0f / 30);
    // The first move is already one step along, 80 / 30 from the start, so that the thirtieth
    // lands exactly on the end.
    EXPECT_FLOAT_EQ(overlayDoor->moves.back().x, 390);
    EXPECT_FLOAT_EQ(overlayDoor->moves.back().y, 640);
    EXPECT_EQ(overlayDoor->taps, 1);
    EXPECT_FLOAT_EQ(overlayDoor->endedAt.x, 390);
    EXPECT_EQ(director()->getFrameCount() - frames, 30u + play::Session::FRAMES_AFTER_TOUCH);
}

TEST_F(SessionTest, ADragThroughPointsSharesItsFramesByLengthAndEndsOnEachPoint) {
    const unsigned long frames = director()->getFrameCount();
    // 60 points right, then 30 up: two thirds of the 30 frames, then one third.
    session.dragThrough({Vec2(310, 610), Vec2(370, 610), Vec2(370, 640)}, 0.5f);
    ASSERT_EQ(overlayDoor->moves.size(), 30u);
    // The way is 90 long and its first part 60, so 20 of the 30 moves belong to it. Index 19 is
    // the twentieth, which must hit the corner itself and not cut across it.
    EXPECT_FLOAT_EQ(overlayDoor->moves[19].x, 370);
    EXPECT_FLOAT_EQ(overlayDoor->moves[19].y, 610);
    EXPECT_FLOAT_EQ(overlayDoor->moves.back().y, 640);
    EXPECT_EQ(overlayDoor->taps, 1);
    EXPECT_EQ(director()->getFrameCount() - frames, 30u + play::Session::FRAMES_AFTER_TOUCH);
}

TEST_F(SessionTest, DumpPrintsTheTreeIndented) {
    std::ostringstream out;
    session.dump(out);
    const std::string text = out.str();
    // A search backwards that may start at position 0 alone finds the word just when the text
    // begins with it.
    EXPECT_EQ(text.rfind("Scene ", 0), 0u) << text;
    // Each level adds two spaces. The line break in front ties the count of spaces to the start of
    // a line, so deeper indentation would not match.
    EXPECT_NE(text.find("\n  RecordingContent "), std::string::npos) << text;
    EXPECT_NE(text.find("\n    BaseLayer "), std::string::npos) << text;
    EXPECT_NE(text.find("\n      PlayTarget name=\"Door\""), std::string::npos) << text;
}

// On the play screen the top room view is searched beneath the overlays and above
// the rest of the scene, even where the scene draws a node of the same name on top.
class SessionPlayScreenTest : public PlayScreenTest {
protected:
    play::Options options;
    play::Session session{options, ""};
};

TEST_F(SessionPlayScreenTest, TheTopRoomViewComesBetweenTheOverlaysAndTheScene) {
    seedConditions({TUTORIAL_SEEN});
    GameScene* game = runGame();
    // Steps a little past the start delay, so that the play screen is under way before its layers
    // are read.
    stepFor(GameScene::START_DELAY + 0.1f);
    engine::Scene* running = director()->getRunningScene();
    ObjectLayer* room = game->getObjectLayers().back();
    EXPECT_EQ(session.searchLayers(), std::vector<engine::Node*>({room, running}));

    SampleLayer* view = SampleLayer::create();
    PlayTarget* viewDoor = PlayTarget::create("Door");
    view->addChild(viewDoor);
    // The new view becomes the top one and takes the room's place in the search; the room beneath
    // is no longer listed.
    game->addObjectLayer(view);
    PlayTarget* sceneDoor = PlayTarget::create("Door");
    game->addChild(sceneDoor, 50);
    BaseLayer* overlay = BaseLayer::create();
    PlayTarget* overlayDoor = PlayTarget::create("Door");
    overlay->addChild(overlayDoor);
    game->addChild(overlay, 100);

    EXPECT_EQ(session.searchLayers(), std::vector<engine::Node*>({overlay, view, running}));
    EXPECT_EQ(session.find("Door", Visibility::VISIBLE), overlayDoor);
    overlay->setVisible(false);
    EXPECT_EQ(session.find("Door", Visibility::VISIBLE), viewDoor) << "the view before the scene's other content";

    game->removeObjectLayer();
    // The removal gets half a second to finish before the room is expected on top again.
    stepFor(0.5f);
    EXPECT_EQ(session.searchLayers(), std::vector<engine::Node*>({room, running}));
    EXPECT_EQ(session.find("Door", Visibility::VISIBLE), sceneDoor);
}

// A drag is a finger moving a frame at a time: a slider follows it to its step, a
// pen draws one stroke of many segments.
TEST_F(SessionPlayScreenTest, DragsMoveSlidersAndDrawStrokesAsAFingerWould) {
    seedConditions({TUTORIAL_SEEN});
    GameScene* game = runGame();
    stepFor(GameScene::START_DELAY + 0.1f);

    SettingLayer* settings = SettingLayer::create();
    game->addChild(settings);
    stepFor(SettingLayer::FADE_SECONDS);
    const engine::Rect bar = settings->getBgmSlider()->getWorldBoundingBox();
    const float y = bar.getMidY();
    // The drag starts on the handle, at the left edge plus the current percentage of the width,
    // and ends at 57 percent. The slider then reads 50, as it moves in steps.
    session.drag(Vec2(bar.getMinX() + bar.size.width * settings->getBgmSlider()->getPercent() / 100.0f, y),
                 Vec2(bar.getMinX() + bar.size.width * 0.57f, y), 0.5f);
    EXPECT_EQ(settings->getBgmSlider()->getPercent(), 50);
    settings->removeFromParent();

    // The memo manager is one shared object: it is destroyed here to start from a clean state and
    // again at the end, so that nothing reaches the next test.
    MemoManager::destroyInstanceForTests();
    MemoManager::getInstance()->enabled = true;
    MemoManager::getInstance()->show();
    // The pad slides in, so its sheet is measured after the slide has ended; a box read earlier
    // would send the drag to the wrong place.
    stepFor(MemoLayer::SLIDE_SECONDS + 0.1f);
    MemoLayer* pad = MemoManager::getInstance()->getMemoLayer();
    ASSERT_NE(pad, nullptr);
    const engine::Rect sheet = pad->getDrawingArea()->getWorldBoundingBox();
    session.drag(Vec2(sheet.getMinX() + 50, sheet.getMidY()), Vec2(sheet.getMaxX() - 50, sheet.getMidY()), 0.5f);
    size_t segments = 0;
    // The sheet may hold other children, so just the drawing nodes are counted, and their segments
    // are added up over all of them.
    for (engine::Node* node : pad->getDrawingArea()->getChildren())
        if (auto* stroke = dynamic_cast<engine::DrawNode*>(node)) segments += stroke->getPrimitiveCount();
    EXPECT_EQ(pad->getStrokeNumber(), 1);
    // The half second gives 30 moves, and 30 points joined in a row make 29 segments.
    EXPECT_GE(segments, 29u) << "a segment a frame";
    MemoManager::destroyInstanceForTests();
}

}  // namespace

namespace {

class SessionSaveTest : public EngineTest {};

TEST_F(SessionSaveTest, AFreshSaveFolderIsRemovedAtTheEndAGivenOneIsKept) {
    // Declared outside the block so that the path can still be checked once the session is gone.
    std::string fresh;
    {
        play::Options options;
        play::Session session(options, "");
        std::string error;
        ASSERT_TRUE(session.prepare(error)) << error;
        fresh = session.writablePath();
        EXPECT_TRUE(std::filesystem::is_directory(fresh));
    }
    EXPECT_FALSE(std::filesystem::exists(fresh));

    TempDir kept;
    {
        play::Options options;
        // The test names this folder but does not create it; it is there after the session ends,
        // with its path given a closing slash meanwhile.
        options.saveDir = kept.file("save");
        play::Session session(options, "");
        std::string error;
        ASSERT_TRUE(session.prepare(error)) << error;
        EXPECT_EQ(session.writablePath(), kept.file("save") + "/");
    }
    EXPECT_TRUE(std::filesystem::is_directory(kept.file("save")));
}

TEST_F(SessionSaveTest, ASeededSaveIsCopiedFromBesideTheScript) {
    TempDir scripts;
    std::filesystem::create_directories(scripts.file("saves/seen"));
    std::ofstream(scripts.file("saves/seen/settings.json")) << "{\"bgm\": \"40\"}\n";
    play::Options options;
    // The second argument is the folder that relative save paths start from, here the one that
    // holds "saves/seen".
    play::Session session(options, scripts.file(""));
    std::string error;
    ASSERT_TRUE(session.prepare(error)) << error;
    ASSERT_TRUE(session.copySave("saves/seen", error)) << error;
    // The number stands in the file as a string and is read through the game's own settings, so
    // this shows that the copy is in use and not merely on disk.
    EXPECT_EQ(engine::Settings::getInstance()->getIntegerForKey("bgm"), 40);

    // A folder that does not exist gives false and a message that names it.
    EXPECT_FALSE(session.copySave("saves/none", error));
    EXPECT_NE(error.find("saves/none"), std::string::npos) << error;
}

}  // namespace

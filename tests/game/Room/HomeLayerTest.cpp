/*
 * Checks the room with its four walls: the scene file it is built from, what each wall shows for
 * given progress, the blink in the dark, and taps on the play screen. Progress is seeded or
 * completed first, and the room takes it in when it is created or when loadLayer() runs. The
 * picture tests put a bare room on a plain scene, while the tap tests use the room of a running
 * game scene, because close-ups are stacked there. The board's bar positions are shared by all
 * rooms and are therefore reset around each test.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "Room/Pad/BoardInput.h"
#include "Room/HomeLayer.h"
#include "RoomTestFixture.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"

namespace {

using engine::Vec2;

// The values index getPoints(), WALLS and the lists of children, so all of them must keep this
// order. They are also compared with getCurrentPoint().
enum Wall { FRONT = 0, RIGHT = 1, BACK = 2, LEFT = 3 };
const char* const WALLS[] = {"front", "right", "back", "left"};

class HomeLayerTest : public RoomTest {
protected:
    // The bar list is static and outlives a room, so positions left by an earlier test would show
    // up in this one.
    void SetUp() override {
        RoomTest::SetUp();
        BoardInput::currentBarList = BoardInput::DEFAULT_BAR_LIST;
    }
    // Reset again here, so that tests outside this fixture do not inherit the bars either.
    void TearDown() override {
        BoardInput::currentBarList = BoardInput::DEFAULT_BAR_LIST;
        RoomTest::TearDown();
    }

    // A fresh room on a plain running scene.
    HomeLayer* openRoom() {
        // One scene serves all calls within a test. The previous room is taken off first, so that
        // two rooms never run their actions side by side.
        if (!content) content = runContent();
        if (room) room->removeFromParent();
        room = HomeLayer::create();
        content->addChild(room);
        return room;
    }
    // Finds direct children only, and works on the room opened last.
    engine::Node* child(int wall, const std::string& name) const {
        return room->getPoints().at(wall)->getChildByName(name);
    }
    bool shown(int wall, const std::string& name) const {
        // A missing child fails the test under its wall and name, then counts as hidden, so the
        // remaining checks can go on without a null pointer.
        engine::Node* node = child(wall, name);
        EXPECT_NE(node, nullptr) << WALLS[wall] << "/" << name;
        return node && node->isVisible();
    }
    // -1 lies outside the opacity range of 0 to 255, so a missing child cannot match an expected
    // value.
    int opacity(int wall, const std::string& name) const {
        engine::Node* node = child(wall, name);
        EXPECT_NE(node, nullptr) << WALLS[wall] << "/" << name;
        return node ? node->getOpacity() : -1;
    }
    // Blink frames "1", "2", "3" of the right wall, as shown.
    std::vector<bool> frames() const { return {shown(RIGHT, "1"), shown(RIGHT, "2"), shown(RIGHT, "3")}; }
    // The blink's action runs on this node, so its count of running actions tells whether the
    // blink is on.
    engine::Node* rightDrawer() const { return child(RIGHT, "drawer"); }

    // Null until openRoom() first needs it.
    RecordingContent* content = nullptr;
    // The scene graph holds the room. The play tests point this at the game scene's own room
    // instead of calling openRoom().
    HomeLayer* room = nullptr;
};

// ---- the scene file

TEST_F(HomeLayerTest, TheSceneFileHoldsFourWallsAndEveryChildTheRoomLooksUp) {
    // One list per wall, in the order of Wall. The same name may stand on several walls, as
    // "drawer" does, so a lookup needs both.
    const std::vector<std::vector<std::string>> children = {
        {"black", "white", "game", "match", "obj", "close", "sofa", "bed", "phone", "cat1", "cat2"},
        {"board", "animal", "coin", "ice", "bed", "drawer", "open", "carrot", "none", "animal2", "open2", "1", "2",
         "3"},
        {"1", "2", "3", "obj", "car", "carrot", "open", "drawer", "angel", "sweater", "box", "green", "ice", "rabbit",
         "none"},
        {"mivo", "car", "battery", "star", "drawer", "obj", "door", "train", "ice", "none", "open", "escape"},
    };
    // Loaded directly, without the room, so that a child missing from the file is reported by its
    // own name.
    engine::Node* root = engine::SceneFile::load(HomeLayer::LAYER_NAME);
    ASSERT_NE(root, nullptr);
    for (int wall = 0; wall < 4; ++wall) {
        auto* panel = root->getChildByName<engine::Widget*>(WALLS[wall]);
        ASSERT_NE(panel, nullptr) << WALLS[wall];
        EXPECT_EQ(panel->getContentSize(), engine::Size(640, 736));
        for (const std::string& name : children[wall])
            EXPECT_NE(panel->getChildByName<engine::Widget*>(name), nullptr) << WALLS[wall] << "/" << name;
    }
    engine::Node* right = root->getChildByName("right");
    // The bars are found by tag, 1 to 4, and the four positions in each by name, "1" to "4".
    for (int bar = 1; bar <= 4; ++bar) {
        engine::Node* holder = right->getChildByTag(bar);
        ASSERT_NE(holder, nullptr) << "bar " << bar;
        for (int k = 1; k <= 4; ++k) EXPECT_NE(holder->getChildByName(std::to_string(k)), nullptr);
    }

    // The capture starts just before the room is built, so it counts only what the building logs.
    // A lookup that failed there would be expected to name HomeLayer.
    engine::LogCapture log;
    openRoom();
    EXPECT_EQ(log.count("HomeLayer"), 0u);
}

TEST_F(HomeLayerTest, AMissingWallIsLoggedAndStandsInEmptySoTheWallsKeepTheirOrder) {
    // Leaves only the data folder to search, so the room's scene file cannot be found.
    engine::FileUtils::getInstance()->setSearchPaths({"res/CsvData"});
    engine::LogCapture log;
    HomeLayer* bare = HomeLayer::create();
    ASSERT_NE(bare, nullptr);
    ASSERT_EQ(bare->getPoints().size(), 4u);
    EXPECT_EQ(bare->getPoints().at(2)->getName(), "back");
    EXPECT_TRUE(log.contains("HomeLayer.csb"));
    // Going back from wall 0 wraps round to 3, which works out only if the missing walls still
    // take up four places.
    bare->switchThePoint(ObjectLayer::PREVIOUS);
    EXPECT_EQ(bare->getCurrentPoint(), 3);
}

// ---- the picture rules

TEST_F(HomeLayerTest, TheRoomOfANewGameShowsTheFrontWallDarkWithTheBarsAtOneAndTheMerryGoRoundAtItsStart) {
    openRoom();
    // Four walls of 640 side by side make 2560; the height stays that of one wall.
    EXPECT_EQ(room->getContentSize(), engine::Size(2560, 736));
    EXPECT_EQ(room->getCurrentPoint(), 0);
    for (int wall = 0; wall < 4; ++wall) EXPECT_EQ(room->getPoints().at(wall)->isVisible(), wall == FRONT);
    EXPECT_TRUE(shown(FRONT, "black"));
    EXPECT_EQ(rightDrawer()->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(shown(BACK, "1"));
    for (int bar = 1; bar <= 4; ++bar) {
        engine::Node* holder = room->getPoints().at(RIGHT)->getChildByTag(bar);
        // Exactly one position may show in each bar, and in a new game it is the first.
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(holder->getChildByName(std::to_string(k))->isVisible(), k == 1);
    }
}

// One expected visibility, with the wall given because names repeat across walls.
struct Shown {
    int wall;
    const char* name;
    bool visible;
};
// For children that are faded rather than hidden: they are expected at 0 or 255, so isVisible()
// would not tell the two states apart.
struct Opacity {
    int wall;
    const char* name;
    int value;
};
// One row of the table. Only the children it lists are checked, so a row can stay with the one
// rule it is about.
struct RuleCase {
    const char* what;
    Seed seed;
    std::vector<Shown> shown;
    std::vector<Opacity> opacity;
};

TEST_F(HomeLayerTest, EveryWallFollowsTheItemsAndConditions) {
    // A seed lists completed conditions, then taken items, then used items. Thus {{2052, 2053},
    // {}, {1005}} completes two conditions and uses item 1005, which shows "3" and the carrot on
    // the back wall. Adding CLEARED brings "2" back and hides both, and 2106 on top of that shows
    // "3" again.
    const RuleCase cases[] = {
        {"a new game",
         {},
         {{FRONT, "black", true},    {FRONT, "white", false}, {FRONT, "game", true},    {FRONT, "match", false},
          {FRONT, "close", true},    {FRONT, "phone", false}, {FRONT, "cat1", false},   {FRONT, "cat2", false},
          {RIGHT, "coin", false},    {RIGHT, "open", false},  {RIGHT, "animal", false}, {RIGHT, "none", false},
          {RIGHT, "animal2", false}, {RIGHT, "open2", false}, {BACK, "1", true},        {BACK, "2", false},
          {BACK, "3", false},        {BACK, "obj", false},    {BACK, "car", false},     {BACK, "carrot", false},
          {BACK, "open", false},     {BACK, "green", false},  {BACK, "ice", false},     {BACK, "rabbit", false},
          {BACK, "none", false},     {LEFT, "mivo", true},    {LEFT, "car", true},      {LEFT, "battery", true},
          {LEFT, "train", false},    {LEFT, "ice", false},    {LEFT, "none", false},    {LEFT, "open", false},
          {LEFT, "escape", false}},
         {{FRONT, "obj", 255}, {RIGHT, "board", 0}, {BACK, "sweater", 255}}},
        {"the light on", {{2031}}, {{FRONT, "black", false}}, {}},
        {"the cable used", {{}, {}, {1006}}, {{FRONT, "white", true}, {FRONT, "phone", false}}, {}},
        {"the cable used, the phone cable taken", {{}, {1008}, {1006}}, {{FRONT, "white", false}}, {}},
        {"the phone cable used", {{}, {}, {1008}}, {{FRONT, "white", true}, {FRONT, "phone", true}}, {}},
        {"the phone used", {{}, {}, {1007}}, {{FRONT, "phone", true}, {FRONT, "white", false}}, {}},
        {"the phone used, its cable taken", {{}, {1008}, {1007}}, {{FRONT, "phone", false}}, {}},
        {"the blue remote taken", {{}, {1023}}, {{FRONT, "game", false}}, {}},
        {"the blue remote taken, cleared", {{CLEARED}, {1023}}, {{FRONT, "game", true}}, {}},
        {"both blue remotes taken", {{CLEARED}, {1023, 1029}}, {{FRONT, "game", false}}, {}},
        {"the bed open", {{2029}}, {{FRONT, "match", true}, {FRONT, "close", false}}, {}},
        {"the bed open, the match taken", {{2029}, {1002}}, {{FRONT, "match", false}}, {}},
        {"the rocket launched", {{2032}}, {}, {{FRONT, "obj", 0}}},
        {"cleared, the bed open", {{CLEARED, 2029}},
         {{FRONT, "close", true}, {FRONT, "cat1", true}, {FRONT, "cat2", false}},
         {}},
        {"cleared, the bed open again", {{CLEARED, 2029, 2101}},
         {{FRONT, "close", false}, {FRONT, "cat1", false}, {FRONT, "cat2", true}},
         {}},
        {"cleared, the cat found", {{CLEARED, 2029, 2101}, {1107}}, {{FRONT, "cat2", false}}, {}},
        {"the clipper used", {{}, {}, {1020}}, {{RIGHT, "coin", true}, {RIGHT, "animal", true}}, {}},
        {"the clipper used, the coin taken", {{}, {1009}, {1020}}, {{RIGHT, "coin", false}}, {}},
        {"the second clipper used", {{CLEARED}, {}, {1028}},
         {{RIGHT, "coin", true}, {RIGHT, "animal", true}, {RIGHT, "animal2", false}},
         {}},
        {"the second coin taken", {{CLEARED}, {1032}, {1028}}, {{RIGHT, "coin", false}}, {}},
        {"the board down", {{2038}}, {}, {{RIGHT, "board", 255}}},
        {"the pen open", {{2030}}, {{RIGHT, "open", true}}, {}},
        {"the pen open, cleared", {{2030, CLEARED}, {}, {1020}},
         {{RIGHT, "open", false}, {RIGHT, "animal", false}, {RIGHT, "animal2", true}},
         {}},
        {"the pen open again", {{CLEARED, 2102}}, {{RIGHT, "open2", true}}, {}},
        {"the pen open again, shorn", {{CLEARED, 2102}, {}, {1028}}, {{RIGHT, "open2", false}}, {}},
        {"the sheep found", {{}, {1101}}, {{RIGHT, "none", true}}, {}},
        {"the second stage", {{2052}}, {{BACK, "1", false}, {BACK, "2", true}, {BACK, "3", false}}, {}},
        {"the third stage", {{2052, 2053}, {}, {1005}},
         {{BACK, "1", false}, {BACK, "2", false}, {BACK, "3", true}, {BACK, "carrot", true}},
         {}},
        {"the third stage, no carrot", {{2052, 2053}}, {{BACK, "carrot", false}}, {}},
        {"the third stage, cleared", {{2052, 2053, CLEARED}, {}, {1005}},
         {{BACK, "2", true}, {BACK, "3", false}, {BACK, "carrot", false}},
         {}},
        {"the third stage again", {{2052, 2053, CLEARED, 2106}}, {{BACK, "2", false}, {BACK, "3", true}}, {}},
        {"the horse found", {{2052, 2053, CLEARED, 2106}, {1102}}, {{BACK, "3", false}, {BACK, "none", true}}, {}},
        {"the ice cone used", {{}, {}, {1015}}, {{BACK, "obj", true}, {BACK, "ice", true}, {LEFT, "mivo", false}}, {}},
        {"the ice cone used, cleared", {{CLEARED}, {}, {1015}},
         {{BACK, "obj", false}, {BACK, "ice", false}, {LEFT, "mivo", true}},
         {}},
        {"the red remote used", {{2049}},
         {{BACK, "car", true}, {BACK, "open", true}, {LEFT, "car", false}},
         {}},
        {"the red remote used, cleared", {{2049, CLEARED}}, {{BACK, "car", false}, {BACK, "open", false}}, {}},
        {"the red remote used again", {{2049, CLEARED, 2105}},
         {{BACK, "car", true}, {BACK, "open", true}, {BACK, "rabbit", true}},
         {}},
        {"the rabbit found", {{CLEARED, 2105}, {1106}}, {{BACK, "rabbit", false}}, {}},
        {"the sweater off", {{2041}}, {}, {{BACK, "sweater", 0}}},
        {"the green box open", {{2051}}, {{BACK, "green", true}}, {}},
        {"the battery taken", {{}, {1024}}, {{LEFT, "battery", false}}, {}},
        {"the line used", {{}, {}, {1019}}, {{LEFT, "train", true}, {LEFT, "ice", true}}, {}},
        {"the line used, the cone taken", {{}, {1013}, {1019}}, {{LEFT, "ice", false}}, {}},
        {"the crocodile found", {{}, {1108}}, {{LEFT, "none", true}}, {}},
        {"cleared", {{CLEARED}}, {{LEFT, "open", true}, {LEFT, "escape", true}}, {}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from fresh progress, and the seed must be in before openRoom(), as the
        // room takes its pictures from it while being built.
        newGame(c.seed);
        openRoom();
        for (const Shown& s : c.shown) EXPECT_EQ(shown(s.wall, s.name), s.visible) << WALLS[s.wall] << "/" << s.name;
        for (const Opacity& o : c.opacity)
            EXPECT_EQ(opacity(o.wall, o.name), o.value) << WALLS[o.wall] << "/" << o.name;
    }
}

// The same room is kept throughout, so the changes can only come from loadLayer().
TEST_F(HomeLayerTest, ARefreshFollowsProgressMadeSinceTheRoomWasBuilt) {
    openRoom();
    EXPECT_TRUE(shown(BACK, "1"));
    complete(2052);
    room->loadLayer();
    EXPECT_FALSE(shown(BACK, "1"));
    EXPECT_TRUE(shown(BACK, "2"));
    // 2053 is added to 2052, not put in its place: one condition gives the second picture, both
    // give the third.
    complete(2053);
    room->loadLayer();
    EXPECT_FALSE(shown(BACK, "2"));
    EXPECT_TRUE(shown(BACK, "3"));
}

TEST_F(HomeLayerTest, TheRightWallMirrorsTheBoardBarsUntilTheBoardIsOpen) {
    // Reads each bar as the number of its visible position. None visible gives 0, and more than
    // one gives -1, so a bar drawn twice cannot pass for a proper one.
    auto barsShown = [this] {
        std::vector<int> positions;
        for (int bar = 1; bar <= 4; ++bar) {
            engine::Node* holder = room->getPoints().at(RIGHT)->getChildByTag(bar);
            int position = 0;
            for (int k = 1; k <= 4; ++k)
                if (holder->getChildByName(std::to_string(k))->isVisible()) position = position ? -1 : k;
            positions.push_back(position);
        }
        return positions;
    };
    openRoom();
    EXPECT_EQ(barsShown(), (std::vector<int>{1, 1, 1, 1}));

    // Set directly, as if the bars had been moved on the board. The wall follows at the next
    // refresh.
    BoardInput::currentBarList = {3, 2, 4, 1};
    room->loadLayer();
    EXPECT_EQ(barsShown(), (std::vector<int>{3, 2, 4, 1}));

    // With the board open the bars disappear altogether, although the list still holds 3, 2, 4, 1.
    complete(2038);
    room->loadLayer();
    EXPECT_EQ(barsShown(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(opacity(RIGHT, "board"), 255);
}

// ---- the dark-room blink

TEST_F(HomeLayerTest, InTheDarkTheRightWallBlinksThroughItsThreeFramesEvery0_2Seconds) {
    openRoom();
    EXPECT_EQ(frames(), (std::vector<bool>{true, false, false}));
    const std::vector<std::vector<bool>> expected = {
        {false, true, false}, {false, false, true}, {true, false, false}, {false, true, false}};
    // Shifts the checks to 0.25, 0.45, 0.65 and 0.85 s, clear of the frame changes at 0.2, 0.4,
    // 0.6 and 0.8 s, so small rounding in the steps cannot decide the result.
    stepFor(0.05f);
    for (const auto& frame : expected) {
        stepFor(0.2f);
        EXPECT_EQ(frames(), frame);
    }
}

TEST_F(HomeLayerTest, RefreshingInTheDarkNeverStartsASecondBlink) {
    openRoom();
    // With the one at creation this makes three loads in the dark.
    room->loadLayer();
    room->loadLayer();
    EXPECT_EQ(rightDrawer()->getNumberOfRunningActions(), 1u);
    // Past one change at 0.2 s. Three blinks running together would have advanced three frames and
    // been back at the first.
    stepFor(0.25f);
    EXPECT_EQ(frames(), (std::vector<bool>{false, true, false}));  // one advance, not three
    EXPECT_FLOAT_EQ(room->getIdleTimer(), 1.0f);
}

TEST_F(HomeLayerTest, TheLightStopsTheBlinkOnItsFirstFrameAndShowsTheCarrotUntilItIsTaken) {
    openRoom();
    // In the dark the carrot keeps what it had.
    child(RIGHT, "carrot")->setVisible(true);
    room->loadLayer();
    EXPECT_TRUE(shown(RIGHT, "carrot"));
    // The opposite value is tried as well: a refresh that forced the carrot either way would fail
    // one of the two checks.
    child(RIGHT, "carrot")->setVisible(false);
    room->loadLayer();
    EXPECT_FALSE(shown(RIGHT, "carrot"));

    // Two changes have passed, so the third frame shows. The first frame seen after the light must
    // then come from the refresh and not from chance.
    stepFor(0.45f);
    EXPECT_EQ(frames(), (std::vector<bool>{false, false, true}));
    complete(2031);
    room->loadLayer();
    EXPECT_EQ(rightDrawer()->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(room->getIdleTimer(), 0.0f);
    EXPECT_EQ(frames(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(shown(RIGHT, "carrot"));
    // Long enough for two more changes if the blink were still running.
    stepFor(0.5f);
    EXPECT_EQ(frames(), (std::vector<bool>{true, false, false}));

    // Taken, not used: having the carrot is enough to clear it from the wall.
    give(1005);
    room->loadLayer();
    EXPECT_FALSE(shown(RIGHT, "carrot"));
}

// ---- taps, on the play screen

class HomeLayerPlayTest : public HomeLayerTest {
protected:
    // The base set-up comes first, then the game scene, whose lowest object layer is the room.
    // Each pointer is checked before it is used further.
    void SetUp() override {
        HomeLayerTest::SetUp();
        game = runGameScene();
        ASSERT_NE(game, nullptr);
        room = dynamic_cast<HomeLayer*>(game->getObjectLayers().front());
        ASSERT_NE(room, nullptr);
        stepFor(2.1f);  // header and footer in place
    }
    // Turns forward only, wrapping round if need be; from the front to the left wall takes three
    // turns. The wait after each turn lets the slide end, because taps during it are swallowed.
    void turnTo(int wall) {
        while (room->getCurrentPoint() != wall) {
            room->switchThePoint(ObjectLayer::NEXT);
            stepFor(0.3f);
        }
    }
    GameScene* game = nullptr;
};

TEST_F(HomeLayerPlayTest, EveryTapTargetCanBeReachedAndOpensItsCloseUpOrNamesIt) {
    // The expected side of the comparison, kept apart from the room's own table so that a change
    // there is noticed.
    struct Target {
        int wall;
        const char* name;
        const char* opens;
    };
    const Target targets[] = {
        {FRONT, "sofa", "Sofa"},
        {FRONT, "bed", "Bed"},
        {FRONT, "obj", "SpaceShuttle"},
        {RIGHT, "drawer", "RocketDrawerView"},
        {RIGHT, "bed", "SheepView"},
        {RIGHT, "ice", "BoardView"},
        {BACK, "angel", "AngelView"},
        {BACK, "sweater", "SweaterDoor"},
        {BACK, "drawer", "RainbowDrawerView"},
        {BACK, "box", "MerryGoRound"},
        {LEFT, "door", "Door"},
        {LEFT, "obj", "Tricycle"},
        {LEFT, "drawer", "CrocodileView"},
        {LEFT, "star", "CurryView"},
    };
    // The room's table holds exactly these, on these children.
    const std::vector<HomeLayer::Target>& table = HomeLayer::getTargets();
    // The sizes must agree before the loop, which pairs the two tables by index; the order
    // therefore counts too.
    ASSERT_EQ(table.size(), std::size(targets));
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(targets[i].opens);
        EXPECT_EQ(table[i].wall, targets[i].wall);
        EXPECT_STREQ(table[i].className, targets[i].opens);
        // The table holds pointers to members of HomeLayer, so they are resolved on this room and
        // compared as nodes with the child found by name.
        EXPECT_EQ(room->*table[i].child, child(targets[i].wall, targets[i].name));
    }

    for (const HomeLayer::Target& t : table) {
        SCOPED_TRACE(t.className);
        turnTo(t.wall);
        // A new capture for each target, so the counts below start at zero.
        engine::LogCapture log;
        tap(centreOf(room->*t.child));
        // Without a factory there is nothing to open, and the tap is expected to log the class
        // name instead.
        if (t.factory) {
            // The close-up of that class comes on top.
            ASSERT_EQ(game->getObjectLayers().size(), 2u);
            EXPECT_EQ(game->getObjectLayers().back()->getTypeName(), t.className);
            EXPECT_EQ(log.count(" is not in the game yet"), 0u);
            // Takes the close-up off again, so that the next target is tapped with the room on
            // top.
            game->removeObjectLayer();
            stepFor(0.1f);
        } else {
            EXPECT_EQ(log.count(std::string("HomeLayer: ") + t.className + " is not in the game yet"), 1u);
            // The named message must be the only one from the room, so one tap cannot have hit two
            // targets.
            EXPECT_EQ(log.count("HomeLayer: "), 1u);
        }
        EXPECT_EQ(game->getObjectLayers().size(), 1u);
    }
}

TEST_F(HomeLayerPlayTest, ATapOnATargetWhileTheWallSlidesIsSwallowed) {
    room->switchThePoint(ObjectLayer::NEXT);
    // Its wall has only begun to slide in, so the centre still carries the wall's offset. Taking
    // the wall's x away gives the place it will have once the wall stands at 0.
    engine::Node* bed = child(RIGHT, "bed");
    // Where the sheep pen will stand once the wall is in.
    const Vec2 at = centreOf(bed) - Vec2(room->getPoints().at(RIGHT)->getPositionX(), 0);
    // 0.1 s into the slide, the wall is still moving.
    stepFor(0.1f);
    tap(at);
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
    // At 0.3 s in all the slide is over, and the same point now opens the close-up. The first tap
    // was thus lost to the slide and not to a wrong position.
    stepFor(0.2f);
    tap(at);
    ASSERT_EQ(game->getObjectLayers().size(), 2u);
    EXPECT_EQ(game->getObjectLayers().back()->getTypeName(), "SheepView");
}

}  // namespace

// Every screen, view and overlay the game has (every close-up and lock pad from the
// view registry), created on the bundled pack in each device language: a child
// lookup that finds nothing, a missing scene file or a missing picture shows up in
// the log, and fails here instead of on a player. And every table of the pack,
// checked as a fresh install reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "FrameTestFixture.h"
#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Common/FrameLayer.h"
#include "Common/Hint.h"
#include "Common/KeyBoardLayer.h"
#include "Common/LineAt.h"
#include "Manager/MemoManager.h"
#include "Phone/CoinInsertLayer.h"
#include "Phone/GameAdLayer.h"
#include "Phone/GameLayer.h"
#include "Phone/GameMachineLayer.h"
#include "Phone/PineappleStore.h"
#include "Phone/SmartPhoneLayer.h"
#include "Phone/StoreInput.h"
#include "Room/Pad/CrocodileDrawerBottomInput.h"
#include "Room/Pad/CrocodileDrawerCenterInput.h"
#include "Room/Pad/CurryDrawerInput.h"
#include "Room/Pad/DoorInput.h"
#include "Room/Pad/GreenBoxInput.h"
#include "Room/HomeLayer.h"
#include "Room/SampleLayer.h"
#include "Room/ViewRegistry.h"
#include "Room/Pad/SoftCreamInput.h"
#include "Room/Closeup/Door.h"
#include "Room/Closeup/Blocks.h"
#include "Room/Closeup/Concent.h"
#include "Room/Closeup/FuseFloor.h"
#include "Room/Closeup/Moon.h"
#include "Room/Closeup/MoonRobot.h"
#include "Room/Closeup/MoonRobotView.h"
#include "Room/Closeup/Phone.h"
#include "Room/Closeup/SpaceShuttle.h"
#include "Room/Closeup/WindowWhale.h"
#include "Room/Closeup/DoorMivo.h"
#include "Room/Closeup/Sofa.h"
#include "Room/Closeup/SofaDrawer.h"
#include "Room/Closeup/Range.h"
#include "Room/Closeup/SofaTrain.h"
#include "Room/Closeup/SofaCar.h"
#include "Room/Closeup/PinkBottle.h"
#include "Room/Closeup/Bed.h"
#include "Room/Closeup/BedBolt.h"
#include "Room/Closeup/BedTrain.h"
#include "Room/Closeup/RemoconBlue.h"
#include "Room/Closeup/BedMoon.h"
#include "Room/Closeup/RocketDrawerView.h"
#include "Room/Closeup/RocketDrawer.h"
#include "Room/Closeup/RocketCarrot.h"
#include "Room/Closeup/BlueCar.h"
#include "Room/Closeup/SheepView.h"
#include "Room/Closeup/SheepDrawer.h"
#include "Room/Closeup/SheepCoin.h"
#include "Room/Closeup/SheepBolt.h"
#include "Room/Closeup/Sheep.h"
#include "Room/Closeup/BoardView.h"
#include "Room/Closeup/SoftCreamView.h"
#include "Room/Closeup/SoftCreamLeft.h"
#include "Room/Closeup/SoftCreamRight.h"
#include "Room/Closeup/SoftCream.h"
#include "Room/Closeup/SoftCreamTrain.h"
#include "Room/Pad/BoardInput.h"
#include "Room/Pad/RainbowDrawerTopInput.h"
#include "Room/Pad/SofaDrawerInput.h"
#include "Room/Pad/RangeInput.h"
#include "Room/Pad/RocketDrawerInput.h"
#include "Room/Pad/SheepDrawerInputView.h"
#include "Room/Pad/SheepDrawerInput.h"
#include "Room/Closeup/Airplane.h"
#include "Room/Closeup/Angel.h"
#include "Room/Closeup/AngelBottle.h"
#include "Room/Closeup/AngelRoom.h"
#include "Room/Closeup/AngelTrain.h"
#include "Room/Closeup/AngelView.h"
#include "Room/Closeup/Cloud.h"
#include "Room/Closeup/Crocodile.h"
#include "Room/Closeup/CrocodileDrawer.h"
#include "Room/Closeup/CrocodileMouth.h"
#include "Room/Closeup/CrocodileView.h"
#include "Room/Closeup/Curry.h"
#include "Room/Closeup/CurryDrawer.h"
#include "Room/Closeup/CurryRainbow.h"
#include "Room/Closeup/CurryTrain.h"
#include "Room/Closeup/CurryView.h"
#include "Room/Closeup/GreenBox.h"
#include "Room/Closeup/GreenBoxInsert.h"
#include "Room/Closeup/Hamburger.h"
#include "Room/Closeup/Heaven.h"
#include "Room/Closeup/Horse.h"
#include "Room/Closeup/MerryGoRound.h"
#include "Room/Closeup/PinkCar.h"
#include "Room/Closeup/RainbowDrawer.h"
#include "Room/Closeup/RainbowDrawerView.h"
#include "Room/Closeup/Real.h"
#include "Room/Closeup/RealPinkBottle.h"
#include "Room/Closeup/RealView.h"
#include "Room/Closeup/SweaterDoor.h"
#include "Room/Closeup/SweaterDoorHole.h"
#include "Room/Closeup/Table.h"
#include "Room/Closeup/TablePencil.h"
#include "Room/Closeup/TrashBox.h"
#include "Room/Closeup/TrashBoxOpen.h"
#include "Room/Closeup/Tricycle.h"
#include "Room/Closeup/TricycleTrain.h"
#include "Room/Closeup/TvRainbow.h"
#include "Room/Closeup/WindowGiraffe.h"
#include "Room/Closeup/WindowSquirrel.h"
#include "Room/Closeup/Xylophone.h"
#include "Room/Pad/CrocodileDrawerTopInput.h"
#include "Room/Pad/InputLeft.h"
#include "Room/Pad/InputRight.h"
#include "Room/Pad/RainbowDrawerBottomInput.h"
#include "Room/Pad/RainbowDrawerCenterInput.h"
#include "Scene/BonusListLayer.h"
#include "Scene/DoorAction.h"
#include "Scene/SweaterAction.h"
#include "Scene/GameScene.h"
#include "Scene/MemoLayer.h"
#include "Scene/HintViewLayer.h"
#include "Scene/ItemListLayer.h"
#include "Scene/ItemViewLayer.h"
#include "Scene/MenuLayer.h"
#include "Scene/ResultLayer.h"
#include "Scene/SettingLayer.h"
#include "Scene/TitleScene.h"
#include "Scene/TutorialLayer.h"
#include "engine/Image.h"
#include "engine/ImageView.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"

namespace {

// What the game logs when a child, a scene file or a picture it asks for is not there.
const char* const MISSING[] = {
    "is missing",           // every child lookup; a particle's picture
    "not found",            // scene files, pictures, particle files
    "could not be loaded",  // pictures of widgets; whole screens
    "cannot read",          // pictures and files
    "lacks its",            // the LINE pop-up
    "nothing loaded",       // scene files
};

// Gives the log lines that hold one of the fragments above, in the order they were logged. The
// match is on exact text and case, so a message reworded in the game has to be reworded in that
// list too, or the tests no longer notice it.
std::vector<std::string> missingLines(const engine::LogCapture& log) {
    std::vector<std::string> found;
    for (const std::string& line : log.lines())
        for (const char* fragment : MISSING)
            if (line.find(fragment) != std::string::npos) {
                found.push_back(line);
                // A line that holds two of the fragments is still reported once.
                break;
            }
    return found;
}

// The content layer of the running screen, on which the helpers below build; they check it for
// null before they use it.
engine::Node* current() { return SceneManager::getInstance()->getCurrentScene(); }
// Null when the current screen is another one or there is none, since the cast of a null pointer
// is null. The helpers that need the play screen turn that into a false.
GameScene* game() { return dynamic_cast<GameScene*>(current()); }

// Adds an overlay to the running screen; false when it could not be made.
bool overlay(engine::Node* layer) {
    // The null check lets a case pass the result of create() straight in: a failed creation
    // becomes a false, and so a failed test with the case's name, instead of a crash.
    if (!layer || !current()) return false;
    current()->addChild(layer);
    return true;
}
// Pushes a view over the room.
bool view(ObjectLayer* layer) {
    // Unlike an overlay, a view goes through the play screen's own call for object layers, so it
    // needs the game scene and not just some running screen.
    if (!layer || !game()) return false;
    game()->addObjectLayer(layer);
    return true;
}
// A cut-scene played on the play screen's view container for `seconds`.
bool cutScene(BaseLayer* scene, float seconds) {
    // Same contract as the other helpers: false means that nothing was played.
    if (!scene || !game()) return false;
    game()->getLayer()->addChild(scene);
    // Counts 60 frames to a second, so 6.5 s makes 390 steps. The product is rounded, so that an
    // inexact one does not lose its last frame. Stepping frame by frame lets what one frame starts
    // go on in the next, as it does in play.
    for (long n = std::lround(seconds * 60); n > 0; --n)
        engine::Director::getInstance()->step(engine::Director::DEFAULT_STEP);
    return true;
}
// The zoom view of each item in turn.
bool zoom(const std::vector<int>& items) {
    // Stops at the first item whose view cannot be made. An empty list makes nothing and still
    // counts as a success.
    for (int item : items) {
        ItemViewLayer* layer = ItemViewLayer::createWithItemType(item);
        if (!overlay(layer)) return false;
        // One frame with the view on the screen, so that what it does on entering is run and
        // logged as well.
        engine::Director::getInstance()->step(engine::Director::DEFAULT_STEP);
        // Taken off before the next item, so the views do not pile up on the screen. The pointer
        // is not used after this, as the parent may have held the last reference.
        layer->removeFromParent();
    }
    return true;
}

struct Case {
    std::string name;
    SceneManager::SceneType screen;  // runs first
    std::function<bool()> make;      // on the running screen; false when nothing was made
};

// The screens, overlays and views that are not close-ups; those come from the registry.
const Case SCREENS[] = {
    {"TitleScene", SceneManager::TITLE, [] { return dynamic_cast<TitleScene*>(current()) != nullptr; }},
    {"GameScene", SceneManager::GAME, [] { return game() != nullptr; }},
    {"ClearScene", SceneManager::CLEAR, [] { return current() != nullptr; }},
    {"CreditScene", SceneManager::CREDIT, [] { return current() != nullptr; }},
    {"SplashScene", SceneManager::SPLASH, [] { return current() != nullptr; }},
    {"HomeLayer", SceneManager::GAME, [] { return overlay(HomeLayer::create()); }},
    // With its lock, the pattern unsolved.
    {"SmartPhoneLayer", SceneManager::GAME, [] { return view(SmartPhoneLayer::create()); }},
    {"StoreInput", SceneManager::GAME, [] { return view(StoreInput::create()); }},
    {"PineappleStore", SceneManager::GAME, [] { return view(PineappleStore::create()); }},
    {"GameAdLayer", SceneManager::GAME, [] { return overlay(GameAdLayer::create()); }},
    {"FirstGameLayer", SceneManager::GAME, [] { return view(GameLayer::createWithItemType(1)); }},
    {"SecondGameLayer", SceneManager::GAME, [] { return view(GameLayer::createWithItemType(2)); }},
    {"GameMachineLayer", SceneManager::GAME, [] { return view(GameMachineLayer::create()); }},
    {"CoinInsertLayer", SceneManager::GAME, [] { return view(CoinInsertLayer::create()); }},
    {"FrameLayer", SceneManager::GAME,
     [] {
         return overlay(FrameLayer::createWithText(FrameLayer::YES_NO_BUTTONS, "?", FrameLayer::fileName::HINT)) &&
                overlay(FrameLayer::createWithText(FrameLayer::OK_BUTTON, "!", FrameLayer::fileName::WARNING));
     }},
    {"LineAt", SceneManager::TITLE, [] { return overlay(LineAt::create()); }},
    {"ItemListLayer", SceneManager::GAME, [] { return overlay(ItemListLayer::create()); }},
    // Every item, the plain pictures and the remotes among them.
    {"ItemViewLayer", SceneManager::GAME,
     [] {
         std::vector<int> items;
         for (int item = 1001; item <= 1108; ++item) items.push_back(item);
         return zoom(items);
     }},
    {"Match", SceneManager::GAME, [] { return zoom({1003}); }},
    {"PhoneCable", SceneManager::GAME, [] { return zoom({1006, 1007}); }},
    {"IceCream", SceneManager::GAME, [] { return zoom({1013, 1014}); }},
    {"Bank", SceneManager::GAME, [] { return zoom({1017}); }},
    {"BonusListLayer", SceneManager::GAME, [] { return overlay(BonusListLayer::create()); }},
    {"MenuLayer", SceneManager::GAME, [] { return overlay(MenuLayer::create()); }},
    {"HintViewLayer", SceneManager::GAME, [] { return overlay(HintViewLayer::create(Hint::createWithId("3001"))); }},
    {"MemoLayer", SceneManager::GAME,
     [] {
         MemoManager::getInstance()->enabled = true;  // as the play screen does once it has started
         MemoManager::getInstance()->show();
         for (engine::Node* child : current()->getChildren())
             if (dynamic_cast<MemoLayer*>(child)) return true;
         return false;
     }},
    {"SettingLayer", SceneManager::GAME, [] { return overlay(SettingLayer::create()); }},
    {"TutorialLayer", SceneManager::GAME, [] { return overlay(TutorialLayer::create()); }},
    // Past their ends: the smoke, the sweater and the battery's zoom view included.
    {"DoorAction", SceneManager::GAME, [] { return cutScene(DoorAction::create(), 6.5f); }},
    {"SweaterAction", SceneManager::GAME, [] { return cutScene(SweaterAction::create(), 16.0f); }},
    {"KeyBoardLayer", SceneManager::GAME, [] { return overlay(KeyBoardLayer::create()); }},
    {"ResultLayer", SceneManager::GAME,
     [] {
         ResultLayer* board = ResultLayer::create();
         if (!overlay(board)) return false;
         board->showParticle(engine::Vec2(320, 568));  // the stars of a reveal
         return true;
     }},
};

// A view that takes a panel is made at each of its panels.
template <class View, class = void>
struct MadePerPanel : std::false_type {};
template <class View>
struct MadePerPanel<View, std::void_t<decltype(View::createWithIndex(0))>> : std::true_type {};

// "Sofa" for the sofa's "Sofa.csb".
template <class View>
std::string viewName() {
    const std::string file = View::LAYER_NAME;
    return file.substr(0, file.rfind(".csb"));
}

template <class View>
Case listedCase() {
    return {viewName<View>(), SceneManager::GAME, [] {
                if constexpr (MadePerPanel<View>::value) {
                    for (int panel = 0; panel < View::PANEL_COUNT; ++panel)
                        if (!view(View::createWithIndex(panel))) return false;
                    return true;
                } else {
                    return view(View::create());
                }
            }};
}

template <class... Views>
std::vector<Case> listedCases(ViewList<Views...>) {
    return {listedCase<Views>()...};
}

template <class... Views>
std::vector<std::string> listedFiles(ViewList<Views...>) {
    return {Views::LAYER_NAME...};
}

// Every view of the registry, then the rest.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = [] {
        std::vector<Case> made = listedCases(ViewRegistry{});
        made.insert(made.end(), std::begin(SCREENS), std::end(SCREENS));
        return made;
    }();
    return all;
}

// Each case is run in each of these, because a picture or scene file may exist for one language
// and be absent for another. A language added here also needs a suffix of its own in the name
// generator below.
const engine::LanguageType LANGUAGES[] = {engine::LanguageType::JAPANESE, engine::LanguageType::ENGLISH,
                                          engine::LanguageType::KOREAN};

}  // namespace

// Runs one row of the case table in one language. The parameter holds the row's index and not the
// row, so the test body and the name generator look up the same entry.
class ResourcePackTest : public FrameTest,
                         public ::testing::WithParamInterface<std::tuple<size_t, engine::LanguageType>> {
protected:
    // The order matters: the base class drops the managers and sets the language to English, so
    // both the language and the tutorial's condition would be lost if they were set before it.
    void SetUp() override {
        FrameTest::SetUp();
        // Set before any screen is built, so the first lookup of a file already uses this
        // language.
        setLanguage(std::get<1>(GetParam()));
        // Tutorial seen: the play screen opens on the room alone.
        ProgressManager::getInstance()->getCondition(2001)->complate();
    }
    // The base class drops the managers only after it has torn the engine down. The memo manager
    // goes first here, while the engine is still up; the later drop then comes on top of this one.
    void TearDown() override {
        MemoManager::destroyInstanceForTests();
        FrameTest::TearDown();
    }
};

TEST_P(ResourcePackTest, EveryChildFileAndPictureItLooksUpIsInThePack) {
    const Case& c = cases()[std::get<0>(GetParam())];
    engine::LogCapture log;
    director()->runWithScene(SceneManager::getInstance()->scene(c.screen));
    stepFor(0.1f);
    ASSERT_TRUE(c.make()) << c.name << " could not be made";
    // Past the fades and the pictures loaded in the background.
    stepFor(2.0f);
    EXPECT_EQ(missingLines(log), std::vector<std::string>{}) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    EveryView, ResourcePackTest,
    ::testing::Combine(::testing::Range<size_t>(0, cases().size()), ::testing::ValuesIn(LANGUAGES)),
    [](const ::testing::TestParamInfo<ResourcePackTest::ParamType>& info) {
        const engine::LanguageType language = std::get<1>(info.param);
        const char* suffix = language == engine::LanguageType::JAPANESE ? "_Japanese"
                             : language == engine::LanguageType::KOREAN ? "_Korean"
                                                                        : "_English";
        return cases()[std::get<0>(info.param)].name + suffix;
    });

namespace {

// What a table of the pack must be, so that no player's first launch meets a damaged
// one: a fresh install's flags, every id in its place, every cell readable.
std::vector<std::string> packTableProblems(const std::string& name, const std::string& text) {
    using Vantor::Common::splitString;
    // Problems are collected and not returned at the first one, so a single run lists all that is
    // found in a table. An empty result means that the table passed.
    std::vector<std::string> problems;
    // Puts the table's name in front, since the messages themselves speak of rows and columns
    // alone.
    auto problem = [&](const std::string& what) { problems.push_back(name + ": " + what); };
    // A mark left here would become part of the first column's name. The comparison is cut to the
    // length of the text, so a text shorter than three bytes is no problem.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) problem("starts with a byte-order mark");
    // Can be seen because the file is read in binary mode, which leaves line ends as they are.
    if (text.find('\r') != std::string::npos) problem("holds a carriage return");
    // The emptiness check has to come first, as an empty string has no last character to read.
    if (!text.empty() && text.back() == '\n') problem("ends with a line break");
    const std::vector<std::string> lines = CsvData::decodeLines(text);
    const CsvData::Row keys = splitString(lines.front(), ",");
    std::vector<CsvData::Row> rows;
    for (size_t i = 1; i < lines.size(); ++i) rows.push_back(splitString(lines[i], ","));
    if (rows.empty()) problem("has no rows");
    // Read as its own saved copy, a sound table loses nothing.
    const CsvData::Overlay self = CsvData::layOver(keys, rows, text);
    // Each entry says what the overlay would not take over, and is passed on as a problem in its
    // own words.
    for (const std::string& left : self.leftOut) problem(left);
    // The text, the presence of rows and the overlay have been checked by now. The rules below are
    // about numbered ids, flags and conditions, and this table has no range of ids in the list
    // that follows.
    if (name == "FileName.csv") return problems;

    // The id that the first row must have, and the highest id allowed. The upper end is a limit
    // and not a required count, which is why the hint tables can have room up to 3999.
    const struct {
        const char* name;
        int first, last;
    } ranges[] = {{"Item.csv", 1001, 1108}, {"Condition.csv", 2001, 2106}, {"Hint.csv", 3001, 3999},
                  {"Hint_English.csv", 3001, 3999}};
    // A table without an entry above keeps 0 for both, and its ordinary ids are then reported as
    // out of place. A new table therefore needs its range added.
    int expected = 0, last = 0;
    for (const auto& r : ranges)
        if (name == r.name) expected = r.first, last = r.last;
    // The checks below take the first cell of a row as its id, so the first column has to be that
    // one.
    if (keys.front() != "id") problem("its first column is not id");
    for (size_t i = 0; i < rows.size(); ++i) {
        const CsvData::Row& row = rows[i];
        // Counts from 1 and leaves out the line of column names, so "row 1" is the second line of
        // the file.
        const std::string where = "row " + std::to_string(i + 1);
        // The row is still examined after this, so the loop over its cells has to cope with one
        // that is too short or too long.
        if (row.size() != keys.size()) problem(where + " has " + std::to_string(row.size()) + " cells");
        // Ids run without gaps, so a row's place gives its id: in Item.csv the 50th row must be
        // 1050. If that row is lost, 1051 stands in its place, and it and the rows after it are
        // reported. The comparison is made on text, so a leading zero or a space fails as well.
        if (row.front() != std::to_string(expected + static_cast<int>(i)) || expected + static_cast<int>(i) > last)
            problem(where + " has id \"" + row.front() + "\" out of its place");
        // New for each row. In a table without condition columns both stay empty, so the checks
        // after the loop find nothing to report.
        std::vector<std::string> conditionIds, conditionKeys;
        // Skips the id, which has been checked already, and stops at the shorter of the two lists,
        // so a row that lacks cells is not read past its end.
        for (size_t k = 1; k < keys.size() && k < row.size(); ++k) {
            // The names must be spelled as in the tables, "isComplate" included; a flag column
            // under another name would go unchecked.
            if (keys[k] == "isGet" || keys[k] == "isUse" || keys[k] == "isComplate" || keys[k] == "isOpen") {
                // Nothing but "0" will do, not even an empty cell: item flags read as set unless
                // the cell is zero, so a new player would start with the item in hand.
                if (row[k] != "0") problem(where + ": " + keys[k] + " is \"" + row[k] + "\", not a fresh install's 0");
            }
            // One cell holds several ids with bars between them: "2003|1005" gives two. The keys
            // are split the same way.
            if (keys[k] == "conditionId") conditionIds = splitString(row[k], "|");
            if (keys[k] == "conditionKey") conditionKeys = splitString(row[k], "|");
        }
        // Ids and keys belong together by position, so "2031|1001" with the single key
        // "isComplate" would leave the second id without a key. The message states the rule that
        // was broken.
        if (conditionIds.size() != conditionKeys.size()) problem(where + ": a key for each condition id");
        // An id must consist of digits alone. An empty piece, as a stray bar would leave, is
        // reported just like a letter, a sign or a space.
        for (const std::string& id : conditionIds)
            if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos)
                problem(where + ": condition id \"" + id + "\"");
    }
    return problems;
}

// Reads the file straight from disk, past the engine and its search paths, in binary mode so that
// the checks see the bytes as shipped. A file that cannot be opened gives an empty text and no
// error, so a caller has to look for that.
std::string packFile(const std::string& name) {
    std::ifstream in(std::string(ESCAPE_RESOURCE_ROOT) + "/res/CsvData/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The tables that the test below goes through. Except for FileName.csv, a name added here also
// needs its range of ids in the check above.
const char* const PACK_TABLES[] = {"Item.csv", "Condition.csv", "Hint.csv", "Hint_English.csv", "FileName.csv"};

}  // namespace

// Needs neither the engine nor a manager: the pack's files are read and judged as plain text, so
// it is a simple test without a fixture.
TEST(ResourcePackTables, EveryTableIsSoundAsAFreshInstallReadsIt) {
    for (const char* name : PACK_TABLES) {
        const std::string text = packFile(name);
        // Stops here when the file is absent, because the check takes the first line of the text
        // for the column names and needs one to be there.
        ASSERT_FALSE(text.empty()) << name;
        // Comparing the lists makes a failure print each problem with its table and row.
        EXPECT_EQ(packTableProblems(name, text), std::vector<std::string>{});
    }
}

// The check itself: each kind of damage to a pack table is caught.
TEST(ResourcePackTables, ADamagedTableIsCaught) {
    using Vantor::Common::replaceString;
    // The damage is done to copies of the real tables, so each case differs from a sound table by
    // its one fault. The replacements quote rows as they stand in the pack and have to follow when
    // those rows change.
    const std::string items = packFile("Item.csv");
    const std::string hints = packFile("Hint.csv");
    // The name chooses the rules and the text is the whole damaged table. Cutting the last two
    // characters leaves the last row a cell short. The swap renames row 1002 to x and then 1001 to
    // 1002, so the first row already has the wrong id.
    const struct {
        const char* what;
        const char* name;
        std::string text;
    } cases[] = {
        {"byte-order mark", "Item.csv", "\xEF\xBB\xBF" + items},
        {"CR LF", "Item.csv", replaceString(items, "\n", "\r\n")},
        {"final line break", "Item.csv", items + "\n"},
        {"cut in a row", "Item.csv", items.substr(0, items.size() - 2)},
        {"a row missing", "Item.csv", replaceString(items, "1050,0,0\n", "")},
        {"rows swapped", "Item.csv", replaceString(replaceString(items, "1002,0,0", "x"), "1001,0,0", "1002,0,0")},
        {"a flag already set", "Item.csv", replaceString(items, "1007,0,0", "1007,1,0")},
        {"a cell that is not text", "Item.csv", replaceString(items, "1007,0,0", "1007,0,\xff")},
        {"a condition id without its key", "Hint.csv", replaceString(hints, "2031,isComplate", "2031|1001,isComplate")},
        {"column names damaged", "Hint.csv", replaceString(hints, "id,text", "id;text")},
    };
    // Asks that some problem is found and not which one, since one fault can break several rules:
    // a lost row puts all the rows after it out of place. The label tells which kind of damage
    // went unnoticed.
    for (const auto& c : cases) EXPECT_NE(packTableProblems(c.name, c.text), std::vector<std::string>{}) << c.what;
}

// ---- the pictures, as a person in the window sees them

namespace {

namespace fs = std::filesystem;

// Pictures that several keys of a pad share: the code colours each key, so the
// colour tells them apart; and the colour pads' common back.
const char* const SHARED_BY_PAD_KEYS[] = {"pad_swatch.png", "pad_piece.png", "door_swatch.png", "greenbox_swatch.png",
                                          "pad_back.png"};

bool sharedByPadKeys(const std::string& picture) {
    return std::find(std::begin(SHARED_BY_PAD_KEYS), std::end(SHARED_BY_PAD_KEYS), picture) != std::end(SHARED_BY_PAD_KEYS);
}

struct Part {
    std::string where;  // "Sofa.csb front/drawer"
    std::string name;
    std::string picture;
    bool tappable;
};

void collectParts(const engine::Node* node, const std::string& where, std::vector<Part>& parts) {
    for (engine::Node* child : node->getChildren()) {
        const std::string at = where + "/" + child->getName();
        if (auto* view = dynamic_cast<engine::ImageView*>(child))
            parts.push_back({at, view->getName(), view->getTextureFile(), view->isTouchEnabled()});
        collectParts(child, at, parts);
    }
}

// The close-ups' scene files, those of the four walls' views.
std::vector<std::string> closeUpFiles() {
    std::vector<std::string> files;
    for (const char* wall : {"View1", "View2", "View3", "View4"})
        for (const auto& entry : fs::directory_iterator(std::string(ESCAPE_RESOURCE_ROOT) + "/res/ObjectLayers/" + wall))
            if (entry.path().extension() == ".csb") files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

// Mean brightness, 0 to 255, of a picture of the pack; -1 when there is none.
double brightness(const std::string& picture) {
    const engine::Image image = engine::Image::decode(engine::FileUtils::getInstance()->getDataFromFile(picture));
    if (image.empty()) return -1;
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const engine::Color4B c = image.at(x, y);
            sum += 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
        }
    return sum / (double(image.width()) * image.height());
}

}  // namespace

class PackPictureTest : public FrameTest {};

// Each part of a close-up is labelled with its own name in the window: its picture is
// its own, and a tap target's picture is named after its node ("sofa_drawer.png").
TEST_F(PackPictureTest, EachPartOfACloseUpShowsAPictureOfItsOwnNamedAfterIt) {
    const std::vector<std::string> files = closeUpFiles();
    ASSERT_GE(files.size(), 80u);
    std::vector<Part> parts;
    for (const std::string& file : files) {
        engine::Node* root = engine::SceneFile::load(file);
        ASSERT_NE(root, nullptr) << file;
        collectParts(root, file + " ", parts);
    }
    std::map<std::string, std::vector<std::string>> users;
    for (const Part& part : parts) {
        if (part.picture.empty() || sharedByPadKeys(part.picture)) continue;
        users[part.picture].push_back(part.where);
        const std::string stem = part.picture.substr(0, part.picture.rfind('.'));
        const std::string suffix = "_" + part.name;
        const bool named = stem.size() > suffix.size() && stem.compare(stem.size() - suffix.size(), suffix.size(), suffix) == 0;
        if (part.tappable) {
            EXPECT_TRUE(named) << part.where << " shows " << part.picture;
        }
    }
    for (const auto& [picture, where] : users)
        EXPECT_EQ(where.size(), 1u) << picture << " is shown by " << where.size() << " parts, first " << where.front();
    // The sofa's four, told apart.
    std::map<std::string, std::string> sofa;
    for (const Part& part : parts)
        if (part.where.rfind("Sofa.csb /front/", 0) == 0) sofa[part.name] = part.picture;
    EXPECT_EQ(sofa, (std::map<std::string, std::string>{{"blue", "sofa_blue.png"},
                                                          {"car", "sofa_car.png"},
                                                          {"drawer", "sofa_drawer.png"},
                                                          {"range", "sofa_range.png"}}));
}

// A close-up scene file that no view of the registry loads belongs to a view left
// out of it, which the views' test above would never build.
TEST(ViewRegistryTest, EveryCloseUpSceneFileOfThePackIsLoadedByAViewOfTheRegistry) {
    const std::vector<std::string> listed = listedFiles(ViewRegistry{});
    const std::vector<std::string> files = closeUpFiles();
    ASSERT_GE(files.size(), 80u);
    for (const std::string& file : files)
        EXPECT_NE(std::find(listed.begin(), listed.end(), file), listed.end())
            << file << " is loaded by no view of Room/ViewRegistry.h";
}

// The room before the light is on: the front wall under a dark veil.
TEST_F(PackPictureTest, TheUnlitRoomsVeilIsDark) {
    engine::Node* room = engine::SceneFile::load("HomeLayer.csb");
    ASSERT_NE(room, nullptr);
    auto* front = room->getChildByName<engine::Node*>("front");
    ASSERT_NE(front, nullptr);
    auto* veil = front->getChildByName<engine::ImageView*>("black");
    ASSERT_NE(veil, nullptr);
    EXPECT_LT(brightness(veil->getTextureFile()), 40.0) << veil->getTextureFile();
}

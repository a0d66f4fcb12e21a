/*
 * Tests the menu that lies over the play screen: its fades, each of its buttons, its titles by
 * language and the way back to the title screen. The first fixture uses a recording content layer
 * and catches opened addresses, so that each button's effect can be seen alone. The second runs
 * the real play screen, for what depends on its header, footer and counters. Sounds are read with
 * effectsPlayed(), which hands over what was played since its last call. Input is blocked during
 * the fades, so tests step past them before tapping.
 */
#include "Scene/MenuLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/FrameLayer.h"
#include "Common/Hint.h"
#include "Common/Item.h"
#include "OverlayTestFixture.h"
#include "PlayScreenFixture.h"
#include "Room/Pad/BoardInput.h"
#include "Room/Pad/DoorInput.h"
#include "Scene/HintViewLayer.h"
#include "Scene/MemoLayer.h"
#include "Scene/RedRemocon.h"
#include "Scene/SettingLayer.h"
#include "Scene/TutorialLayer.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "engine/WeakHandle.h"

namespace {

class MenuLayerTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        // The opener is set on the class and captures this fixture, so it must be taken back in
        // TearDown; a later call would otherwise write into a fixture that no longer exists.
        MenuLayer::setUrlOpenerForTests([this](const std::string& url) { opened.push_back(url); });
        // The title the menu goes back to: a recording layer like the play screen's.
        SceneManager::setContentLayerForTests(SceneManager::TITLE, &RecordingContent::make);
    }
    void TearDown() override {
        MenuLayer::setUrlOpenerForTests(nullptr);
        // These are static members that playSome() changes. They outlast the scene and the
        // fixture, so without the reset a later test would start with a solved puzzle or leftover
        // batteries.
        DoorInput::currentColorTypes = DoorInput::DEFAULT_COLOR_TYPES;
        BoardInput::currentBarList = BoardInput::DEFAULT_BAR_LIST;
        RedRemocon::batteryCount = 0;
        OverlayTest::TearDown();
    }

    // Opened and fully shown.
    MenuLayer* openMenu() {
        // Needs the scene file: create() returns null without it, and the result is not checked
        // here. The content layer then holds the menu.
        MenuLayer* menu = MenuLayer::create();
        content->addChild(menu);
        stepFor(MenuLayer::FADE_SECONDS);
        // Called to discard the opening sound, so that a test's first effectsPlayed() returns just
        // what its own tap caused.
        effectsPlayed();
        return menu;
    }
    static engine::Button* button(MenuLayer* menu, const std::string& name) {
        // Looks among the direct children of the menu's root and returns null for an unknown name,
        // so a test can report a missing button by name.
        return menu->getRoot()->getChildByName<engine::Button*>(name);
    }
    static void tapButton(MenuLayer* menu, const std::string& name) { tapOn(button(menu, name)); }

    // Progress of a game under way, to see what a new game resets and "No" keeps.
    static void playSome() {
        // Sets each value to something a new game would not have, so both outcomes can be told
        // apart. Item 1001 is got but not used, 1002 is got and used. The volumes of 30 and 70 are
        // different: a new game has to keep them.
        ProgressManager::getInstance()->complateCondition(2031);
        Item::createWithId("1001")->obtainItem();
        Item::createWithId("1002")->obtainItem();
        Item::createWithId("1002")->use();
        Hint::createWithId("3001")->releaseHint();
        DataManager::getInstance()->saveHintCount(1);
        DataManager::getInstance()->saveTime(120);
        DataManager::getInstance()->saveTouchCount(40);
        DataManager::getInstance()->saveBgmVolume(30);
        DataManager::getInstance()->saveSeVolume(70);
        DoorInput::currentColorTypes = DoorInput::CORRECT_COLOR_TYPES;
        BoardInput::currentBarList = BoardInput::CORRECT_BAR_LIST;
        RedRemocon::batteryCount = 2;
        // Writes the changed tables out, so that the progress is saved as well as held in memory.
        CsvManager::getInstance()->saveAll();
    }
    static std::string cell(const char* table, const char* id, const char* key) {
        return CsvManager::getInstance()->getCsvData(table)->getValue(id, key);
    }

    FrameLayer* confirmation() const {
        // Returns the first box on the content layer, or null when none is open, which is also how
        // a test sees that the box has closed. The pointer should not be kept past that.
        const auto boxes = overlays<FrameLayer>();
        return boxes.empty() ? nullptr : boxes.front();
    }

    std::vector<std::string> opened;
};

TEST_F(MenuLayerTest, WithoutItsSceneFileNoMenuIsShownAndNothingIsTrapped) {
    engine::FileUtils::getInstance()->setSearchPaths({"res/CsvData"});
    engine::LogCapture log;
    // The menu must fail before it raises its flag, blocks input or adds a veil. A flag or blocker
    // left behind would have no menu to take it down again.
    EXPECT_EQ(MenuLayer::create(), nullptr);
    EXPECT_TRUE(log.contains("MenuLayer: MenuLayer.csb could not be loaded"));
    EXPECT_FALSE(GameManager::getInstance()->isMenuLayer());
    EXPECT_EQ(GameManager::getInstance()->getInteractionBlocker(), nullptr);
    // Nothing lies over the screen beneath: no veil, no blocker.
    EXPECT_TRUE(overlays<BaseLayer>().empty());
}

TEST_F(MenuLayerTest, ItsSceneFileHoldsEveryButtonItLooksUp) {
    engine::LogCapture log;
    MenuLayer* menu = MenuLayer::create();
    EXPECT_EQ(log.count("is missing"), 0u);
    EXPECT_EQ(log.count("SceneFile"), 0u);
    for (const char* name : {"close", "back", "hint", "otherApp", "share", "review", "retry", "help", "aboutAs",
                             "setting", "memo", "line"}) {
        engine::Button* found = button(menu, name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_TRUE(found->isTouchEnabled()) << name;
        // No button lies over another: each is tapped where it shows.
        for (const char* other : {"close", "back", "hint", "otherApp", "share", "review", "retry", "help",
                                  "aboutAs", "setting", "memo", "line"}) {
            // A box always intersects itself, so the button's own name is skipped. The boxes can
            // be compared directly because the buttons share one parent, the menu's root.
            if (std::string(name) == other) continue;
            EXPECT_FALSE(found->getBoundingBox().intersectsRect(button(menu, other)->getBoundingBox()))
                << name << " " << other;
        }
    }
}

TEST_F(MenuLayerTest, OpensOverABlackVeilWithInputBlockedWhileItFadesIn) {
    TouchProbe* probe = TouchProbe::create();
    content->addChild(probe);
    MenuLayer* menu = MenuLayer::create();
    content->addChild(menu);
    EXPECT_TRUE(GameManager::getInstance()->isMenuLayer());
    // Tag 100 marks a menu in use; the way back to the title changes it to -1.
    EXPECT_EQ(menu->getTag(), 100);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"yes.mp3"});
    EXPECT_FLOAT_EQ(engine::Audio::getInstance()->getEffectsVolume(), 0.5f);
    EXPECT_EQ(menu->getOpacity(), 0);
    EXPECT_EQ(menu->getRoot()->getOpacity(), 0);
    EXPECT_TRUE(inputBlocked());

    stepFor(0.25f);
    EXPECT_GT(menu->getOpacity(), 0);
    // 204 is 80 percent of 255. The veil stops there while the root with the buttons goes on to
    // full opacity, so the screen beneath still shows through.
    EXPECT_LT(menu->getOpacity(), 204);
    EXPECT_TRUE(inputBlocked());
    stepFor(0.25f);
    EXPECT_EQ(menu->getOpacity(), 204);
    EXPECT_EQ(menu->getRoot()->getOpacity(), 255);
    EXPECT_FALSE(inputBlocked());

    tap(engine::Vec2(40, 40));  // beside every button: the menu still takes it
    // The menu was added after the probe and so lies above it. A tap that hits no button must not
    // act on the room behind.
    EXPECT_EQ(probe->began, 0);
}

TEST_F(MenuLayerTest, CloseFadesItOutWithInputBlockedAndLowersTheFlag) {
    MenuLayer* menu = openMenu();
    tapButton(menu, "close");
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"no.mp3"});
    EXPECT_FLOAT_EQ(engine::Audio::getInstance()->getEffectsVolume(), 0.8f);
    EXPECT_TRUE(inputBlocked());
    stepFor(0.25f);
    // Halfway through the fade the menu still exists and the flag is still up. The two must go
    // together, or the game would count the menu as closed while it is on screen.
    EXPECT_EQ(overlays<MenuLayer>().size(), 1u);
    EXPECT_TRUE(GameManager::getInstance()->isMenuLayer());
    stepFor(0.25f);
    EXPECT_TRUE(overlays<MenuLayer>().empty());
    EXPECT_FALSE(inputBlocked());
    EXPECT_FALSE(GameManager::getInstance()->isMenuLayer());
}

TEST_F(MenuLayerTest, LinkButtonsHandTheirAddressesToTheHost) {
    struct Row {
        const char* button;
        std::string address;
        // The effects expected for the tap; an empty list means that the button must stay silent.
        std::vector<std::string> sounds;
    };
    const Row rows[] = {
        {"otherApp", NativeLauncher::Url::ABOUT_AS, {"yes.mp3"}},
        {"share", NativeLauncher::Url::TWITTER, {"yes.mp3"}},
        {"review", NativeLauncher::Url::ESCAPE_BAKERY, {"yes.mp3"}},
        {"aboutAs", NativeLauncher::Url::ABOUT_AS, {"yes.mp3"}},
        {"line", "https://messenger.example.net/ti/p/@vantorgames", {}},
    };
    MenuLayer* menu = openMenu();
    for (const Row& row : rows) {
        // Forgets the previous row's address, so each comparison sees what its own button opened
        // and would notice a second call.
        opened.clear();
        tapButton(menu, row.button);
        EXPECT_EQ(opened, std::vector<std::string>{row.address}) << row.button;
        EXPECT_EQ(effectsPlayed(), row.sounds) << row.button;
    }
    // Making one side a std::string has the check compare the characters. If the two constants
    // were equal, the review row above could not tell which of them was used.
    EXPECT_NE(std::string(NativeLauncher::Url::ESCAPE_BAKERY), NativeLauncher::Url::MIVO);
    EXPECT_EQ(overlays<MenuLayer>().size(), 1u);
}

TEST_F(MenuLayerTest, ItsButtonsActEvenWhileWidgetTapsAreIgnored) {
    MenuLayer* menu = openMenu();
    // The flag makes the item bar ignore taps on its menu button, but the menu's own buttons have
    // to work regardless of it.
    GameManager::isTouch = true;
    tapButton(menu, "share");
    EXPECT_EQ(opened, std::vector<std::string>{NativeLauncher::Url::TWITTER});
}

TEST_F(MenuLayerTest, HelpDoesNothing) {
    MenuLayer* menu = openMenu();
    const size_t children = content->getChildrenCount();
    tapButton(menu, "help");
    // A full second, so that something started with a delay would be noticed too.
    stepFor(1.0f);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_EQ(content->getChildrenCount(), children);
}

TEST_F(MenuLayerTest, HintShowsTheCardAboveTheMenuWhichStaysWhenTheCardCloses) {
    MenuLayer* menu = openMenu();
    tapButton(menu, "hint");
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"yes.mp3"});
    const auto cards = overlays<HintViewLayer>();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_GT(cards[0]->getLocalZOrder(), menu->getLocalZOrder());
    // Showing the card also marks the hint as released in its table.
    EXPECT_EQ(cell("Hint.csv", "3001", "isOpen"), "1");

    // Gives the card time to finish opening before its close button is tapped; the second wait
    // covers its closing.
    stepFor(1.0f);
    tapOn(cards[0]->getCloseButton());
    stepFor(1.0f);
    EXPECT_TRUE(overlays<HintViewLayer>().empty());
    EXPECT_EQ(overlays<MenuLayer>(), std::vector<MenuLayer*>{menu});
    EXPECT_TRUE(GameManager::getInstance()->isMenuLayer());
}

TEST_F(MenuLayerTest, MemoOpensThePadAboveTheMenuOnlyWhileThePadMayOpen) {
    MenuLayer* menu = openMenu();
    // The pad may not open yet. The tap must do nothing, and it must not be remembered either:
    // exactly one pad appears after the second tap.
    tapButton(menu, "memo");
    stepFor(0.5f);
    EXPECT_TRUE(overlays<MemoLayer>().empty());

    MemoManager::getInstance()->enabled = true;
    tapButton(menu, "memo");
    stepFor(0.5f);
    const auto pads = overlays<MemoLayer>();
    ASSERT_EQ(pads.size(), 1u);
    EXPECT_EQ(pads[0]->getLocalZOrder(), 200);
    EXPECT_EQ(overlays<MenuLayer>(), std::vector<MenuLayer*>{menu});
}

TEST_F(MenuLayerTest, SettingAddsTheSoundSettingsAboveTheMenu) {
    MenuLayer* menu = openMenu();
    tapButton(menu, "setting");
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"yes.mp3"});
    const auto settings = overlays<SettingLayer>();
    ASSERT_EQ(settings.size(), 1u);
    const auto& children = content->getChildren();
    // Compares the places among the content's children, where the settings come after the menu,
    // rather than the z-orders as for the hint card.
    EXPECT_GT(children.getIndex(settings[0]), children.getIndex(menu));
}

TEST_F(MenuLayerTest, BackFadesTheMusicOutAndGoesToTheTitleKeepingTheProgress) {
    playSome();
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    MenuLayer* menu = openMenu();
    // Turns null when the menu is destroyed, so it can be asked after the scene has gone, when the
    // plain menu pointer may no longer be used.
    const engine::WeakHandle<MenuLayer> alive(menu);
    tapButton(menu, "back");
    EXPECT_EQ(menu->getTag(), -1);
    // The button is off as soon as it is tapped, so a second tap during the fade cannot start
    // another scene change.
    EXPECT_FALSE(button(menu, "back")->isTouchEnabled());
    // The scene type changes at the tap, while the old screen lives on through the transition. The
    // menu's end is therefore checked about three seconds later.
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"yes.mp3"});
    stepFor(0.95f);
    EXPECT_FALSE(engine::Audio::getInstance()->isMusicPlaying());
    stepFor(2.0f);  // the play screen goes, and the menu with it
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isMenuLayer());
    EXPECT_EQ(cell("Condition.csv", "2031", "isComplate"), "1");
    EXPECT_EQ(cell("Item.csv", "1001", "isGet"), "1");
    EXPECT_EQ(DataManager::getInstance()->getTime(), 120);
}

TEST_F(MenuLayerTest, RetryThenNoLeavesTheGameAsItWas) {
    playSome();
    MenuLayer* menu = openMenu();
    tapButton(menu, "retry");
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"yes.mp3"});
    FrameLayer* box = confirmation();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getFrameType(), FrameLayer::YES_NO_BUTTONS);
    EXPECT_EQ(box->getText()->getString(), "Saved game data will be deleted.\n\nIs it ok?");
    // Waits for the box to open fully before its button is tapped; the longer step afterwards lets
    // it close and go.
    stepFor(1.0f);
    tapOn(box->getNoButton());
    stepFor(1.5f);

    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_EQ(overlays<MenuLayer>(), std::vector<MenuLayer*>{menu});
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::GAME);
    // Values from each store are sampled: tables, saved counters and a static member. Opening the
    // box must not have reset any of them before the answer is known.
    EXPECT_EQ(cell("Condition.csv", "2031", "isComplate"), "1");
    EXPECT_EQ(cell("Item.csv", "1002", "isUse"), "1");
    EXPECT_EQ(cell("Hint_English.csv", "3001", "isOpen"), "1");
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), 1);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 40);
    EXPECT_EQ(DoorInput::currentColorTypes, DoorInput::CORRECT_COLOR_TYPES);
}

TEST_F(MenuLayerTest, RetryThenYesStartsANewGameAtTheTitleKeepingTheVolumes) {
    playSome();
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    MenuLayer* menu = openMenu();
    const engine::WeakHandle<MenuLayer> alive(menu);
    tapButton(menu, "retry");
    FrameLayer* box = confirmation();
    ASSERT_NE(box, nullptr);
    stepFor(1.0f);
    tapOn(box->getYesButton());

    // The checks from here to the battery count run without a step in between, so the reset has to
    // be complete when the tap returns and may not wait for the fade.
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    for (const char* condition : {"2001", "2031"}) EXPECT_EQ(cell("Condition.csv", condition, "isComplate"), "0");
    for (const char* item : {"1001", "1002"}) {
        EXPECT_EQ(cell("Item.csv", item, "isGet"), "0");
        EXPECT_EQ(cell("Item.csv", item, "isUse"), "0");
    }
    EXPECT_EQ(cell("Hint_English.csv", "3001", "isOpen"), "0");
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), 0);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 0);
    EXPECT_EQ(DataManager::getInstance()->getTime(), 0);
    // The two values that playSome() stored and a new game leaves alone; resetting the saved data
    // as a whole would lose them.
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 30);
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 70);
    // Static members survive the change of scene, so a new game has to put them back explicitly.
    EXPECT_EQ(DoorInput::currentColorTypes, DoorInput::DEFAULT_COLOR_TYPES);
    EXPECT_EQ(BoardInput::currentBarList, BoardInput::DEFAULT_BAR_LIST);
    EXPECT_EQ(RedRemocon::batteryCount, 0);

    stepFor(0.95f);
    EXPECT_FALSE(engine::Audio::getInstance()->isMusicPlaying());
    stepFor(2.0f);
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isMenuLayer());
}

TEST_F(MenuLayerTest, TheConfirmationIsJapaneseOnJapaneseDevices) {
    // Set before the menu is made, so that the menu and the box are both built under this
    // language.
    setLanguage(engine::LanguageType::JAPANESE);
    MenuLayer* menu = openMenu();
    tapButton(menu, "retry");
    ASSERT_NE(confirmation(), nullptr);
    EXPECT_EQ(confirmation()->getText()->getString(), "これまでのデータは失われます。\n\nよろしいですか？");
}

// Each titled button in both languages.
const struct {
    const char* button;
    const char* japanese;
    const char* english;
} TITLES[] = {
    {"hint", "ヒント", "Hint"},
    {"memo", "メモ", "Memo"},
    {"setting", "サウンド", "Sound"},
    {"retry", "はじめから", "New game"},
    {"help", "ヘルプ", "Help"},
    {"aboutAs", "開発者", "Developer"},
    {"otherApp", "他のアプリ", "More apps"},
    {"share", "シェア", "Share"},
    {"review", "おすすめ", "Recommended"},
    {"line", "LINE", "LINE"},
    {"back", "タイトルへ", "Title"},
};

// One device language and what the menu should show for it. Japanese selects the first title
// column and needs no font name; the other languages share the English column.
struct MenuLanguage {
    engine::LanguageType language;
    bool japanese;
    const char* font;  // of the English titles
};

// MenuLayerTest is already a test fixture, so the parameter comes in through the bare interface
// and not through a second fixture base class.
class MenuLayerLanguageTest : public MenuLayerTest, public ::testing::WithParamInterface<MenuLanguage> {};

TEST_P(MenuLayerLanguageTest, TheTitlesAreJapaneseOnJapaneseDevicesAndEnglishOnTheOthers) {
    setLanguage(GetParam().language);
    MenuLayer* menu = openMenu();
    for (const auto& title : TITLES) {
        engine::Button* found = button(menu, title.button);
        ASSERT_NE(found, nullptr) << title.button;
        EXPECT_EQ(found->getTitleText(), GetParam().japanese ? title.japanese : title.english) << title.button;
        if (!GetParam().japanese) {
            // Checked for the English titles alone, because the Japanese row has a null font name
            // to compare with.
            EXPECT_EQ(found->getTitleFontName(), GetParam().font) << title.button;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuLayerLanguageTest,
                         ::testing::Values(MenuLanguage{engine::LanguageType::JAPANESE, true, nullptr},
                                           MenuLanguage{engine::LanguageType::ENGLISH, false, "NanumBarunGothic.ttf"},
                                           MenuLanguage{engine::LanguageType::KOREAN, false, "NanumBarunGothic.ttf"}));

TEST_F(MenuLayerTest, ShowTutorialLayerAddsATutorialHalfASecondLaterAndCloses) {
    MenuLayer* menu = openMenu();
    menu->showTutorialLayer();
    // The tutorial comes 0.5 s after the call: nothing at 0.4 s, one layer at 0.5 s. The menu has
    // to be gone by 1.0 s.
    stepFor(0.4f);
    EXPECT_TRUE(overlays<TutorialLayer>().empty());
    stepFor(0.1f);
    EXPECT_EQ(overlays<TutorialLayer>().size(), 1u);
    stepFor(0.5f);
    EXPECT_TRUE(overlays<MenuLayer>().empty());
}

}  // namespace

namespace {

class MenuOnThePlayScreenTest : public PlayScreenTest {
protected:
    void SetUp() override {
        PlayScreenTest::SetUp();
        // The memo holder is a singleton that outlives a scene, so a pad left by an earlier test
        // could turn up here. It is destroyed before each test as well as after it.
        MemoManager::destroyInstanceForTests();
        // Stored before runGame(), so the play screen finds the condition already set when it
        // starts.
        seedConditions({TUTORIAL_SEEN});
    }
    void TearDown() override {
        PlayScreenTest::TearDown();
        MemoManager::destroyInstanceForTests();
    }
    // Opened from the item bar's menu button and fully shown.
    MenuLayer* openMenu(GameScene* game) {
        tapOn(game->getItemListLayer()->getMenuButton());
        // Stays null if the tap opened no menu, so the callers assert on the result before using
        // it.
        MenuLayer* menu = nullptr;
        for (engine::Node* child : game->getChildren()) {
            if (auto* found = dynamic_cast<MenuLayer*>(child)) menu = found;
        }
        stepFor(MenuLayer::FADE_SECONDS);
        return menu;
    }
    static engine::Node* panel(GameScene* game, const char* part) {
        // Header and footer are siblings of the play screen's layer, so the path goes up to the
        // parent and down again. No step is checked: both names and the "layer" child have to
        // exist.
        return game->getLayer()->getParent()->getChildByName(part)->getChildByName("layer");
    }
};

TEST_F(MenuOnThePlayScreenTest, ClosingLeavesThePanelsOfHeaderAndFooterHidden) {
    GameScene* game = runGame();
    stepFor(GameScene::START_DELAY + 0.1f);
    MenuLayer* menu = openMenu(game);
    ASSERT_NE(menu, nullptr);
    // Both panels are shown by hand once the menu is open. They are then certain to be visible
    // before the close, so it must be the closing that hides them.
    panel(game, "header")->setVisible(true);
    panel(game, "footer")->setVisible(true);
    tapOn(menu->getRoot()->getChildByName("close"));
    stepFor(MenuLayer::FADE_SECONDS + 0.1f);
    EXPECT_FALSE(GameManager::getInstance()->isMenuLayer());
    EXPECT_FALSE(panel(game, "header")->isVisible());
    EXPECT_FALSE(panel(game, "footer")->isVisible());
}

TEST_F(MenuOnThePlayScreenTest, ANewGameKeepsItsZeroedCountersWhenThePlayScreenGoes) {
    // Seeded before runGame(), so the play screen starts from counters that are not zero and then
    // adds to them.
    settings()->setIntegerForKey("time", 300);
    settings()->setIntegerForKey("touch", 50);
    GameScene* game = runGame();
    stepFor(GameScene::START_DELAY + 0.1f);
    tap(engine::Vec2(320, 500));  // a touch the play screen counts
    MenuLayer* menu = openMenu(game);
    ASSERT_NE(menu, nullptr);
    tapOn(menu->getRoot()->getChildByName("retry"));
    stepFor(1.0f);
    FrameLayer* box = nullptr;
    for (engine::Node* child : game->getChildren()) {
        if (auto* found = dynamic_cast<FrameLayer*>(child)) box = found;
    }
    ASSERT_NE(box, nullptr);
    tapOn(box->getYesButton());
    // The counters are read after the play screen has gone. If it stored its running time and
    // touches on the way out, they would replace the zeros of the new game, and a check right
    // after the tap would miss that.
    stepFor(3.0f);  // through the fade: the play screen has gone
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    EXPECT_EQ(DataManager::getInstance()->getTime(), 0);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 0);
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 100);
}

}  // namespace

/*
 * Runs the play screen on seeded save tables and checks the animal counter in its header, from a
 * single find to the eighth one that leads to the clear scene. Conditions are seeded first;
 * start() then seeds the items, builds the game scene and waits out its start delay, so seeds have
 * to be in place before that call. Tests that loop over cases replace the scene, step one frame
 * for the switch and drop the managers, so that the next round starts from its own seeds.
 */
#include "Scene/BonusListLayer.h"

#include <gtest/gtest.h>

#include "PlayScreenFixture.h"
#include "Scene/ClearScene.h"
#include "Scene/ItemViewLayer.h"

namespace {

// Five of the hunt's eight ids, 1101 to 1108. SQUIRREL, WHALE and GIRAFFE are the three whose
// finds together use up the binoculars.
constexpr ItemManager::BonusAnimal SHEEP{1101}, SQUIRREL{1103}, WHALE{1104}, GIRAFFE{1105}, CROCODILE{1108};
constexpr int BINOCULARS = 1027;

// The size check must come first: with an end longer than the text the unsigned subtraction would
// wrap and compare() would throw. Comparing the end alone lets a texture path carry folders in
// front of its name.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class BonusListLayerTest : public PlayScreenTest {
protected:
    // The default is a game cleared once, because the counter is hidden before that. A test that
    // needs another state seeds the conditions again before it builds the scene.
    void SetUp() override {
        PlayScreenTest::SetUp();
        seedConditions({TUTORIAL_SEEN, CLEARED});
    }
    // Steps 0.1 s past START_DELAY, so that what the scene does at that moment has happened before
    // the test looks.
    void start(const std::set<int>& got, const std::set<int>& used = {}) {
        seedItems(got, used);
        game = runGame();
        stepFor(GameScene::START_DELAY + 0.1f);
    }
    BonusListLayer* counter() const { return game->getBonusListLayer(); }
    std::string shown() const { return counter()->getLabel()->getTextureFile(); }
    // Reads the slot tags, so it tells what the bar shows and not what the item table says.
    bool inBar(int item) const {
        for (int slot = 0; slot < ItemListLayer::SLOT_COUNT; ++slot)
            if (game->getItemListLayer()->getSlot(slot)->getTag() == item) return true;
        return false;
    }
    static bool got(int item) { return ItemManager::getInstance()->getItem(item)->isGet(); }
    static bool used(int item) { return ItemManager::getInstance()->getItem(item)->isUse(); }
    // Comparing the whole list also proves that no second view was opened.
    std::vector<int> zoomViews() const {
        std::vector<int> types;
        for (engine::Node* node : game->getChildren())
            if (auto* view = dynamic_cast<ItemViewLayer*>(node)) types.push_back(view->getItemType());
        return types;
    }

    // Not owned here. After replaceScene() it must not be used until the next runGame() has set
    // it.
    GameScene* game = nullptr;
};

TEST_F(BonusListLayerTest, TheSceneFileHoldsTheLayerAndItsLabel) {
    // Opened before start(), because missing children are logged while the scene is being built.
    engine::LogCapture log;
    start({});
    EXPECT_EQ(missingChildren(log), 0u);
    ASSERT_NE(counter()->getLabel(), nullptr);
    engine::Node* layer = counter()->getChildren().at(0)->getChildByName("layer");
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(layer->getChildByName(Constants::BonusListLayer::GULL), nullptr);
    EXPECT_EQ(counter()->getContentSize(), layer->getContentSize());
}

TEST_F(BonusListLayerTest, HiddenInTheFirstPlaythroughAndShowingTheCountOnceCleared) {
    // Item 1001 in the last row is no bonus animal: three items are got, yet the count shown is 2.
    struct Case {
        std::set<int> conditions;
        std::set<int> got;
        bool visible;
        const char* picture;
    } cases[] = {
        {{TUTORIAL_SEEN}, {}, false, "number_0.png"},
        {{TUTORIAL_SEEN, CLEARED}, {}, true, "number_0.png"},
        {{TUTORIAL_SEEN, CLEARED}, {SHEEP, GIRAFFE, 1001}, true, "number_2.png"},
    };
    for (const Case& c : cases) {
        seedConditions(c.conditions);
        start(c.got);
        EXPECT_EQ(counter()->isVisibleInTree(), c.visible) << c.picture;
        EXPECT_TRUE(endsWith(shown(), c.picture)) << shown();
        director()->replaceScene(engine::Scene::create());
        stepFor(1.0f / 60);
        dropManagers();
    }
}

TEST_F(BonusListLayerTest, ItTakesTheTopOfTheHeaderAndLeavesTheItemBarItsTouches) {
    start({});
    const engine::Rect box = counter()->getWorldBoundingBox();
    const engine::Rect bar = game->getItemListLayer()->getWorldBoundingBox();
    // Y grows upward, so the counter's lower edge may meet the bar's upper edge but not lie below
    // it; overlapping boxes would compete for the same touches.
    EXPECT_GE(box.getMinY(), bar.getMaxY());
    EXPECT_LE(box.getMaxY(), 1136.0f);
    EXPECT_GT(box.size.width, 0.0f);
    // The number sits inside the box that takes its touches.
    const engine::Rect label = counter()->getLabel()->getWorldBoundingBox();
    // Two opposite corners are enough, as both boxes are upright rectangles.
    EXPECT_TRUE(box.containsPoint(engine::Vec2(label.getMinX(), label.getMinY())));
    EXPECT_TRUE(box.containsPoint(engine::Vec2(label.getMaxX(), label.getMaxY())));
}

TEST_F(BonusListLayerTest, AFindShowsItsZoomViewWithTheSoundCountsItAndNeverEntersTheBar) {
    start({});
    counter()->addGinger(SHEEP);
    EXPECT_TRUE(endsWith(shown(), "number_1.png"));
    EXPECT_EQ(BonusListLayer::getGingerCount(), 1);
    // A find sets both flags in one call.
    EXPECT_TRUE(got(SHEEP) && used(SHEEP));
    EXPECT_EQ(zoomViews(), std::vector<int>{SHEEP});
    EXPECT_EQ(effects(SoundManager::fileName::ITEM_GET), 1u);
    EXPECT_FALSE(inBar(SHEEP));
    // The bar did not open it: its own close leaves it.
    EXPECT_EQ(game->getItemListLayer()->getLastItemViewLayer(), nullptr);

    // Saved at once: a restart rebuilds the count from the table.
    engine::Director::reset();
    dropManagers();
    // The managers are made anew on this access, so a count that had lived in memory alone would
    // read 0 here.
    EXPECT_EQ(BonusListLayer::getGingerCount(), 1);
}

TEST_F(BonusListLayerTest, TheThirdWindowAnimalInAnyOrderTakesTheBinocularsFromTheBar) {
    // Each window animal comes last in one of the orders, so a rule tied to one particular animal
    // would fail in some round.
    const std::vector<std::vector<int>> orders = {
        {SQUIRREL, WHALE, GIRAFFE}, {GIRAFFE, SQUIRREL, WHALE}, {WHALE, GIRAFFE, SQUIRREL}};
    for (const auto& order : orders) {
        start({BINOCULARS});
        ASSERT_TRUE(inBar(BINOCULARS));
        counter()->addGinger(static_cast<ItemManager::BonusAnimal>(order[0]));
        // The sheep is no window animal. With it three animals are found after the next call, and
        // the binoculars must still be there: the number of finds alone doesn't decide.
        counter()->addGinger(SHEEP);
        counter()->addGinger(static_cast<ItemManager::BonusAnimal>(order[1]));
        EXPECT_TRUE(inBar(BINOCULARS)) << order[0] << "," << order[1];
        counter()->addGinger(static_cast<ItemManager::BonusAnimal>(order[2]));
        EXPECT_FALSE(inBar(BINOCULARS)) << order[2];
        EXPECT_TRUE(used(BINOCULARS));
        director()->replaceScene(engine::Scene::create());
        stepFor(1.0f / 60);
        dropManagers();
    }
}

TEST_F(BonusListLayerTest, TheEighthFindBlocksInputFadesTheMusicSavesAndLeadsOnToTheClearScene) {
    start({1101, 1102, 1103, 1104, 1105, 1106, 1107});
    // Gives the touch count a 1 to save; reading it from the settings after the find shows that
    // the find itself wrote it.
    tap(engine::Vec2(320, 500));
    ASSERT_TRUE(audio()->isMusicPlaying());
    engine::Scene* playScene = director()->getRunningScene();
    counter()->addGinger(CROCODILE);
    EXPECT_TRUE(endsWith(shown(), "number_8.png"));
    EXPECT_EQ(zoomViews(), std::vector<int>{CROCODILE});
    EXPECT_NE(GameManager::getInstance()->getInteractionBlocker(), nullptr);
    EXPECT_EQ(settings()->getIntegerForKey(DataManager::TOUCH_COUNT), 1);

    // The switch is due 1 s after the find: at 0.9 s the game is still current, at 1.1 s the clear
    // scene has been built.
    stepFor(0.9f);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::GAME);
    stepFor(0.2f);
    // The clear scene is built and counts all eight before it starts the hunt over.
    auto* clear = dynamic_cast<ClearScene*>(SceneManager::getInstance()->getCurrentScene());
    ASSERT_NE(clear, nullptr);
    EXPECT_TRUE(clear->isPerfect());
    // While the fade runs, the scene manager already names the new scene and the director still
    // runs the old one.
    EXPECT_EQ(director()->getRunningScene(), playScene);
    EXPECT_TRUE(director()->isInTransition());
    stepFor(0.8f);
    EXPECT_FALSE(audio()->isMusicPlaying());
    stepFor(1.3f);
    // The clear scene sits inside an engine scene, hence the comparison with its parent.
    EXPECT_EQ(director()->getRunningScene(), clear->getParent());
}

TEST_F(BonusListLayerTest, APlayScreenStartingWithEveryAnimalFoundLeadsOnAsTheEighthFindWould) {
    // Both conditions are needed: seven animals, or eight without an earlier clear, leave the play
    // screen running.
    struct Case {
        bool cleared;
        std::set<int> got;
        bool leads;
    } cases[] = {
        {true, {1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108}, true},
        {true, {1101, 1102, 1103, 1104, 1105, 1106, 1107}, false},
        {false, {1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108}, false},
    };
    for (const Case& c : cases) {
        seedConditions(c.cleared ? std::set<int>{TUTORIAL_SEEN, CLEARED} : std::set<int>{TUTORIAL_SEEN});
        seedItems(c.got);
        game = runGame();
        // Looks 0.1 s before and 0.1 s after the delay ends. Nothing may be blocked at the first
        // look, even in the case that leads on.
        stepFor(GameScene::START_DELAY - 0.1f);
        EXPECT_EQ(GameManager::getInstance()->getInteractionBlocker(), nullptr);
        stepFor(0.2f);
        EXPECT_EQ(GameManager::getInstance()->getInteractionBlocker() != nullptr, c.leads) << c.got.size();
        stepFor(1.0f);
        auto* clear = dynamic_cast<ClearScene*>(SceneManager::getInstance()->getCurrentScene());
        EXPECT_EQ(clear != nullptr, c.leads) << c.got.size() << " cleared " << c.cleared;
        if (clear) {
            EXPECT_TRUE(clear->isPerfect());
        }
        // Lets a fade in progress finish before the next round replaces the scene.
        stepFor(2.1f);
        director()->replaceScene(engine::Scene::create());
        stepFor(1.0f / 60);
        dropManagers();
    }
}

}  // namespace

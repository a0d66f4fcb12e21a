/*
 * Tests the item bar inside a running scene: its six slots, the selection, the zoom views it opens
 * and its menu button. A test seeds the saved items, opens the bar, then calls it directly or
 * injects taps and advances time with stepFor(). It checks slot contents, opacities, open views,
 * played effects and the saved flags, which read "got,used". Seeding has to come before openBar(),
 * since the bar fills its slots from the saved items when it starts. Selection, open view and
 * input block last from one call to the next, so the order of taps and steps matters.
 */
#include "Scene/ItemListLayer.h"

#include <gtest/gtest.h>

#include "ItemBarFixture.h"
#include "Scene/MenuLayer.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"

namespace {

using engine::Vec2;
using Tags = std::vector<int>;

// Item ids. Their numeric order matters: a freshly started bar sorts by id, so expected slot lists
// depend on KEY < CARROT < COIN < HAMMER.
constexpr int KEY = 1001;
constexpr int MATCH_STICK = 1002;
constexpr int CARROT = 1005;
constexpr int COIN = 1009;
constexpr int HAMMER = 1021;

class ItemListLayerTest : public ItemBarTest {};

TEST_F(ItemListLayerTest, SceneFileHoldsEveryChildTheBarLooksUp) {
    // Captures from before the direct load until after openBar(), so the log checks at the end
    // cover both the file itself and the bar's own lookups in it.
    engine::LogCapture log;
    engine::Node* root = engine::SceneFile::load(Constants::ItemListLayer::NAME);
    ASSERT_NE(root, nullptr);
    auto* list = root->getChildByName<engine::ImageView*>(Constants::ItemListLayer::ITEMLIST);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getChildByName<engine::Button*>(Constants::ItemListLayer::MENU), nullptr);
    for (int n = 1; n <= 6; ++n) {
        // The scene file numbers its slots 1 to 6, while getSlot() and getSlotImage() count from
        // 0.
        auto* slot = list->getChildByName<engine::Button*>(Constants::ItemListLayer::ITEM(n));
        ASSERT_NE(slot, nullptr) << n;
        EXPECT_NE(slot->getChildByName<engine::ImageView*>(Constants::ItemListLayer::IMAGE), nullptr) << n;
    }
    openBar();
    EXPECT_EQ(bar->getContentSize(), list->getContentSize());
    EXPECT_EQ(missingChildren(log), 0u);
    EXPECT_EQ(log.count("not found"), 0u);
    EXPECT_EQ(log.count("could not be loaded"), 0u);
}

TEST_F(ItemListLayerTest, WithoutItsSceneFileTheBarLogsWhatIsMissingAndStillKeepsTheItems) {
    // Leaves the tables and the item pictures reachable, so the scene file is what fails to load
    // and adding an item can still be checked.
    engine::FileUtils::getInstance()->setSearchPaths({"res/CsvData", "res/Items/Images"});
    seedItems({KEY});
    engine::LogCapture log;
    openBar();
    EXPECT_TRUE(log.contains("ItemListLayer.csb"));
    EXPECT_TRUE(log.contains("\"itemList\""));
    bar->addItem(CARROT, true);
    EXPECT_EQ(slots(), (Tags{KEY, CARROT, 0, 0, 0, 0}));
    EXPECT_EQ(bar->getMenuButton(), nullptr);
    EXPECT_EQ(savedFlags(CARROT), "1,0");
}

TEST_F(ItemListLayerTest, StartsWithTheHeldItemsInIdOrderAndNoBonusAnimal) {
    seedItems({CARROT, KEY, 1102, COIN}, {MATCH_STICK, 1003});
    engine::LogCapture log;
    openBar();
    // The used items 1002 and 1003 take no slot, and neither does 1102, although it is held. The
    // other three close up from the left in id order: 1001, 1005, 1009.
    EXPECT_EQ(slots(), (Tags{KEY, CARROT, COIN, 0, 0, 0}));
    EXPECT_EQ(opacities(), (std::vector<int>{64, 64, 64, 64, 64, 64}));
    EXPECT_EQ(bar->getSlotImage(0)->getTextureFile(), "Key.jpg.png");
    EXPECT_EQ(bar->getCurrentItemCount(), 3);
    EXPECT_EQ(bar->getCurrentItemType(), 0);
    EXPECT_TRUE(log.contains("1005"));
    EXPECT_TRUE(views().empty()) << "a start-up opens no zoom view";
}

TEST_F(ItemListLayerTest, PickUpOrderGivesWayToIdOrderAfterARestart) {
    openBar();
    for (int id : {HAMMER, CARROT, KEY}) bar->addItem(id, false);
    // Pick-ups fill slots in the order they come. The removal then leaves a gap at slot 1 and
    // nothing moves up. The restart rebuilds the bar from the saved flags, so the carrot, saved as
    // used, is gone and the rest stand in id order without a gap.
    EXPECT_EQ(slots(), (Tags{HAMMER, CARROT, KEY, 0, 0, 0}));
    bar->removeItem(CARROT, true);
    EXPECT_EQ(slots(), (Tags{HAMMER, 0, KEY, 0, 0, 0}));

    restart();
    EXPECT_EQ(slots(), (Tags{KEY, HAMMER, 0, 0, 0, 0}));
    EXPECT_EQ(savedFlags(CARROT), "1,1");
}

TEST_F(ItemListLayerTest, APickUpIsSavedAndTakesTheFirstFreeSlotOnce) {
    openBar();
    bar->addItem(KEY, false);
    bar->addItem(CARROT, false);
    // Frees slot 0 while the carrot keeps slot 1, so the first free slot now lies before an
    // occupied one. The hammer has to land in slot 0, and adding it a second time must not fill
    // slot 2 as well.
    bar->removeItem(KEY, false);
    bar->addItem(HAMMER, false);
    bar->addItem(HAMMER, false);
    EXPECT_EQ(slots(), (Tags{HAMMER, CARROT, 0, 0, 0, 0}));
    EXPECT_EQ(bar->getSlot(0)->getOpacity(), 64);
    EXPECT_EQ(bar->getSlotImage(0)->getTextureFile(), "Hammer.jpg.png");
    EXPECT_EQ(savedFlags(HAMMER), "1,0");
    EXPECT_EQ(savedFlags(KEY), "1,0") << "taken from the bar without being used";
}

TEST_F(ItemListLayerTest, WithSixOtherItemsHeldAPickUpIsRecordedButTakesNoSlot) {
    seedItems({1001, 1002, 1003, 1004, 1005, 1006});
    openBar();
    const Tags full = slots();
    // Asks for the zoom view too. With no free slot neither the view nor its sound comes, yet the
    // item is saved as got, so it is not lost.
    bar->addItem(HAMMER, true);
    EXPECT_EQ(slots(), full);
    EXPECT_EQ(savedFlags(HAMMER), "1,0");
    EXPECT_TRUE(views().empty());
    EXPECT_EQ(effects(SoundManager::fileName::ITEM_GET), 0u);
}

TEST_F(ItemListLayerTest, APickUpOpensItsZoomViewOnlyWhenNoneIsOpen) {
    openBar();
    bar->addItem(KEY, true);
    ASSERT_EQ(views().size(), 1u);
    EXPECT_EQ(views()[0]->getItemType(), KEY);
    EXPECT_EQ(bar->getLastItemViewLayer(), views()[0]);
    EXPECT_EQ(effects(SoundManager::fileName::ITEM_GET), 1u);

    // The key's view is still open, so this pick-up takes slot 1 without a second view, and the
    // sound count stays at 1: the sound goes with the view, not with the pick-up.
    bar->addItem(CARROT, true);
    EXPECT_EQ(views().size(), 1u);
    EXPECT_EQ(effects(SoundManager::fileName::ITEM_GET), 1u);
    EXPECT_EQ(slots(), (Tags{KEY, CARROT, 0, 0, 0, 0}));
}

TEST_F(ItemListLayerTest, FirstTapSelectsSecondOpensThirdDoesNothing) {
    seedItems({KEY, CARROT});
    openBar();
    tapSlot(1);
    EXPECT_EQ(bar->getCurrentItemType(), CARROT);
    EXPECT_EQ(opacities(), (std::vector<int>{64, 255, 64, 64, 64, 64}));
    EXPECT_EQ(effects(SoundManager::fileName::YES_BTN), 1u);
    EXPECT_TRUE(views().empty());

    tapSlot(1);
    ASSERT_EQ(views().size(), 1u);
    EXPECT_EQ(views()[0]->getItemType(), CARROT);
    // Waits out the input block that follows the opening. Without the wait the third tap would be
    // dropped by the block and would show nothing about how the bar treats it.
    stepFor(0.5f);
    tapSlot(1);
    stepFor(0.5f);
    EXPECT_EQ(views().size(), 1u);
    EXPECT_EQ(effects(SoundManager::fileName::YES_BTN), 1u);
}

TEST_F(ItemListLayerTest, WhileAViewIsOpenAnotherItemIsSelectedThenSwappedIn) {
    seedItems({KEY, CARROT});
    openBar();
    tapSlot(0);
    tapSlot(0);
    stepFor(0.5f);
    ItemViewLayer* keyView = bar->getLastItemViewLayer();
    ASSERT_NE(keyView, nullptr);
    // Held a moment past its removal, as an autorelease in that frame would.
    keyView->retain();

    tapSlot(1);
    EXPECT_EQ(bar->getCurrentItemType(), CARROT);
    EXPECT_EQ(views(), std::vector<ItemViewLayer*>{keyView});

    tapSlot(1);
    // The swap runs in steps: 0.1 s after the tap the old view is still leaving, and by 0.25 s the
    // carrot's view has replaced it. The tap between the two falls inside the 0.5 s block and must
    // not move the selection back to the key.
    stepFor(0.1f);
    EXPECT_EQ(views(), std::vector<ItemViewLayer*>{keyView}) << "the key's view is on its way out";
    tapSlot(0);
    EXPECT_EQ(bar->getCurrentItemType(), CARROT) << "input is blocked for 0.5 s";
    stepFor(0.15f);
    ASSERT_EQ(views().size(), 1u);
    EXPECT_EQ(views()[0]->getItemType(), CARROT);
    EXPECT_EQ(bar->getLastItemViewLayer(), views()[0]);
    // Gives up the hold on the old view once the new one exists. The flag has to stay up
    // afterwards, so the end of an old view may not lower it while another is open.
    keyView->release();
    EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer());

    // The flag still says a view is open: a pick-up opens no second one.
    bar->addItem(HAMMER, true);
    EXPECT_EQ(views().size(), 1u);
}

TEST_F(ItemListLayerTest, AZoomViewOpenedElsewhereIsLeftAlone) {
    seedItems({KEY});
    openBar();
    tapSlot(0);
    // As the bonus counter opens one for an animal.
    ItemViewLayer* animal = ItemViewLayer::createWithItemType(1104);
    content->addChild(animal);
    stepFor(0.5f);
    // The key is already selected, so this tap would normally open its view. The animal's view is
    // open but is not the bar's own, so the tap neither replaces it nor adds a second, and
    // closeItemViewLayer() does not close it either.
    tapSlot(0);
    bar->closeItemViewLayer();
    stepFor(0.5f);
    EXPECT_EQ(views(), std::vector<ItemViewLayer*>{animal});
    EXPECT_EQ(bar->getCurrentItemType(), KEY);
}

TEST_F(ItemListLayerTest, ACancelledTouchOnASlotActsAsATap) {
    seedItems({KEY});
    openBar();
    engine::TouchInjector::began(slotCentre(0));
    // No ended event follows; the cancel alone has to complete the selection.
    engine::TouchInjector::cancelled(slotCentre(0));
    EXPECT_EQ(bar->getCurrentItemType(), KEY);
}

TEST_F(ItemListLayerTest, TouchesOnEmptySlotsAreIgnored) {
    seedItems({KEY});
    openBar();
    bar->removeItem(KEY, false);
    // Slot 0 was filled and then emptied, slot 3 was never filled. Both must behave alike: no
    // selection and no sound.
    for (int slot : {0, 3}) tapSlot(slot);
    EXPECT_EQ(bar->getCurrentItemType(), 0);
    EXPECT_EQ(effects(SoundManager::fileName::YES_BTN), 0u);
}

TEST_F(ItemListLayerTest, RemovingTheSelectedItemEmptiesItsSlotAndClearsTheSelection) {
    seedItems({KEY, CARROT, HAMMER});
    openBar();
    tapSlot(1);
    bar->removeItem(CARROT, true);
    EXPECT_EQ(bar->getCurrentItemType(), 0);
    EXPECT_EQ(slots(), (Tags{KEY, 0, HAMMER, 0, 0, 0}));
    // An emptied slot drops to opacity 0, unlike a slot empty from the start, which shows 64. The
    // next selection evens this out: it sets the chosen slot to 255 and the other five to 64, the
    // emptied one included.
    EXPECT_EQ(opacities(), (std::vector<int>{64, 0, 64, 64, 64, 64}));
    EXPECT_EQ(bar->getSlotImage(1)->getTextureFile(), Constants::ImageFileName::CLEAR);
    EXPECT_EQ(savedFlags(CARROT), "1,1");

    tapSlot(2);
    EXPECT_EQ(opacities(), (std::vector<int>{64, 64, 255, 64, 64, 64}));
}

TEST_F(ItemListLayerTest, RemovalRecordsOnlyWhatTheBarHolds) {
    seedItems({KEY});
    openBar();
    bar->removeItem(HAMMER, true);
    // The call asked for the hammer to be marked as used, but the bar does not hold it, so both
    // flags stay 0. Otherwise an item never picked up would count as used.
    EXPECT_EQ(savedFlags(HAMMER), "0,0");
    bar->removeItem(KEY, false);
    EXPECT_EQ(savedFlags(KEY), "1,0");
}

TEST_F(ItemListLayerTest, HidingTheSelectedItemClearsTheSelection) {
    seedItems({KEY, CARROT});
    openBar();
    tapSlot(0);
    // Hiding an item that is not selected leaves the selection alone; hiding the selected one,
    // further down, clears it and dims its slot to 64.
    bar->setVisible(CARROT, false);
    EXPECT_FALSE(bar->getSlot(1)->isVisible());
    EXPECT_EQ(bar->getCurrentItemType(), KEY);
    bar->setVisible(KEY, false);
    EXPECT_EQ(bar->getCurrentItemType(), 0);
    EXPECT_EQ(opacities(), (std::vector<int>{64, 64, 64, 64, 64, 64}));
    bar->setVisible(CARROT, true);
    EXPECT_TRUE(bar->getSlot(1)->isVisible());
}

TEST_F(ItemListLayerTest, SlotPositionsAndPictureReloads) {
    seedItems({KEY, CARROT});
    openBar();
    EXPECT_EQ(bar->getItemPosition(CARROT), bar->getSlot(1)->getPosition());
    EXPECT_EQ(bar->getItemPosition(HAMMER), Vec2());
    // slots() reports empty slots as 0, so a search for id 0 could match one of them. It must give
    // the zero position, as for an item that is not held.
    EXPECT_EQ(bar->getItemPosition(0), Vec2());

    bar->removeItem(KEY, false);
    bar->getSlotImage(1)->loadTexture("");
    // Sets the pictures again from what each slot holds: CLEAR for the emptied slot 0, the
    // carrot's picture for slot 1.
    bar->loadTexture();
    EXPECT_EQ(bar->getSlotImage(0)->getTextureFile(), Constants::ImageFileName::CLEAR);
    EXPECT_EQ(bar->getSlotImage(1)->getTextureFile(), "Carrot.jpg.png");
}

TEST_F(ItemListLayerTest, TheMenuButtonOpensTheMenuOnTheCurrentScene) {
    openBar();
    engine::Button* menu = bar->getMenuButton();
    ASSERT_NE(menu, nullptr);
    // Despite its name, true means that widget taps are ignored. The first tap therefore opens
    // nothing, and the same tap works once the flag is down.
    GameManager::isTouch = true;
    tapOn(menu);
    EXPECT_EQ(childrenOfType<MenuLayer>(content), 0u);
    GameManager::isTouch = false;
    tapOn(menu);
    EXPECT_EQ(childrenOfType<MenuLayer>(content), 1u);
}

TEST_F(ItemListLayerTest, TheBarSwallowsTouchesOnItselfOnly) {
    openBar();
    TouchProbe* probe = TouchProbe::create();
    // Placed beneath the bar, so the probe counts just those touches the bar lets through. BAR_Y
    // is the bar's lower edge: 5 points above it the bar takes the touch, 5 points below it the
    // probe does.
    content->addChild(probe, -1);
    tap(Vec2(320, BAR_Y + 5));
    EXPECT_EQ(probe->began, 0);
    tap(Vec2(320, BAR_Y - 5));
    EXPECT_EQ(probe->began, 1);
}

}  // namespace

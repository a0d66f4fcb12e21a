/*
 * Checks the item picture that reacts to taps, first alone on a scene and then inside a zoom view
 * on the real play screen. Alone, it is tested for its tap action, its one-second picture change
 * and the delayed showing of a root node. On the play screen two held parts are combined: one is
 * enlarged, the other selected in the bar, and a tap on the enlarged one updates bar and save at
 * once while the picture follows a second later. The parts must be seeded before the play screen
 * opens, because the bar takes its items from the save.
 */
#include "Scene/ItemLayer.h"

#include <gtest/gtest.h>

#include "ItemBarFixture.h"
#include "engine/EventDispatcher.h"

namespace {

using engine::Vec2;
using Tags = std::vector<int>;

class ItemLayerTest : public ItemBarTest {
protected:
    // The base set-up runs first. The picture is then attached to running content, so that
    // injected touches reach it and stepFor moves its actions.
    void SetUp() override {
        ItemBarTest::SetUp();
        content = runContent();
        image = ItemLayer::create();
        image->loadTexture("Key.jpg");
        image->setPosition(320, 468);
        content->addChild(image);
    }
    // A point inside the picture, given in its own coordinates and converted, so it stays right if
    // the picture is placed elsewhere.
    Vec2 centre() const { return image->convertToWorldSpace(Vec2(200, 200)); }
    // An interaction blocker exists for as long as input is being ignored.
    static bool inputIgnored() { return GameManager::getInstance()->getInteractionBlocker() != nullptr; }

    ItemLayer* image = nullptr;
};

TEST_F(ItemLayerTest, AnEmptyImageThatTakesTouches) {
    ItemLayer* bare = ItemLayer::create();
    EXPECT_EQ(bare->getItemType(), 0);
    EXPECT_EQ(bare->getTextureFile(), "");
    EXPECT_TRUE(bare->isTouchEnabled());
}

TEST_F(ItemLayerTest, ATapActionRunsWhenATouchEndsOnTheWidgetOnly) {
    int taps = 0;
    image->setWidgetEvent(image, [&taps] { ++taps; });
    tap(centre());
    EXPECT_EQ(taps, 1);
    // Two touches that must not count: one cancelled on the picture, and one that starts on it but
    // ends outside at (5, 5).
    engine::TouchInjector::began(centre());
    engine::TouchInjector::cancelled(centre());
    engine::TouchInjector::began(centre());
    engine::TouchInjector::moved(Vec2(5, 5));
    engine::TouchInjector::ended(Vec2(5, 5));
    EXPECT_EQ(taps, 1);
    // Not the base layer's binding: the input flag plays no part.
    GameManager::isTouch = true;
    tap(centre());
    EXPECT_EQ(taps, 2);
}

TEST_F(ItemLayerTest, APictureChangeFadesOverOneSecondWithInputIgnored) {
    int called = 0;
    image->changeTexture("Match.jpg", [&called] { ++called; });
    EXPECT_TRUE(inputIgnored());
    // The change is half fade-out, half fade-in. At 0.5 s the old picture is fully transparent and
    // the new file is already loaded, so the swap is not seen.
    stepFor(0.5f);
    EXPECT_EQ(image->getOpacity(), 0);
    EXPECT_EQ(image->getTextureFile(), "Match.jpg");
    stepFor(0.4f);
    EXPECT_GT(image->getOpacity(), 0);
    // At 0.9 s the new picture is partly visible, but the callback and the sound wait for the full
    // second.
    EXPECT_EQ(called, 0);
    EXPECT_EQ(effects(SoundManager::fileName::GREATE), 0u);
    stepFor(0.1f);
    EXPECT_EQ(image->getOpacity(), 255);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(effects(SoundManager::fileName::GREATE), 1u);
    EXPECT_FALSE(inputIgnored());
}

TEST_F(ItemLayerTest, ARootNodeShowsHalfASecondAfterItJoins) {
    engine::Node* root = engine::Node::create();
    root->setPosition(40, 40);
    image->setRootNode(root);
    EXPECT_EQ(root->getParent(), image);
    // Joining moves the node from (40, 40) to the picture's origin.
    EXPECT_EQ(root->getPosition(), Vec2());
    EXPECT_FALSE(root->isVisible());
    // Stepped to 0.45 s and then 0.55 s, just either side of the half second.
    stepFor(0.45f);
    EXPECT_FALSE(root->isVisible());
    stepFor(0.1f);
    EXPECT_TRUE(root->isVisible());
}

// Enlarge one part, select the other in the bar, tap the enlarged part.
struct Combination {
    const char* className;
    // The part whose zoom view is open and gets the tap; selected is the part chosen in the bar.
    int shown;
    int selected;
    int result;
    const char* resultPicture;
};

// Combines the play screen fixture with one pairing per run.
class CombinationTest : public ItemPlayTest, public ::testing::WithParamInterface<Combination> {};

TEST_P(CombinationTest, BothPartsMakeTheResult) {
    const Combination c = GetParam();
    // This item is in no pairing. It fills slot 0 throughout, so the result has to land in slot 1,
    // and it later serves as the unrelated selection.
    constexpr int KEY = 1001;
    seedItems({KEY, c.shown, c.selected});
    ASSERT_NE(openPlayScreen(), nullptr);
    ItemViewLayer* view = enlarge(c.shown);
    ASSERT_NE(view, nullptr);
    auto* image = dynamic_cast<ItemLayer*>(view->getItemImage());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getTypeName(), c.className);
    select(c.selected);
    tapImage(view);

    // Records and bar change at the tap; the result takes the first free slot.
    EXPECT_EQ(slots(), (Tags{KEY, c.result, 0, 0, 0, 0}));
    // Both parts are now held and used, while the result is held and unused.
    EXPECT_EQ(savedFlags(c.shown), "1,1");
    EXPECT_EQ(savedFlags(c.selected), "1,1");
    EXPECT_EQ(savedFlags(c.result), "1,0");
    EXPECT_EQ(ItemManager::getCurrentItemType(), 0);
    EXPECT_EQ(views().size(), 1u);
    EXPECT_EQ(effects(SoundManager::fileName::ITEM_GET), 0u);
    // The records have changed, but the picture keeps its old type until its fade ends. Steps to
    // 0.5 s, 0.95 s and 1.05 s below bracket that moment.
    EXPECT_EQ(image->getItemType(), c.shown);

    stepFor(0.5f);
    EXPECT_EQ(image->getTextureFile(), c.resultPicture);
    tapImage(view);  // input is ignored during the change
    stepFor(0.45f);
    EXPECT_EQ(image->getItemType(), c.shown);
    EXPECT_EQ(effects(SoundManager::fileName::GREATE), 0u);
    stepFor(0.1f);
    EXPECT_EQ(image->getItemType(), c.result);
    EXPECT_EQ(effects(SoundManager::fileName::GREATE), 1u);

    // The result takes no further tap, whatever is selected.
    select(KEY);
    tapImage(view);
    // Longer than a whole picture change, so a second combination would have shown itself by now.
    stepFor(1.1f);
    EXPECT_EQ(slots(), (Tags{KEY, c.result, 0, 0, 0, 0}));
    EXPECT_EQ(effects(SoundManager::fileName::GREATE), 1u);

    // Closing flies to the result's slot.
    engine::ImageView* panel = view->getPanel();
    const Vec2 start = panel->getPosition();
    // The flight ends 35 to the right of the slot's x and at y 936 + 70 = 1006. Slot 1 holds the
    // result, so the view must aim by its new item, not by the part it opened with.
    const Vec2 target(bar->getSlot(1)->getPositionX() + 35, 936 + 70);
    view->close();
    // Half of the 0.2 s flight, so the panel is midway between start and target.
    stepFor(0.1f);
    EXPECT_NEAR(panel->getPositionX(), (start.x + target.x) / 2, 0.5f);
    EXPECT_NEAR(panel->getPositionY(), (start.y + target.y) / 2, 0.5f);
    stepFor(0.15f);
    EXPECT_TRUE(views().empty());
    EXPECT_EQ(slots(), (Tags{KEY, c.result, 0, 0, 0, 0}));
}

// Each pair is listed in both orders, since either part may be the enlarged one.
INSTANTIATE_TEST_SUITE_P(
    EveryPairing, CombinationTest,
    ::testing::Values(Combination{"Match", 1003, 1002, 1004, "Match.jpg"},
                      Combination{"Match", 1002, 1003, 1004, "Match.jpg"},
                      Combination{"PhoneCable", 1006, 1007, 1008, "PhoneCable.jpg"},
                      Combination{"PhoneCable", 1007, 1006, 1008, "PhoneCable.jpg"},
                      Combination{"IceCream", 1013, 1014, 1015, "IceCone.jpg"},
                      Combination{"IceCream", 1014, 1013, 1015, "IceCone.jpg"}),
    [](const ::testing::TestParamInfo<Combination>& info) {
        // The shown id makes the name unique, as in Match1003 and Match1002; the class name alone
        // would repeat, and test names in a suite must differ.
        return std::string(info.param.className) + std::to_string(info.param.shown);
    });

TEST_F(ItemPlayTest, APartTappedWithoutItsPartnerSelectedDoesNothing) {
    constexpr int KEY = 1001;
    seedItems({KEY, 1002, 1003});
    ASSERT_NE(openPlayScreen(), nullptr);
    ItemViewLayer* view = enlarge(1003);
    ASSERT_NE(view, nullptr);
    // 0 stands for no selection and has to come first, because a selection stays in place for the
    // following rounds.
    for (int selected : {0, KEY, 1003}) {
        // Skipped for 0, which is the tag of an empty slot: select would tap the first empty one.
        if (selected) select(selected);
        tapImage(view);
        stepFor(1.1f);
        EXPECT_EQ(slots(), (Tags{KEY, 1002, 1003, 0, 0, 0})) << selected;
    }
    EXPECT_EQ(effects(SoundManager::fileName::GREATE), 0u);
    EXPECT_EQ(static_cast<ItemLayer*>(view->getItemImage())->getItemType(), 1003);
}

}  // namespace

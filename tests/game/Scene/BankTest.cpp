/*
 * Plays the bank item enlarged in its zoom view. A tap with the hammer selected swaps the bank for
 * the coin in the records at once, while the picture, the sounds and the input block follow over 3
 * s. The other tests check that neither an empty hand nor the key does this, and that a later
 * close flies to the coin's slot.
 */
#include "Scene/Bank.h"

#include <gtest/gtest.h>

#include "ItemBarFixture.h"

namespace {

using engine::Vec2;
using Tags = std::vector<int>;

constexpr int KEY = 1001;
constexpr int COIN = 1010;
constexpr int BANK = 1017;
constexpr int HAMMER = 1021;

class BankTest : public ItemPlayTest {
protected:
    void SetUp() override {
        ItemPlayTest::SetUp();
        seedItems({KEY, BANK, HAMMER});
        ASSERT_NE(openPlayScreen(), nullptr);
        view = enlarge(BANK);
        ASSERT_NE(view, nullptr);
        bank = dynamic_cast<Bank*>(view->getItemImage());
        ASSERT_NE(bank, nullptr);
    }
    ItemViewLayer* view = nullptr;
    Bank* bank = nullptr;
};

TEST_F(BankTest, TheHammerBreaksItIntoTheCoin) {
    select(HAMMER);
    tapImage(view);
    // The coin takes the bank's slot and the hammer's slot empties before the picture has changed:
    // the records do not wait for the animation.
    EXPECT_EQ(slots(), (Tags{KEY, COIN, 0, 0, 0, 0}));
    EXPECT_EQ(savedFlags(HAMMER), "1,1");
    EXPECT_EQ(savedFlags(BANK), "1,1");
    EXPECT_EQ(savedFlags(COIN), "1,0");
    EXPECT_EQ(bank->getItemType(), BANK);

    stepFor(1.0f);
    EXPECT_EQ(bank->getColor(), engine::Color3B(0, 0, 0));
    tapSlot(0);
    EXPECT_EQ(ItemManager::getCurrentItemType(), 0) << "input is blocked for 3 s";
    EXPECT_EQ(bank->getTextureFile(), "Bank.jpg");
    EXPECT_EQ(effects(SoundManager::fileName::BREAK_GLASS), 0u);
    // Brings the time to 1.5 s after the tap, when picture, type and breaking sound change
    // together.
    stepFor(0.5f);
    EXPECT_EQ(bank->getTextureFile(), "Coin.jpg");
    EXPECT_EQ(bank->getItemType(), COIN);
    EXPECT_EQ(effects(SoundManager::fileName::BREAK_GLASS), 1u);
    stepFor(1.45f);
    EXPECT_EQ(effects(SoundManager::fileName::GREATE), 0u);
    stepFor(0.1f);
    EXPECT_EQ(bank->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(effects(SoundManager::fileName::GREATE), 1u);
    tapSlot(0);
    EXPECT_EQ(ItemManager::getCurrentItemType(), KEY);
}

TEST_F(BankTest, NothingButTheHammerBreaksIt) {
    // 0 stands for no selection, KEY for a wrong one.
    for (int selected : {0, KEY}) {
        if (selected) select(selected);
        tapImage(view);
        stepFor(3.1f);
        EXPECT_EQ(slots(), (Tags{KEY, BANK, HAMMER, 0, 0, 0})) << selected;
        EXPECT_EQ(bank->getItemType(), BANK);
    }
    EXPECT_EQ(effects(SoundManager::fileName::BREAK_GLASS), 0u);
}

TEST_F(BankTest, ClosingAfterTheBreakFliesToTheCoin) {
    select(HAMMER);
    tapImage(view);
    stepFor(3.1f);
    const Vec2 start = view->getPanel()->getPosition();
    const Vec2 target(bar->getSlot(1)->getPositionX() + 35, 936 + 70);
    view->close();
    stepFor(0.1f);
    // Half the way after 0.1 s fits a flight of 0.2 s, so the view is gone by 0.25 s.
    EXPECT_NEAR(view->getPanel()->getPositionX(), (start.x + target.x) / 2, 0.5f);
    stepFor(0.15f);
    EXPECT_TRUE(views().empty());
    EXPECT_EQ(slots(), (Tags{KEY, COIN, 0, 0, 0, 0}));
}

}  // namespace

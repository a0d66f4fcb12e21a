/*
 * Puts a coin in the slot and checks that the slot and the green box under it both close, leaving
 * the merry-go-round on top. The three views are pushed in that order because the coin's use is
 * followed by two pops.
 */
#include "Room/Closeup/GreenBoxInsert.h"

#include <gtest/gtest.h>

#include "CornerRulesFixture.h"
#include "Room/Closeup/GreenBox.h"
#include "Room/Closeup/MerryGoRound.h"

namespace {

constexpr int COIN = 1009;
constexpr int AGAIN_COIN = 1032;
constexpr int GREEN_BOX_OPENED = 2051;
constexpr const char* COIN_SOUND = "insert_coin.mp3";

class GreenBoxInsertTest : public CornerRulesTest {};

TEST_F(GreenBoxInsertTest, WithoutACoinTheSlotDoesNothing) {
    GreenBoxInsert* slot = push(GreenBoxInsert::create());
    tapOn(slot->getPoints().at(0));
    select(1005);
    tapOn(slot->getPoints().at(0));
    EXPECT_EQ(blockers(), 0u);
    // Waits past the two seconds a coin takes, so a late pop would be caught too.
    stepFor(2.5f);
    EXPECT_EQ(top(), slot);
}

TEST_F(GreenBoxInsertTest, ACoinGoesInAndTheSlotAndTheBoxGoTwoSecondsLater) {
    for (int coin : {COIN, AGAIN_COIN}) {
        reseed({{GREEN_BOX_OPENED}});
        MerryGoRound* ride = push(MerryGoRound::create());
        push(GreenBox::create());
        GreenBoxInsert* slot = push(GreenBoxInsert::create());
        select(coin);
        takeEffects();
        tapOn(slot->getPoints().at(0));
        EXPECT_TRUE(used(coin)) << coin;
        // One block belongs to the coin and ends with its 2 s, the other to the leaving.
        EXPECT_EQ(blockers(), 2u) << coin;
        stepFor(1.25f);
        EXPECT_EQ(takeEffects(), std::vector<std::string>{COIN_SOUND}) << coin;
        // The steps add up to 1.95 s here, just before the pops, and to 2.05 s after the next one.
        stepFor(0.7f);
        EXPECT_EQ(top(), slot) << coin;
        stepFor(0.1f);
        EXPECT_EQ(top(), ride) << coin;
        // The leave block holds on past the coin's 2 s, to 3.5 s after the tap.
        stepFor(1.35f);
        EXPECT_EQ(blockers(), 1u) << coin;
        stepFor(0.25f);
        EXPECT_EQ(blockers(), 0u) << coin;
        pop();
    }
}

}  // namespace

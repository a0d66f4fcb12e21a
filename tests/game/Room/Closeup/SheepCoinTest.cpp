/*
 * Gets the first coin, sees the object hidden, then records CLEARED and expects it to show again
 * and to give the second coin's id when tapped.
 */
#include "Room/Closeup/SheepCoin.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"

namespace {

constexpr int COIN = 1009;
constexpr int SECOND_COIN = 1032;

class SheepCoinTest : public CornerTest {};

TEST_F(SheepCoinTest, TheSecondPlaythroughBindsTheSecondCoinThoughTheFirstWasTaken) {
    give(COIN);
    SheepCoin* coin = push(SheepCoin::create());
    expectLooks(coin, {{"obj", "hidden"}}, "first taken");
    pop();
    complete(CLEARED);
    coin = push(SheepCoin::create());
    expectLooks(coin, {{"obj", "shown"}}, "cleared");
    tapPart(coin, "obj");
    stepFor(0.3f);
    EXPECT_TRUE(got(SECOND_COIN));
}

}  // namespace

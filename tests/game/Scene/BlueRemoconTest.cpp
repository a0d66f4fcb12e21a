/*
 * Plays the blue remote in its zoom view: two batteries go in under the lid, one a tap, and then a
 * tap on the remote starts its cut scene. The static batteryCount matches the item records once
 * the remote is open, so each test chooses its start through the sets given to play. Steps just
 * before and just after a deadline pin how long input is held.
 */
#include "Scene/BlueRemocon.h"

#include <gtest/gtest.h>

#include "RemoconFixture.h"

namespace {

using Tags = std::vector<int>;

class BlueRemoconTest : public RemoconTest {};

TEST_F(BlueRemoconTest, OneBatteryInEarlierShowsOnTheLeftAndTheSecondReadiesTheRemote) {
    ASSERT_NE(play({BLUE_REMOTE, BATTERY_2}, {BATTERY_1}), nullptr);
    ASSERT_NE(openRemote<BlueRemocon>(BLUE_REMOTE), nullptr);
    EXPECT_EQ(BlueRemocon::batteryCount, 1);
    tapRemote();
    tapLid();
    EXPECT_EQ(remote->getLeftBattery()->getOpacity(), 255);
    EXPECT_EQ(remote->getRightBattery()->getOpacity(), 0);

    select(BATTERY_2);
    tapLid();
    EXPECT_EQ(BlueRemocon::batteryCount, 2);
    EXPECT_TRUE(used(BATTERY_2));
    // The count and the records change with the tap; the battery's picture and the end of the hold
    // come later.
    EXPECT_EQ(slots(), (Tags{BLUE_REMOTE, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ItemManager::getCurrentItemType(), 0);
    // The second battery holds input for about 2.5 s: still held at 2.45 s, free at 2.55 s.
    stepFor(2.45f);
    EXPECT_TRUE(held());
    EXPECT_EQ(remote->getRightBattery()->getOpacity(), 255);
    EXPECT_FALSE(remote->getLid()->isTouchEnabled());
    stepFor(0.1f);
    EXPECT_FALSE(held());
}

TEST_F(BlueRemoconTest, TwoFreshBatteriesGoInOneATap) {
    ASSERT_NE(play({BLUE_REMOTE, BATTERY_1, BATTERY_2}), nullptr);
    ASSERT_NE(openRemote<BlueRemocon>(BLUE_REMOTE), nullptr);
    tapRemote();
    tapLid();
    EXPECT_EQ(remote->getLeftBattery()->getOpacity(), 0);
    select(BATTERY_1);
    tapLid();
    EXPECT_EQ(BlueRemocon::batteryCount, 1);
    EXPECT_TRUE(used(BATTERY_1));
    // The same battery cannot go in twice: it has left the bar.
    tapLid();
    EXPECT_EQ(BlueRemocon::batteryCount, 1);
    // The first battery holds input for about 1 s: still held at 0.95 s, free at 1.05 s.
    stepFor(0.95f);
    EXPECT_TRUE(held());
    stepFor(0.1f);
    EXPECT_FALSE(held());
    EXPECT_EQ(remote->getLeftBattery()->getOpacity(), 255);
    EXPECT_EQ(remote->getRightBattery()->getOpacity(), 0);
    tapRemote();  // not ready yet
    EXPECT_EQ(cutScene<SweaterAction>(), nullptr);
    // The lid stays touchable while a battery is missing; with both in, it no longer takes taps.
    EXPECT_TRUE(remote->getLid()->isTouchEnabled());

    select(BATTERY_2);
    tapLid();
    EXPECT_EQ(BlueRemocon::batteryCount, 2);
    stepFor(2.6f);
    tapRemote();
    EXPECT_EQ(blockers(), 1u);
}

TEST_F(BlueRemoconTest, TheRemoteStaysInTheBarUntilItsSceneEndsAndIsReplacedByTheRedRemotesBattery) {
    ASSERT_NE(play({BLUE_REMOTE}, {BATTERY_1, BATTERY_2}), nullptr);
    ASSERT_NE(openRemote<BlueRemocon>(BLUE_REMOTE), nullptr);
    EXPECT_EQ(BlueRemocon::batteryCount, 2);
    audio()->clearPlayedEffects();
    tapRemote();  // ready from the records: the action at once
    EXPECT_EQ(effects(SoundManager::fileName::BTN_CUTE), 1u);
    EXPECT_EQ(blockers(), 1u);
    // The cut scene appears between 0.45 and 0.55 s after the tap, and the zoom view is gone by
    // 0.85 s.
    stepFor(0.45f);
    EXPECT_EQ(cutScene<SweaterAction>(), nullptr);
    stepFor(0.1f);
    EXPECT_NE(cutScene<SweaterAction>(), nullptr);
    stepFor(0.3f);
    EXPECT_TRUE(views().empty());
    EXPECT_EQ(slots(), (Tags{BLUE_REMOTE, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(used(BLUE_REMOTE));

    stepFor(15.0f);  // 15.85 s after the tap
    EXPECT_EQ(slots(), (Tags{BLUE_REMOTE, 0, 0, 0, 0, 0}));
    stepFor(0.2f);  // the scene ended 16 s after the tap
    EXPECT_EQ(cutScene<SweaterAction>(), nullptr);
    EXPECT_TRUE(used(BLUE_REMOTE));
    EXPECT_EQ(slots(), (Tags{RED_BATTERY, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(done(2041));
    ASSERT_NE(bar->getLastItemViewLayer(), nullptr);
    EXPECT_EQ(bar->getLastItemViewLayer()->getItemType(), RED_BATTERY);
    // The remote's own block outlasts the scene; the battery's zoom view blocks 0.3 s.
    EXPECT_EQ(blockers(), 2u);
    stepFor(0.5f);
    EXPECT_EQ(blockers(), 0u);
}

}  // namespace

/*
 * Walks the first remote through its stages: a tap on the remote shows the back, a tap on the lid
 * opens it, a second lid tap with the battery selected inserts it, and a last tap on the remote
 * starts the door scene. Both items are spent only at that last tap, so closing the view earlier
 * undoes the insertion. The number of inserted batteries is a static member of RedRemocon, shared
 * by successive views, which is why the tests check that it is back at 0.
 */
#include "Scene/RedRemocon.h"

#include <gtest/gtest.h>

#include "RemoconFixture.h"
#include "engine/Log.h"

namespace {

using Tags = std::vector<int>;

class RedRemoconTest : public RemoconTest {
protected:
    void SetUp() override {
        RemoconTest::SetUp();
        ASSERT_NE(play({RED_REMOTE, RED_BATTERY}), nullptr);
        ASSERT_NE(openRemote<RedRemocon>(RED_REMOTE), nullptr);
    }
    // The order matters: the first tap shows the back that carries the lid, the next opens the
    // lid, and the battery must be selected before the second lid tap, which acts on the
    // selection. Input is still blocked on return, so callers step about 2.6 s before they touch
    // anything else.
    void insertBattery() {
        tapRemote();
        tapLid();
        select(RED_BATTERY);
        tapLid();
    }
};

TEST_F(RedRemoconTest, TheSceneFileStartsWithTheBackHiddenTheLidShutAndNoBatteries) {
    ASSERT_NE(remote->getBack(), nullptr);
    ASSERT_NE(remote->getLeftBattery(), nullptr);
    ASSERT_NE(remote->getRightBattery(), nullptr);
    ASSERT_NE(remote->getLid(), nullptr);
    EXPECT_FALSE(remote->getBack()->isVisible());
    EXPECT_EQ(remote->getLid()->getOpacity(), 255);
    EXPECT_EQ(remote->getLeftBattery()->getOpacity(), 0);
    EXPECT_EQ(remote->getRightBattery()->getOpacity(), 0);
    EXPECT_EQ(remote->getTextureFile(), "RemoconRed.jpg");
    EXPECT_EQ(remote->getItemType(), RED_REMOTE);
    EXPECT_EQ(RedRemocon::batteryCount, 0);
}

TEST_F(RedRemoconTest, TheBackTheLidAndTheBatteryThenTheDoorScene) {
    tapRemote();
    EXPECT_TRUE(remote->getBack()->isVisible());
    tapRemote();  // not ready: nothing more
    EXPECT_TRUE(remote->getBack()->isVisible());
    // Drops the sounds of the earlier taps so that the count below covers the lid alone.
    audio()->clearPlayedEffects();
    tapLid();
    EXPECT_EQ(remote->getLid()->getOpacity(), 0);
    EXPECT_EQ(remote->getLeftBattery()->getOpacity(), 0);
    EXPECT_EQ(remote->getRightBattery()->getOpacity(), 0);
    EXPECT_EQ(effects(SoundManager::fileName::DOOR_CLOSE_LIGHT), 1u);
    tapLid();  // nothing selected
    EXPECT_EQ(RedRemocon::batteryCount, 0);

    select(RED_BATTERY);
    tapLid();
    // One battery item fills both slots, so the count goes from 0 straight to 2.
    EXPECT_EQ(RedRemocon::batteryCount, 2);
    EXPECT_TRUE(held());
    EXPECT_EQ(effects(SoundManager::fileName::GREATE), 1u);
    EXPECT_EQ(slots(), (Tags{RED_REMOTE, RED_BATTERY, 0, 0, 0, 0}));  // the battery stays until the action
    stepFor(1.05f);
    EXPECT_EQ(remote->getLeftBattery()->getOpacity(), 255);
    EXPECT_EQ(remote->getRightBattery()->getOpacity(), 255);
    stepFor(0.4f);  // 1.45 s
    EXPECT_EQ(remote->getBack()->getOpacity(), 255);
    // The back is still opaque at 1.45 s, partly faded at 2.05 s and gone at 2.55 s, when the
    // input block has lifted as well.
    stepFor(0.6f);  // 2.05 s
    EXPECT_LT(remote->getBack()->getOpacity(), 255);
    EXPECT_FALSE(remote->getLid()->isTouchEnabled());
    EXPECT_TRUE(held());
    stepFor(0.5f);  // 2.55 s
    EXPECT_FALSE(held());
    EXPECT_EQ(remote->getBack()->getOpacity(), 0);

    audio()->clearPlayedEffects();
    tapRemote();
    EXPECT_EQ(slots(), (Tags{0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(used(RED_REMOTE));
    EXPECT_TRUE(used(RED_BATTERY));
    EXPECT_TRUE(done(2049));
    EXPECT_EQ(effects(SoundManager::fileName::BTN_CUTE), 1u);
    EXPECT_EQ(blockers(), 1u);
    EXPECT_EQ(cutScene<DoorAction>(), nullptr);
    // Brackets the delay of the door scene: absent 0.95 s after the tap, present at 1.05 s. The
    // items and condition 2049 have changed already at the tap itself.
    stepFor(0.95f);
    EXPECT_EQ(cutScene<DoorAction>(), nullptr);
    stepFor(0.1f);
    EXPECT_NE(cutScene<DoorAction>(), nullptr);
    stepFor(0.3f);
    EXPECT_TRUE(views().empty());  // the zoom view flew away
    stepFor(5.7f);                 // just past 7 s after the tap: the scene has ended too
    EXPECT_EQ(blockers(), 0u);
}

TEST_F(RedRemoconTest, AnUnfittingBatteryDoesNothingOnceTheLidIsOpen) {
    tapRemote();
    tapLid();
    // Added while the zoom view is open, so that a battery of another remote can be selected
    // beside the right one.
    ItemManager::addItem(BATTERY_1);
    select(BATTERY_1);
    tapLid();
    EXPECT_EQ(RedRemocon::batteryCount, 0);
    EXPECT_FALSE(held());
    EXPECT_EQ(remote->getLeftBattery()->getOpacity(), 0);
}

TEST_F(RedRemoconTest, TheBatteryComesOutWhenTheViewIsClosedBeforeTheAction) {
    insertBattery();
    stepFor(2.6f);
    view->close();
    stepFor(0.5f);
    EXPECT_FALSE(used(RED_BATTERY));
    ASSERT_NE(openRemote<RedRemocon>(RED_REMOTE), nullptr);
    // The static count would still be 2 if neither closing nor reopening had reset it. The tap
    // below then shows the back again instead of starting the door scene.
    EXPECT_EQ(RedRemocon::batteryCount, 0);
    EXPECT_FALSE(remote->getBack()->isVisible());
    tapRemote();
    EXPECT_TRUE(remote->getBack()->isVisible());
    EXPECT_FALSE(done(2049));
}

TEST_F(RedRemoconTest, WithoutItsSceneFileTheRemoteIsAPictureThatSaysSo) {
    // With no search paths the scene file cannot be found. The log capture has to exist before the
    // remote is created, since the message comes during creation.
    engine::FileUtils::getInstance()->setSearchPaths({});
    engine::LogCapture log;
    RedRemocon* bare = RedRemocon::createWithItemType(RED_REMOTE);
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(log.contains("Remocon: RedRemocon.csb could not be loaded"));
    EXPECT_EQ(bare->getLid(), nullptr);
}

}  // namespace

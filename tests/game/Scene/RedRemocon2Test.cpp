/*
 * Plays the second remote through its zoom view on a save where CLEARED is already complete. The
 * battery is spent as soon as it goes in, so it outlives the view: after closing and reopening,
 * one tap on the remote starts the door scene. The tests work through the fixture's view and
 * remote pointers, which openRemote replaces at each opening.
 */
#include "Scene/RedRemocon2.h"

#include <gtest/gtest.h>

#include "RemoconFixture.h"

namespace {

using Tags = std::vector<int>;

class RedRemocon2Test : public RemoconTest {
protected:
    void SetUp() override {
        RemoconTest::SetUp();
        ASSERT_NE(play({SECOND_REMOTE, SECOND_BATTERY}, {}, {CLEARED}), nullptr);
        ASSERT_NE(openRemote<RedRemocon2>(SECOND_REMOTE), nullptr);
    }
};

TEST_F(RedRemocon2Test, TheBatteryGoesInAtOnceAndShowsBothPictures) {
    EXPECT_EQ(remote->getTextureFile(), "RemoconBlue.jpg");
    tapRemote();
    tapLid();
    EXPECT_EQ(remote->getLeftBattery()->getOpacity(), 0);
    EXPECT_EQ(remote->getRightBattery()->getOpacity(), 0);
    select(SECOND_BATTERY);
    tapLid();
    // The item is marked used and leaves the bar on this very tap, before the pictures have
    // appeared.
    EXPECT_TRUE(used(SECOND_BATTERY));
    EXPECT_EQ(slots(), (Tags{SECOND_REMOTE, 0, 0, 0, 0, 0}));
    // The input block lifts between 2.45 s and 2.55 s after the battery goes in.
    stepFor(2.45f);
    EXPECT_TRUE(held());
    EXPECT_EQ(remote->getLeftBattery()->getOpacity(), 255);
    EXPECT_EQ(remote->getRightBattery()->getOpacity(), 255);
    stepFor(0.1f);
    EXPECT_FALSE(held());
}

TEST_F(RedRemocon2Test, ReopenedWithItsBatteryInTheFirstTapStartsTheDoorScene) {
    tapRemote();
    tapLid();
    select(SECOND_BATTERY);
    tapLid();
    stepFor(2.6f);
    view->close();
    stepFor(0.5f);

    ASSERT_NE(openRemote<RedRemocon2>(SECOND_REMOTE), nullptr);
    EXPECT_FALSE(remote->getBack()->isVisible());
    tapRemote();
    EXPECT_TRUE(done(2105));
    EXPECT_TRUE(used(SECOND_REMOTE));
    EXPECT_EQ(slots(), (Tags{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(blockers(), 1u);
    stepFor(1.05f);
    EXPECT_NE(cutScene<DoorAction>(), nullptr);
    stepFor(0.3f);
    EXPECT_TRUE(views().empty());
}

}  // namespace

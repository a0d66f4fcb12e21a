/*
 * Taps one drawer open and shut and checks its pictures, its two items, its sounds and what is
 * taken from it. Each test completes PAD_SOLVED and OPENED_ONCE before it pushes the drawer, so a
 * single tap is enough to open it. Popping and pushing again builds a new drawer from the saved
 * records, which separates what is remembered (a taken item) from what is not (the drawer being
 * open).
 */
#include "Room/Closeup/Drawer.h"

#include <gtest/gtest.h>

#include "../CloseUpFixture.h"

namespace {

using namespace fixture;

class DrawerTest : public CloseUpTest {
protected:
    FixtureDrawer* pushDrawer() { return push(FixtureDrawer::create()); }
};

// ---- the drawer

TEST_F(DrawerTest, ADrawerTogglesWithItsSoundsAndPicturesEachTime) {
    complete(PAD_SOLVED);
    complete(OPENED_ONCE);
    FixtureDrawer* drawer = pushDrawer();
    // The shut drawer's open picture is only at opacity 0, not hidden, so it still takes the tap
    // that opens the drawer.
    EXPECT_EQ(drawer->openPicture->getOpacity(), 0);
    EXPECT_FALSE(drawer->item->isVisible());
    EXPECT_TRUE(drawer->obj->isVisible());
    takeEffects();
    // The second round proves that shutting restores the starting state in full.
    for (int round = 0; round < 2; ++round) {
        tapOn(drawer->openPicture);
        EXPECT_FLOAT_EQ(effectVolume(DRAWER_OPEN), 0.5f);
        EXPECT_EQ(takeEffects(), std::vector<std::string>{DRAWER_OPEN});
        EXPECT_EQ(drawer->openPicture->getOpacity(), 255);
        EXPECT_TRUE(drawer->item->isVisible());
        EXPECT_FALSE(drawer->obj->isVisible());
        // Tapped beside the key: the drawer itself.
        tap(centreOf(drawer->openPicture) + engine::Vec2(120, 0));
        EXPECT_EQ(takeEffects(), std::vector<std::string>{DRAWER_SHUT});
        EXPECT_EQ(drawer->openPicture->getOpacity(), 0);
        EXPECT_FALSE(drawer->item->isVisible());
        EXPECT_TRUE(drawer->obj->isVisible());
    }
}

TEST_F(DrawerTest, ADrawerReopensShutAndATakenItemStaysHidden) {
    complete(PAD_SOLVED);
    complete(OPENED_ONCE);
    FixtureDrawer* drawer = pushDrawer();
    tapOn(drawer->openPicture);
    tapOn(drawer->item);
    stepFor(0.3f);
    EXPECT_TRUE(got(KEY));
    ItemManager::closeItemViewLayer();
    stepFor(1.1f);
    pop();

    FixtureDrawer* again = pushDrawer();
    EXPECT_EQ(again->openPicture->getOpacity(), 0);
    EXPECT_FALSE(again->item->isVisible());
    tapOn(again->openPicture);
    EXPECT_EQ(again->openPicture->getOpacity(), 255);
    EXPECT_FALSE(again->item->isVisible());
}

TEST_F(DrawerTest, TheSecondPlaythroughsItemShowsInTheOpenDrawerOnlyAfterTheClearAndUntilTaken) {
    complete(PAD_SOLVED);
    complete(OPENED_ONCE);
    // With the key already got, the first item stays hidden and only item2 can appear in the
    // drawer.
    give(KEY);
    FixtureDrawer* drawer = pushDrawer();
    tapOn(drawer->openPicture);
    EXPECT_FALSE(drawer->item2->isVisible());
    pop();

    complete(CLEARED);
    drawer = pushDrawer();
    tapOn(drawer->openPicture);
    EXPECT_FALSE(drawer->item->isVisible());
    EXPECT_TRUE(drawer->item2->isVisible());
    tapOn(drawer->item2);
    stepFor(0.3f);
    EXPECT_TRUE(got(SECOND_CONE));
    ItemManager::closeItemViewLayer();
    stepFor(1.1f);
    pop();

    // CLEARED is still complete here, so only having taken the item can hide item2.
    drawer = pushDrawer();
    tapOn(drawer->openPicture);
    EXPECT_FALSE(drawer->item2->isVisible());
}

}  // namespace

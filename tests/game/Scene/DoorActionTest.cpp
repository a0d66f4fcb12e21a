/*
 * Plays the door cut scene over a running play screen and checks it against a timeline: fade in,
 * sound, vanishing car, room refresh and removal. A test first calls play to build the game, then
 * start to add the scene, and stepFor moves the time on. Input stays blocked, as held reports,
 * from the start until the scene is gone.
 */
#include "Scene/DoorAction.h"

#include <gtest/gtest.h>

#include "RemoconFixture.h"
#include "engine/Log.h"

namespace {

class DoorActionTest : public RemoconTest {
protected:
    // Adds the scene straight to the container without pushing it as a view, so the game still
    // counts one object layer. It needs a game, so play must have run.
    DoorAction* start() {
        DoorAction* scene = DoorAction::create();
        game->getLayer()->addChild(scene);
        return scene;
    }
    engine::Widget* child(DoorAction* scene, const char* name) const {
        return scene->getRoot()->getChildByName<engine::Widget*>(name);
    }

};

TEST_F(DoorActionTest, NoTouchReachesTheRoomHeaderOrFooterAndTheViewsRefreshAsItFades) {
    ASSERT_NE(play({1001}), nullptr);
    const int wall = room()->getCurrentPoint();
    // The first point is tapped again at the end, where it has to turn the room; that shows the
    // earlier taps failed because of the block and not because they hit nothing.
    const std::vector<engine::Vec2> presses = {{560, 100}, {80, 100}, {120, 1006}, {320, 568}};

    audio()->clearPlayedEffects();
    DoorAction* scene = start();
    EXPECT_TRUE(held());
    EXPECT_EQ(scene->getRoot()->getOpacity(), 0);
    stepFor(1.0f);
    EXPECT_EQ(scene->getRoot()->getOpacity(), 255);
    for (const engine::Vec2& at : presses) tap(at);
    EXPECT_EQ(room()->getCurrentPoint(), wall);
    EXPECT_EQ(ItemManager::getCurrentItemType(), 0);
    EXPECT_EQ(game->getObjectLayers().size(), 1u);

    stepFor(1.45f);  // 2.45 s
    // The checks at 2.45 s and 2.55 s bracket the sound: none before, exactly one after.
    EXPECT_EQ(effects(SoundManager::fileName::F1), 0u);
    EXPECT_EQ(child(scene, "car")->getOpacity(), 255);
    stepFor(0.1f);
    EXPECT_EQ(effects(SoundManager::fileName::F1), 1u);
    stepFor(1.0f);  // 3.55 s
    EXPECT_EQ(child(scene, "car")->getOpacity(), 0);
    for (const engine::Vec2& at : presses) tap(at);
    EXPECT_EQ(room()->getCurrentPoint(), wall);
    EXPECT_EQ(ItemManager::getCurrentItemType(), 0);

    // At 5 s the room refreshes while the scene is still there, fading: it shows
    // the car and the open door the red remote's condition brings.
    ProgressManager::getInstance()->complateCondition(2049);
    stepFor(1.4f);  // 4.95 s
    ASSERT_NE(roomChild("back", "car"), nullptr);
    // The condition was completed at 3.55 s, yet the car is still hidden: the room shows a change
    // only when it is refreshed.
    EXPECT_FALSE(roomChild("back", "car")->isVisible());
    stepFor(0.1f);  // 5.05 s
    EXPECT_TRUE(roomChild("back", "car")->isVisible());
    EXPECT_TRUE(roomChild("back", "open")->isVisible());
    EXPECT_EQ(scene->getParent(), game->getLayer());
    EXPECT_LT(scene->getRoot()->getOpacity(), 255);
    EXPECT_TRUE(held());
    stepFor(1.0f);  // 6.05 s
    EXPECT_EQ(cutScene<DoorAction>(), nullptr);
    EXPECT_FALSE(held());
    tap(presses[0]);
    stepFor(0.5f);
    EXPECT_NE(room()->getCurrentPoint(), wall);
}

TEST_F(DoorActionTest, WhatTheSceneShowsFollowsThePlaythroughAndTheCone) {
    struct Case {
        bool cleared;
        bool coneUsed;
        bool obj;
        bool escape;
    };
    // Only a first play with the cone used hides obj, while escape depends on cleared alone.
    const Case cases[] = {
        {false, false, true, false},
        {false, true, false, false},
        {true, false, true, true},
        {true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cleared ? "cleared" : "first play") + (c.coneUsed ? ", cone used" : ""));
        std::set<int> complete;
        if (c.cleared) complete.insert(CLEARED);
        std::set<int> usedItems;
        if (c.coneUsed) usedItems.insert(ItemManager::ICE_CONE);
        // Drops the previous case's director and managers, so that its progress and used items
        // cannot leak into the next one.
        engine::Director::reset();
        dropManagers();
        ASSERT_NE(play({}, usedItems, complete), nullptr);
        DoorAction* scene = start();
        EXPECT_EQ(child(scene, "obj")->isVisible(), c.obj);
        EXPECT_EQ(child(scene, "escape")->isVisible(), c.escape);
    }
}

TEST_F(DoorActionTest, WithoutItsSceneFileTheSceneStillEndsAndLiftsTheBlock) {
    ASSERT_NE(play({}), nullptr);
    // Emptied only after play, so that the play screen has its files and just the cut scene fails
    // to load.
    engine::FileUtils::getInstance()->setSearchPaths({});
    engine::LogCapture log;
    start();
    EXPECT_TRUE(log.contains("DoorAction: DoorAction.csb could not be loaded"));
    EXPECT_TRUE(held());
    stepFor(6.05f);
    EXPECT_EQ(cutScene<DoorAction>(), nullptr);
    EXPECT_FALSE(held());
}

}  // namespace

/*
 * Plays the sweater cut scene on a play screen stepped by hand and checks what is shown at given
 * moments and what the game state holds afterwards. The fixture first gets the play screen ready,
 * then start adds the scene to the game's layer, and each test advances the clock to just before
 * and just after a change. Input is held from the start until the scene removes itself at about
 * 15.5 s, which is also when the inventory changes.
 */
#include "Scene/SweaterAction.h"

#include <gtest/gtest.h>

#include "RemoconFixture.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"

namespace {

using Tags = std::vector<int>;

class SweaterActionTest : public RemoconTest {
protected:
    void SetUp() override {
        RemoconTest::SetUp();
        // Every test starts with the blue remote in the bar and both batteries given as the second
        // list; the end-of-scene test relies on that remote being there to be replaced.
        ASSERT_NE(play({BLUE_REMOTE}, {BATTERY_1, BATTERY_2}), nullptr);
    }
    SweaterAction* start() {
        SweaterAction* scene = SweaterAction::create();
        game->getLayer()->addChild(scene);
        return scene;
    }
    static engine::Widget* child(engine::Node* parent, const char* name) {
        return parent->getChildByName<engine::Widget*>(name);
    }
    ObjectLayer* topView() const { return game->getObjectLayers().back(); }
};

TEST_F(SweaterActionTest, TheFramesFlickerThenTheViewIsHiddenFromThreeTo14Point5Seconds) {
    SweaterAction* scene = start();
    engine::Widget* front = child(scene->getRoot(), "front");
    engine::Widget* one = child(front, "1");
    engine::Widget* two = child(front, "2");
    EXPECT_TRUE(held());
    EXPECT_EQ(scene->getRoot()->getOpacity(), 0);
    stepFor(1.0f);
    EXPECT_EQ(scene->getRoot()->getOpacity(), 255);
    // Every 0.05 s the counter goes 1, 2, 0, ...: frame "2", neither, frame "1".
    std::string seen;
    for (int n = 0; n < 6; ++n) {
        stepFor(0.05f);
        seen += one->isVisible() ? "1" : two->isVisible() ? "2" : "-";
    }
    EXPECT_EQ(seen, "2-12-1");

    // The clock stands at 1.3 s here: 1.0 s of fade-in plus six flicker steps of 0.05 s. Adding
    // 1.65 s stops just short of the hiding at 3 s.
    stepFor(1.65f);  // 2.95 s
    EXPECT_TRUE(topView()->isVisible());
    stepFor(0.1f);  // 3.05 s
    EXPECT_FALSE(topView()->isVisible());
    EXPECT_FALSE(one->isVisible());
    EXPECT_FALSE(two->isVisible());
    stepFor(11.35f);  // 14.4 s
    EXPECT_FALSE(topView()->isVisible());
    stepFor(0.15f);  // 14.55 s
    EXPECT_TRUE(topView()->isVisible());
    EXPECT_EQ(cutScene<SweaterAction>(), scene);
}

TEST_F(SweaterActionTest, SomethingFliesOffInSmokeAndTheSweaterFadesInAndWobbles) {
    SweaterAction* scene = start();
    engine::Widget* action = child(scene->getRoot(), "action_");
    engine::Widget* inner = child(action, "action_");
    engine::Widget* sweater = child(scene->getRoot(), "sweater");
    engine::Widget* bar = child(sweater, "bar");
    // Clears the effects played so far, so the plane sound counts from zero: none at 4.05 s and
    // one at 5.05 s.
    audio()->clearPlayedEffects();
    stepFor(4.05f);
    EXPECT_EQ(action->getOpacity(), 255);
    EXPECT_EQ(effects(SoundManager::fileName::PLANE), 0u);
    stepFor(1.0f);  // 5.05 s
    EXPECT_EQ(effects(SoundManager::fileName::PLANE), 1u);
    stepFor(3.7f);  // 8.75 s
    EXPECT_EQ(childrenOfType<engine::ParticleSystem>(action), 0u);
    stepFor(0.1f);  // 8.85 s
    ASSERT_EQ(childrenOfType<engine::ParticleSystem>(action), 1u);
    EXPECT_GT(inner->getScale(), 0.0f);
    stepFor(0.3f);  // 9.15 s: the flight has ended
    // The flight ends with the inner node at its target and scaled to zero, so it vanishes by size
    // while its parent's opacity is not what hides it.
    EXPECT_EQ(inner->getPosition(), engine::Vec2(256, 400));
    EXPECT_EQ(inner->getScale(), 0.0f);

    EXPECT_EQ(sweater->getOpacity(), 0);
    stepFor(2.4f);  // 11.55 s
    EXPECT_EQ(sweater->getOpacity(), 255);
    EXPECT_GT(bar->getRotation(), 0.0f);
    stepFor(2.1f);  // 13.65 s
    // The bar leans to the positive side at 11.55 s and rests at exactly -12 degrees at 13.65 s,
    // so the two checks together show a swing in both directions.
    EXPECT_FLOAT_EQ(bar->getRotation(), -12.0f);
}

TEST_F(SweaterActionTest, AtItsEndTheBlueRemoteIsGoneAndBattery1026IsInTheBarWithItsZoomView) {
    SweaterAction* scene = start();
    ASSERT_NE(roomChild("back", "sweater"), nullptr);
    EXPECT_EQ(roomChild("back", "sweater")->getOpacity(), 255);
    // At 15.45 s nothing has been exchanged yet. The next 0.1 s must remove the scene, lift the
    // block and swap the items together.
    stepFor(15.45f);
    EXPECT_EQ(cutScene<SweaterAction>(), scene);
    EXPECT_EQ(slots(), (Tags{BLUE_REMOTE, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(held());
    audio()->clearPlayedEffects();
    stepFor(0.1f);  // 15.55 s
    EXPECT_EQ(cutScene<SweaterAction>(), nullptr);
    EXPECT_FALSE(held());
    EXPECT_TRUE(used(BLUE_REMOTE));
    EXPECT_EQ(savedFlags(BLUE_REMOTE), "1,1");
    EXPECT_EQ(savedFlags(RED_BATTERY), "1,0");
    EXPECT_EQ(slots(), (Tags{RED_BATTERY, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(done(2041));
    ASSERT_NE(bar->getLastItemViewLayer(), nullptr);
    EXPECT_EQ(bar->getLastItemViewLayer()->getItemType(), RED_BATTERY);
    EXPECT_EQ(effects(SoundManager::fileName::ITEM_GET), 1u);
    // The room refreshed: the sweater is off its door.
    EXPECT_EQ(roomChild("back", "sweater")->getOpacity(), 0);
}

TEST_F(SweaterActionTest, WithoutItsSceneFileTheSceneStillEndsAndLiftsTheBlock) {
    // The search paths are emptied after SetUp has built the play screen, so just the cut scene
    // misses its file.
    engine::FileUtils::getInstance()->setSearchPaths({});
    engine::LogCapture log;
    start();
    EXPECT_TRUE(log.contains("SweaterAction: SweaterAction.csb could not be loaded"));
    stepFor(15.55f);
    EXPECT_EQ(cutScene<SweaterAction>(), nullptr);
    EXPECT_FALSE(held());
    EXPECT_TRUE(done(2041));
}

}  // namespace

/*
 * Plays drags through PowerManager and checks the whole throw: power, gauge, arrow, ball velocity
 * and the input block that follows. A press, moves and a release arrive as touch(), touchMoved()
 * and touchEnded(); moves set the power, and the release either cancels or throws. A throw leaves
 * the manager in a throwing state that ignores further drags until createPowerGauge() starts
 * aiming again. The held blocker is separate from that state and has to be lifted through
 * GameManager.
 */
#include "Manager/PowerManager.h"

#include <gtest/gtest.h>

#include "../Common/FrameTestFixture.h"
#include "Common/PowerGauge.h"
#include "engine/Audio.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Sprite.h"

namespace {

using engine::Vec2;

const Vec2 START(320, 300);

// Builds a play scene with a ball at START and gives it to the manager along with a gauge and an
// arrow, so that each test begins ready to aim.
class PowerManagerTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The manager is a singleton; a new one starts with no throws counted and no state from an
        // earlier test.
        PowerManager::destroyInstanceForTests();
        content = runContent(SceneManager::GAME);
        ball = engine::Node::create();
        ball->setPhysicsBody(engine::PhysicsBody::createCircle(10.0f));
        ball->setPosition(START);
        content->addChild(ball);
        manager()->setBall(ball);
        manager()->createPowerGauge(content);
        manager()->createArrow(content);
    }
    void TearDown() override {
        // Goes first, so the manager does not outlive the scene whose ball, gauge and arrow it
        // works with.
        PowerManager::destroyInstanceForTests();
        FrameTest::TearDown();
    }
    static PowerManager* manager() { return PowerManager::getInstance(); }
    // Pressed at the start, moved by `by`, released there.
    static void drag(const Vec2& by) {
        manager()->touch(START);
        manager()->touchMoved(START + by);
        manager()->touchEnded(START + by);
    }
    Vec2 ballVelocity() const { return ball->getPhysicsBody()->getVelocity(); }
    // The black layer hides the unfilled part of the gauge: 1 is empty, 0 is full, and power 20
    // leaves 0.8.
    static float cover() { return manager()->getGauge()->getBlackLayer()->getScaleY(); }

    RecordingContent* content = nullptr;
    engine::Node* ball = nullptr;
};

TEST_F(PowerManagerTest, TheGaugeAndTheArrowGoOnTheViewAboveItsContent) {
    ASSERT_NE(manager()->getGauge(), nullptr);
    ASSERT_NE(manager()->getArrow(), nullptr);
    EXPECT_EQ(manager()->getGauge()->getParent(), content);
    EXPECT_EQ(manager()->getGauge()->getLocalZOrder(), PowerManager::LOCAL_Z);
    engine::Sprite* arrow = manager()->getArrow();
    EXPECT_EQ(arrow->getParent(), content);
    EXPECT_EQ(arrow->getLocalZOrder(), PowerManager::LOCAL_Z);
    EXPECT_EQ(arrow->getTextureFile(), Constants::ImageFileName::ARROW);
    EXPECT_EQ(arrow->getPosition(), Vec2(121, 131));
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_FLOAT_EQ(arrow->getScale(), 0.5f);
    EXPECT_EQ(cover(), 1.0f);
}

TEST_F(PowerManagerTest, DragsToThePowerAndTheThrowOrCancel) {
    struct Case {
        Vec2 by;
        int power;
        bool thrown;
        Vec2 velocity;
    };
    // The powers fit the sum of both distances divided by 3 and cut to a whole number: (30, 40)
    // gives 70 / 3, so 23. Power 20 cancels and 23 throws. The velocity is the drag turned round
    // and multiplied by 5; for -400 that is 2000, clamped to 1800, and three quarters of it is
    // 1350.
    const Case cases[] = {
        {{-60, 0}, 20, false, {0, 0}},
        {{-70, 0}, 23, true, {350, 0}},
        {{0, -100}, 33, true, {0, 500}},
        {{30, 40}, 23, true, {-150, -200}},
        // At 120 the clamped velocity stays whole; above it, three quarters of it.
        {{-360, 0}, 120, true, {1800, 0}},
        {{-200, -200}, 133, true, {750, 750}},
        {{-400, 0}, 133, true, {1350, 0}},
        {{-300, 100}, 133, true, {1125, -375}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.by.x) + "," + std::to_string(c.by.y));
        // A throw from the previous round leaves the ball moving, and a cancelled drag would then
        // seem to have thrown it.
        ball->getPhysicsBody()->setVelocity(Vec2());
        manager()->createPowerGauge(content);  // aiming again
        // Starting a new aim does not lift the last throw's blocker, so without this the check at
        // the end of the round could see an old one.
        GameManager::getInstance()->endIgnoringInteractionEvents();
        const int throws = manager()->getThrowCount();
        drag(c.by);
        EXPECT_EQ(manager()->getPower(), c.power);
        EXPECT_EQ(manager()->isThrowing(), c.thrown);
        // Compared with the count before this drag, because starting a new aim does not set the
        // counter back.
        EXPECT_EQ(manager()->getThrowCount(), throws + (c.thrown ? 1 : 0));
        EXPECT_NEAR(ballVelocity().x, c.velocity.x, 0.01f);
        EXPECT_NEAR(ballVelocity().y, c.velocity.y, 0.01f);
        EXPECT_EQ(GameManager::getInstance()->getInteractionBlocker() != nullptr, c.thrown);
    }
}

TEST_F(PowerManagerTest, ACancelledThrowEmptiesTheGaugeHidesTheArrowAndStaysAiming) {
    manager()->touch(START);
    // A drag of 60 gives power 20, which shows on the gauge and arrow but is still too weak to
    // throw on release.
    manager()->touchMoved(START + Vec2(-60, 0));
    EXPECT_TRUE(manager()->getArrow()->isVisible());
    EXPECT_NEAR(cover(), 0.8f, 1e-6);
    manager()->touchEnded(START + Vec2(-60, 0));
    EXPECT_FALSE(manager()->isThrowing());
    EXPECT_FALSE(manager()->getArrow()->isVisible());
    EXPECT_EQ(cover(), 1.0f);
    EXPECT_EQ(GameManager::getInstance()->getInteractionBlocker(), nullptr);
    EXPECT_EQ(manager()->getThrowCount(), 0);
}

TEST_F(PowerManagerTest, TheArrowPointsOppositeToTheDragAndGrowsWithThePowerUpTo99) {
    struct Case {
        Vec2 by;
        float rotation;
        float scale;
    };
    // Rotation grows clockwise: a drag down points the arrow up, at -90, and a drag up and left
    // points it down and right, at 45. The scale is the power divided by 100, so 23 gives 0.23.
    const Case cases[] = {
        {{-70, 0}, 0.0f, 0.23f},
        {{0, -100}, -90.0f, 0.33f},
        {{70, 0}, -180.0f, 0.23f},
        {{-60, 60}, 45.0f, 0.40f},
        // At 100 and above the arrow keeps the scale it had.
        {{-300, 0}, 0.0f, 0.40f},
    };
    // One press serves all the cases, and their order matters: the last one expects the 0.40 left
    // by the case before it.
    manager()->touch(START);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.by.x) + "," + std::to_string(c.by.y));
        manager()->touchMoved(START + c.by);
        EXPECT_NEAR(manager()->getArrow()->getRotation(), c.rotation, 0.01f);
        EXPECT_NEAR(manager()->getArrow()->getScale(), c.scale, 1e-5);
    }
    EXPECT_EQ(cover(), 0.0f);  // full from 100 on
}

TEST_F(PowerManagerTest, AThrowPlaysTheJumpTurnsOnGravityAndLogs) {
    engine::LogCapture log;
    // Effects played earlier would otherwise be counted with the single jump sound expected below.
    engine::Audio::getInstance()->clearPlayedEffects();
    manager()->touch(START);
    manager()->touchMoved(START + Vec2(-70, 0));
    EXPECT_TRUE(log.contains("x 420.000000"));
    // Turning a zero distance round can give minus zero, which prints with a sign, so both forms
    // are accepted.
    EXPECT_TRUE(log.contains("y -0.000000") || log.contains("y 0.000000"));
    EXPECT_TRUE(log.contains("power 0"));
    manager()->touchEnded(START + Vec2(-70, 0));
    EXPECT_TRUE(log.contains("velocity = 350.000000, 0.000000") || log.contains("velocity = 350.000000, -0.000000"));
    EXPECT_TRUE(log.contains("投球数 1"));
    ASSERT_EQ(engine::Audio::getInstance()->getPlayedEffects().size(), 1u);
    EXPECT_EQ(engine::Audio::getInstance()->getPlayedEffects().back().name, SoundManager::fileName::JUMP);
    engine::PhysicsWorld* world = SceneManager::getInstance()->getPhysicsScene()->getPhysicsWorld();
    EXPECT_EQ(world->getGravity(), Vec2(0, -980));
    EXPECT_EQ(world->getSpeed(), 1.0f);
    stepFor(0.1f);
    // At 350 a second the ball moves about 35 in 0.1 s, so 30 leaves some room for the steps of
    // the physics.
    EXPECT_GT(ball->getPositionX(), START.x + 30);
}

TEST_F(PowerManagerTest, WhileThrownDragsAreIgnoredAndInputStaysBlockedUntilLifted) {
    drag(Vec2(-100, 0));
    ASSERT_TRUE(manager()->isThrowing());
    manager()->touch(START);
    manager()->touchMoved(START + Vec2(-300, 0));
    manager()->touchEnded(START + Vec2(-300, 0));
    EXPECT_EQ(manager()->getThrowCount(), 1);
    EXPECT_EQ(manager()->getPower(), 0);  // the press resets it; the move counted nothing
    // The throw's block has no time limit, so waiting must not lift it.
    stepFor(5.0f);
    EXPECT_NE(GameManager::getInstance()->getInteractionBlocker(), nullptr);
    // Only its owner's explicit end lifts it; a new gauge aims again but leaves it.
    manager()->createPowerGauge(content);
    EXPECT_FALSE(manager()->isThrowing());
    EXPECT_NE(GameManager::getInstance()->getInteractionBlocker(), nullptr);
    GameManager::getInstance()->endIgnoringInteractionEvents();
    EXPECT_EQ(GameManager::getInstance()->getInteractionBlocker(), nullptr);
}

TEST_F(PowerManagerTest, TheBallIsPlacedInsideTheWindow) {
    const std::pair<Vec2, Vec2> cases[] = {
        {{-5, 2000}, {0, 1136}}, {{700, -1}, {640, 0}}, {{100, 200}, {100, 200}}};
    // Each coordinate is clamped by itself to the 640 by 1136 window: (-5, 2000) becomes (0,
    // 1136), and a point already inside stays as it is.
    for (const auto& [asked, placed] : cases) {
        manager()->setBallPosition(asked);
        EXPECT_EQ(ball->getPosition(), placed);
    }
}

TEST_F(PowerManagerTest, WithoutABallTheThrowIsLoggedAndNothingBreaks) {
    ball->removeFromParent();
    // Removing the ball from its parent may leave a reference in the autorelease pool; draining it
    // makes sure the ball is really gone before getBall() is asked.
    engine::AutoreleasePool::getInstance()->drain();
    engine::LogCapture log;
    EXPECT_EQ(manager()->getBall(), nullptr);
    manager()->setBallPosition(Vec2(10, 10));
    drag(Vec2(-100, 0));
    EXPECT_TRUE(log.contains("PowerManager::setBallPosition: no ball"));
    EXPECT_TRUE(log.contains("PowerManager::throwBall: no ball with a physics body to throw"));
    // The release still counts as a throw, so the manager stops aiming even though there was no
    // ball to move.
    EXPECT_TRUE(manager()->isThrowing());
}

}  // namespace

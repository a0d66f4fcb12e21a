/*
 * Checks how a physics body and the node that carries it keep each other's place, and how mass,
 * velocity, impulses and forces act on the body. The tests attach a body to a node in the scene,
 * step the world by fixed frames and compare both sides with values worked out by hand. Moves go
 * both ways: the simulation moves the node, and setting the node moves the body. Gravity is off
 * unless a test turns it on, so that other effects can be measured alone.
 */
#include "engine/PhysicsBody.h"

#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTest.h"
#include "engine/Actions.h"
#include "engine/Log.h"

using engine::MoveBy;
using engine::Node;
using engine::PhysicsBody;
using engine::PhysicsMaterial;
using engine::Size;
using engine::Vec2;

namespace {

class PhysicsBodyTest : public PhysicsTest {
protected:
    // A weightless world: only what a test does moves things.
    void SetUp() override {
        PhysicsTest::SetUp();
        world->setGravity(Vec2());
    }
};

TEST_F(PhysicsBodyTest, AKinematicBodyFollowsItsNodeMovedByActionsCodeAndAncestors) {
    Node* parent = Node::create();
    scene->addChild(parent);
    PhysicsBody* body = PhysicsBody::createBox(Size(40, 40));
    // Switching dynamic off makes the body kinematic and not static, so it can still be moved by
    // its node and by its velocity.
    body->setDynamic(false);
    EXPECT_EQ(body->getType(), PhysicsBody::Type::KINEMATIC);
    Node* walker = addBodyNode(body, Vec2(100, 100), parent);

    walker->runAction(MoveBy::create(1.0f, Vec2(200, 0)));
    stepFor(0.5f);
    EXPECT_NEAR(body->getPosition().x, 200.0f, 0.5f);
    stepFor(0.5f);
    EXPECT_TRUE(body->getPosition().fuzzyEquals(Vec2(300, 100), 1e-3f));

    walker->setPosition(10, 20);
    // Read without a step in between: a node set by code passes its new place to the body at once.
    // The ancestor's move below is checked only after a step.
    EXPECT_TRUE(body->getPosition().fuzzyEquals(Vec2(10, 20), 1e-3f));
    walker->setRotation(30);
    EXPECT_NEAR(body->getRotation(), 30.0f, 1e-3f);

    parent->setPosition(0, 500);
    stepFor(1.0f / 60.0f);
    EXPECT_TRUE(body->getPosition().fuzzyEquals(Vec2(10, 520), 1e-3f));
    // The parent's 500 shows in the body's world position, 520, but must not be written back into
    // the node's local one.
    EXPECT_TRUE(walker->getPosition().fuzzyEquals(Vec2(10, 20), 1e-3f));
}

TEST_F(PhysicsBodyTest, AKinematicBodyMovesByItsVelocityButNotByGravity) {
    world->setGravity(Vec2(0, -980));
    PhysicsBody* body = PhysicsBody::createCircle(10);
    body->setDynamic(false);
    body->setVelocity(Vec2(60, 0));
    Node* node = addBodyNode(body, Vec2(100, 500));
    stepFor(1.0f);
    // One second at 60 a second takes x from 100 to 160, while y stays at 500 in spite of the
    // gravity set above.
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(160, 500), 0.01f));
}

TEST_F(PhysicsBodyTest, SettingTheNodeOfADynamicBodyTeleportsItAndKeepsItsVelocity) {
    Node* ball = addBall(Vec2(100, 100));
    PhysicsBody* body = ball->getPhysicsBody();
    body->setVelocity(Vec2(0, 120));
    stepFor(0.5f);
    ball->setPosition(400, 300);
    EXPECT_TRUE(body->getPosition().fuzzyEquals(Vec2(400, 300), 1e-3f));
    stepFor(0.5f);
    // The new place is the start and the old velocity goes on: 300 + 120 x 0.5 = 360.
    EXPECT_TRUE(ball->getPosition().fuzzyEquals(Vec2(400, 360), 0.01f));
}

TEST_F(PhysicsBodyTest, AVelocityLimitCapsTheSpeedAfterEveryStep) {
    world->setGravity(Vec2(0, -980));
    PhysicsBody* body = addBall(Vec2(320, 1000))->getPhysicsBody();
    body->setVelocityLimit(300);
    // The length of this velocity is about 1414, far above the limit, so the first step already
    // has to cut it to 300.
    body->setVelocity(Vec2(1000, 1000));
    stepFor(1.0f / 60.0f);
    EXPECT_NEAR(body->getVelocity().length(), 300.0f, 0.01f);
    stepFor(1.0f);
    EXPECT_NEAR(body->getVelocity().length(), 300.0f, 0.01f);
    EXPECT_NEAR(body->getVelocity().x, 0.0f, 50.0f);  // gravity has turned it downwards
    EXPECT_LT(body->getVelocity().y, -250.0f);
}

TEST_F(PhysicsBodyTest, AMassSetDirectlyWinsOverTheDensities) {
    struct Case {
        float density;
        float mass;  // 0: from the density
        float expectedMass;
    };
    // A 20 x 10 box: 200 square points.
    const Case cases[] = {{1.0f, 0.0f, 200.0f}, {0.5f, 0.0f, 100.0f}, {10.0f, 50.0f, 50.0f}, {0.0f, 50.0f, 50.0f}};
    for (const Case& c : cases) {
        PhysicsBody* body = PhysicsBody::createBox(Size(20, 10), PhysicsMaterial(c.density, 0, 0));
        if (c.mass > 0) body->setMass(c.mass);
        EXPECT_FLOAT_EQ(body->getMass(), c.expectedMass) << "density " << c.density;
        Node* node = addBodyNode(body, Vec2(320, 500));
        // An impulse changes the velocity by impulse / mass.
        body->applyImpulse(Vec2(1000, 0));
        stepFor(1.0f / 60.0f);
        // With a mass of 200 the impulse of 1000 gives a speed of 5, with a mass of 50 it gives
        // 20.
        EXPECT_NEAR(body->getVelocity().x, 1000.0f / c.expectedMass, 1e-3f) << "density " << c.density;
        node->removeFromParent();
    }
}

TEST_F(PhysicsBodyTest, AnImpulseOffTheCentreTurnsTheBodyUnlessRotationIsOff) {
    for (bool rotationEnabled : {true, false}) {
        PhysicsBody* body = PhysicsBody::createBox(Size(40, 40));
        body->setRotationEnable(rotationEnabled);
        Node* box = addBodyNode(body, Vec2(320, 500));
        // Pushed right at its top: it turns clockwise on screen.
        body->applyImpulse(Vec2(8000, 0), Vec2(0, 20));
        stepFor(0.25f);
        if (rotationEnabled) {
            // The two signs differ: a clockwise turn is a negative angular velocity of the body
            // but a positive rotation of the node. The body's getRotation follows the node's sign.
            EXPECT_LT(body->getAngularVelocity(), 0.0f);
            EXPECT_GT(box->getRotation(), 1.0f);
            EXPECT_NEAR(body->getRotation(), box->getRotation(), 1e-3f);
        } else {
            EXPECT_FLOAT_EQ(body->getAngularVelocity(), 0.0f);
            EXPECT_FLOAT_EQ(box->getRotation(), 0.0f);
        }
        // The push moves the box to the right in both cases; switching rotation off takes away
        // only the turning.
        EXPECT_GT(box->getPositionX(), 320.0f);
        box->removeFromParent();
    }
}

TEST_F(PhysicsBodyTest, AForceKeepsActingUntilReset) {
    PhysicsBody* body = PhysicsBody::createCircle(10);
    // Force over mass is 100 / 2, an acceleration of 50, so one second gives a speed of 50.
    body->setMass(2);
    addBodyNode(body, Vec2(320, 500));
    body->applyForce(Vec2(100, 0));
    stepFor(1.0f);
    EXPECT_NEAR(body->getVelocity().x, 50.0f, 0.01f);
    body->resetForces();
    stepFor(1.0f);
    // Resetting ends the acceleration but not the motion: the speed reached stays.
    EXPECT_NEAR(body->getVelocity().x, 50.0f, 0.01f);
}

TEST_F(PhysicsBodyTest, ABodyWithoutGravityFloatsWhileOthersFall) {
    world->setGravity(Vec2(0, -980));
    Node* floating = addBall(Vec2(100, 800));
    floating->getPhysicsBody()->setGravityEnable(false);
    Node* falling = addBall(Vec2(300, 800));
    stepFor(0.5f);
    EXPECT_FLOAT_EQ(floating->getPositionY(), 800.0f);
    // Half a second of free fall is about 122 points, from 800 to roughly 677.
    EXPECT_LT(falling->getPositionY(), 700.0f);
    floating->getPhysicsBody()->setGravityEnable(true);
    stepFor(0.5f);
    EXPECT_LT(floating->getPositionY(), 700.0f);
}

TEST_F(PhysicsBodyTest, ADynamicBodyMadeStaticStopsAndOneMadeDynamicAgainFalls) {
    world->setGravity(Vec2(0, -980));
    Node* ball = addBall(Vec2(320, 800));
    PhysicsBody* body = ball->getPhysicsBody();
    stepFor(0.25f);
    body->setType(PhysicsBody::Type::STATIC);
    // Taken right after the change, without a step, so any further movement of the static body
    // would show against it.
    const float stoppedAt = ball->getPositionY();
    stepFor(0.5f);
    EXPECT_FLOAT_EQ(ball->getPositionY(), stoppedAt);
    body->setDynamic(true);
    stepFor(0.25f);
    EXPECT_LT(ball->getPositionY(), stoppedAt - 10.0f);
}

TEST_F(PhysicsBodyTest, BadGeometryIsLoggedAndLeavesABodyWithoutShapes) {
    engine::LogCapture log;
    PhysicsBody* body = PhysicsBody::createCircle(0.0f);
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->getShapes().empty());
    EXPECT_TRUE(log.contains("PhysicsShape::createCircle: radius 0 is not a positive size"));
    // Without shapes there is no area to take a mass from, so it is set by hand for the body to
    // move as a dynamic one.
    body->setMass(50);
    Node* node = addBodyNode(body, Vec2(320, 500));
    body->setVelocity(Vec2(0, 60));
    stepFor(1.0f);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(320, 560), 0.01f));
}

TEST_F(PhysicsBodyTest, RemovingABodyFromTheWorldTakesItOffItsNode) {
    Node* ball = addBall(Vec2(320, 800));
    PhysicsBody* body = ball->getPhysicsBody();
    // The world and the node both let go of the body in removeBody, so the test's own reference
    // keeps it valid for the checks that follow.
    body->retain();
    world->removeBody(body);
    EXPECT_EQ(ball->getPhysicsBody(), nullptr);
    EXPECT_EQ(body->getNode(), nullptr);
    EXPECT_EQ(body->getWorld(), nullptr);
    EXPECT_TRUE(world->getAllBodies().empty());
    body->release();
}

TEST_F(PhysicsBodyTest, MovingABodyToAnotherNodeTakesItFromTheFirst) {
    Node* first = addBall(Vec2(100, 800));
    PhysicsBody* body = first->getPhysicsBody();
    Node* second = Node::create();
    second->setPosition(500, 300);
    scene->addChild(second);
    engine::LogCapture log;
    // The body is handed over without being taken off the first node. It must leave that node by
    // itself, take the second one's place and still be in the world only once.
    second->setPhysicsBody(body);
    EXPECT_EQ(first->getPhysicsBody(), nullptr);
    EXPECT_EQ(body->getNode(), second);
    EXPECT_EQ(body->getWorld(), world);
    EXPECT_TRUE(body->getPosition().fuzzyEquals(Vec2(500, 300), 1e-3f));
    EXPECT_EQ(world->getAllBodies().size(), 1u);
    EXPECT_TRUE(log.contains("PhysicsBody::setNode: the body leaves its node for another"));
}

}  // namespace

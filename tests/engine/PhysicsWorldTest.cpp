/*
 * Checks how the world moves bodies over time and how a body's place relates to its node: gravity,
 * the speed factor, repeatability, joining and leaving the world, and parents with transforms. The
 * tests step whole frames of 1/60 s and compare the distance covered with fallen(), which sums the
 * steps as the solver does. A body joins the world when its node enters a scene with physics and
 * leaves it with the node.
 */
#include "engine/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <vector>

#include "PhysicsTest.h"
#include "engine/Log.h"

using engine::Node;
using engine::PhysicsBody;
using engine::Scene;
using engine::Vec2;

namespace {

// How far a body falls from rest in n steps of h under g, integrated as Box2D does
// (velocity first, then position).
float fallen(float g, float h, int n) { return g * h * h * static_cast<float>(n * (n + 1)) / 2.0f; }

// Keeps the world's default gravity; tests that want a faster fall set it themselves, and again
// after freshScene.
class PhysicsWorldTest : public PhysicsTest {
protected:
    // Replaces the running scene with a fresh physics scene.
    void freshScene() {
        scene = Scene::createWithPhysics();
        director()->replaceScene(scene);
        world = scene->getPhysicsWorld();
    }
};

TEST_F(PhysicsWorldTest, DefaultGravityPullsABodyDownAndItsNodeFollows) {
    EXPECT_EQ(world->getGravity(), Vec2(0.0f, -98.0f));
    Node* ball = addBall(Vec2(320, 800));
    stepFor(1.0f);
    EXPECT_FLOAT_EQ(ball->getPositionX(), 320.0f);
    // 98 * 60 * 61 / 2 / 3600 is 49.82 points. The formula for continuous motion gives 49.0, which
    // the tolerance of 0.05 would not accept.
    EXPECT_NEAR(ball->getPositionY(), 800.0f - fallen(98.0f, 1.0f / 60.0f, 60), 0.05f);
    EXPECT_TRUE(ball->getPhysicsBody()->getPosition().fuzzyEquals(ball->getPosition(), 1e-3f));
    EXPECT_NEAR(ball->getPhysicsBody()->getVelocity().y, -98.0f, 0.01f);
}

TEST_F(PhysicsWorldTest, GravitySetLaterActsFromTheNextStep) {
    Node* ball = addBall(Vec2(320, 1000));
    // Set when the ball is already in the world: gravity is not something a body takes on as it
    // joins.
    world->setGravity(Vec2(0, -980));
    EXPECT_EQ(world->getGravity(), Vec2(0, -980));
    stepFor(1.0f);
    EXPECT_NEAR(ball->getPositionY(), 1000.0f - fallen(980.0f, 1.0f / 60.0f, 60), 0.5f);
}

TEST_F(PhysicsWorldTest, SpeedFactorSlowsSimulatedTime) {
    Node* normal = addBall(Vec2(320, 1000));
    stepFor(1.0f);
    const float normalDrop = 1000.0f - normal->getPositionY();

    freshScene();
    world->setSpeed(0.35f);
    EXPECT_FLOAT_EQ(world->getSpeed(), 0.35f);
    Node* slow = addBall(Vec2(320, 1000));
    stepFor(1.0f);
    const float slowDrop = 1000.0f - slow->getPositionY();

    // Distance goes with the square of time; velocity with time.
    EXPECT_NEAR(slowDrop / normalDrop, 0.35f * 0.35f, 1e-3f);
    EXPECT_NEAR(slow->getPhysicsBody()->getVelocity().y, -98.0f * 0.35f, 0.01f);
}

TEST_F(PhysicsWorldTest, SpeedZeroHoldsTheWorldAndANegativeSpeedIsRefused) {
    Node* ball = addBall(Vec2(320, 800));
    world->setSpeed(0.0f);
    stepFor(0.5f);
    EXPECT_FLOAT_EQ(ball->getPositionY(), 800.0f);

    // Has to exist before the call whose message it is to catch.
    engine::LogCapture log;
    world->setSpeed(-1.0f);
    // The refused value leaves the earlier speed of 0 in force.
    EXPECT_FLOAT_EQ(world->getSpeed(), 0.0f);
    EXPECT_TRUE(log.contains("PhysicsWorld::setSpeed: -1 is not a speed"));
}

// Compares with exact equality: the same bodies, added in the same order and stepped equally
// often, must end at the very same floats, even after they have piled up.
TEST_F(PhysicsWorldTest, TheSameFramesGiveTheSameMotion) {
    auto run = [this]() {
        addFloor(100);
        std::vector<Node*> balls;
        // Neighbours are about 26 points apart, sqrt(7 * 7 + 25 * 25), and 24 wide, so they do not
        // overlap at the start but collide on landing.
        for (int i = 0; i < 12; ++i) balls.push_back(addBall(Vec2(200.0f + 7.0f * i, 300.0f + 25.0f * i), 12.0f));
        world->setGravity(Vec2(0, -980));
        stepFor(3.0f);
        std::vector<Vec2> at;
        for (Node* b : balls) at.push_back(b->getPosition());
        return at;
    };
    const std::vector<Vec2> first = run();
    // The second run needs a world without the balls of the first. The positions were copied out
    // before, as the old nodes may go with their scene.
    freshScene();
    const std::vector<Vec2> second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "ball " << i;
}

TEST_F(PhysicsWorldTest, ABodyIsSimulatedOnlyWhileItsNodeIsInTheRunningPhysicsScene) {
    PhysicsBody* body = PhysicsBody::createCircle(10);
    body->setTag(7);
    Node* holder = Node::create();
    holder->retain();  // kept across steps while out of the tree
    Node* ball = Node::create();
    ball->setPosition(320, 800);
    ball->setPhysicsBody(body);
    holder->addChild(ball);
    stepFor(0.5f);
    EXPECT_EQ(body->getWorld(), nullptr);
    EXPECT_EQ(world->getBody(7), nullptr);
    EXPECT_FLOAT_EQ(ball->getPositionY(), 800.0f);

    scene->addChild(holder);
    // Outside a step a body joins at once, with no frame in between.
    EXPECT_EQ(body->getWorld(), world);
    EXPECT_EQ(world->getBody(7), body);
    stepFor(0.5f);
    const float afterFall = ball->getPositionY();
    EXPECT_LT(afterFall, 800.0f);

    holder->removeFromParent();
    EXPECT_EQ(body->getWorld(), nullptr);
    EXPECT_TRUE(world->getAllBodies().empty());
    // Leaving the world does not part the body from its node.
    EXPECT_EQ(ball->getPhysicsBody(), body);
    stepFor(0.5f);
    EXPECT_FLOAT_EQ(ball->getPositionY(), afterFall);

    // It comes back with the speed it left with.
    scene->addChild(holder);
    // The scene holds the node again, so the extra reference can go.
    holder->release();
    // Half a second under gravity gives -49; the half second spent outside the world adds nothing.
    EXPECT_NEAR(body->getVelocity().y, -98.0f * 0.5f, 0.01f);
}

// A world with no body steps nothing: a body that joins after a long wait starts
// from rest as in a new world, and a world emptied steps again once it is not.
TEST_F(PhysicsWorldTest, AWorldWithNoBodyStandsStillUntilABodyJoins) {
    Node* plain = Node::create();
    plain->setPosition(320, 800);
    scene->addChild(plain);
    world->setGravity(Vec2(0, -980));
    stepFor(2.0f);
    EXPECT_EQ(plain->getPosition(), Vec2(320, 800));

    Node* ball = addBall(Vec2(320, 1000));
    stepFor(1.0f);
    // Exactly 60 steps of falling: had the empty world saved up the two seconds before, the ball
    // would be much lower.
    EXPECT_NEAR(ball->getPositionY(), 1000.0f - fallen(980.0f, 1.0f / 60.0f, 60), 0.5f);

    ball->removeFromParent();
    stepFor(1.0f);
    Node* again = addBall(Vec2(100, 1000));
    stepFor(0.5f);
    // Thirty steps here, which is 980 * 30 * 31 / 2 / 3600 = 126.6 points.
    EXPECT_NEAR(again->getPositionY(), 1000.0f - fallen(980.0f, 1.0f / 60.0f, 30), 0.5f);
    EXPECT_EQ(plain->getPosition(), Vec2(320, 800));
}

TEST_F(PhysicsWorldTest, ABodyInASceneWithoutPhysicsStaysPut) {
    Scene* plain = Scene::create();
    director()->replaceScene(plain);
    Node* ball = addBall(Vec2(320, 800), 10.0f, plain);
    stepFor(0.5f);
    EXPECT_EQ(ball->getPhysicsBody()->getWorld(), nullptr);
    EXPECT_FLOAT_EQ(ball->getPositionY(), 800.0f);
}

TEST_F(PhysicsWorldTest, PositionsGoThroughTheTransformsOfTheNodesParents) {
    // Turned a quarter clockwise and doubled: the parent's x axis points down the screen.
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setRotation(90);
    parent->setScale(2);
    scene->addChild(parent);
    Node* ball = addBall(Vec2(50, 0), 10.0f, parent);
    // The local (50, 0) becomes 100 by the scale and points down after the turn, so from (100,
    // 200) it leads to (100, 100).
    EXPECT_TRUE(ball->getPhysicsBody()->getPosition().fuzzyEquals(Vec2(100, 100), 1e-3f));

    stepFor(1.0f);
    const float drop = fallen(98.0f, 1.0f / 60.0f, 60);
    EXPECT_TRUE(ball->getPhysicsBody()->getPosition().fuzzyEquals(Vec2(100, 100 - drop), 0.05f));
    // Falling is the parent's x direction, and its scale halves the distance: 49.8 points in the
    // world are 24.9 in the node's own coordinates.
    EXPECT_NEAR(ball->getPositionX(), 50.0f + drop / 2.0f, 0.05f);
    EXPECT_NEAR(ball->getPositionY(), 0.0f, 0.01f);
    // The parent's quarter turn must not be written into the child's rotation when the body's
    // angle is carried back.
    EXPECT_FLOAT_EQ(ball->getRotation(), 0.0f);
}

}  // namespace

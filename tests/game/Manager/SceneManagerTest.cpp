/*
 * Checks how scenes are built around a content layer and how a fade or an iris leads from one to
 * the next. The tests swap in a RecordingContent for a scene type, start a switch, advance time
 * with stepFor() and compare what SceneManager reports with the scene the director is running. The
 * two are checked apart because they change at different moments: a fade updates the manager at
 * once, an iris only when it switches. The remaining tests cover the physics of the built scene
 * and, with a real game scene, the way contacts reach a mini game.
 */
#include "Manager/SceneManager.h"

#include <gtest/gtest.h>

#include "../Common/FrameTestFixture.h"
#include "../Room/RoomTestFixture.h"
#include "Phone/GameLayer.h"
#include "Phone/SecondGameLayer.h"
#include "Room/SampleLayer.h"
#include "Common/BaseLayer.h"
#include "engine/ClippingNode.h"
#include "engine/Log.h"
#include "engine/EventDispatcher.h"
#include "engine/Physics.h"
#include "engine/WeakHandle.h"

namespace {

using engine::Vec2;

// A type the table has no content layer for.
constexpr int NO_LAYER = 5;

class SceneManagerTest : public FrameTest {
protected:
    SceneManager* manager() { return SceneManager::getInstance(); }
    // Looks only at direct children and gives the first clipping node, or null, also for a null
    // node. The tests take its presence as the sign that the iris is still there.
    static engine::ClippingNode* irisOver(engine::Node* node) {
        if (!node) return nullptr;
        for (engine::Node* child : node->getChildren())
            if (auto* clip = dynamic_cast<engine::ClippingNode*>(child)) return clip;
        return nullptr;
    }
};

TEST_F(SceneManagerTest, ATypeWithoutContentLayerIsReportedAndGivesAnEmptyPhysicsScene) {
    engine::LogCapture capture;
    engine::Scene* scene = manager()->scene(NO_LAYER);
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(scene->getPhysicsWorld(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // The type is recorded even though no layer could be made, so type and current scene can
    // disagree: the type is 5 while the current scene is null.
    EXPECT_EQ(manager()->getSceneType(), NO_LAYER);
    EXPECT_EQ(manager()->getCurrentScene(), nullptr);
    EXPECT_EQ(manager()->getPhysicsScene(), scene);
    EXPECT_EQ(capture.count("Assert failed: error::未定義のシーンです。 ("), 1u);
    EXPECT_TRUE(capture.contains("SceneManager.cpp"));

    // Out of range as well; the engine still runs what it is given.
    manager()->scene(7);
    EXPECT_EQ(manager()->getSceneType(), 7);
    // The same capture is still running, so the message from the first call is counted along with
    // this one.
    EXPECT_EQ(capture.count("error::未定義のシーンです。"), 2u);
}

TEST_F(SceneManagerTest, TheSceneBuiltHoldsItsContentLayerWhichBecomesCurrentBeforeItRuns) {
    engine::Scene* scene = buildContent(SceneManager::GAME);
    engine::Node* layer = manager()->getCurrentScene();
    ASSERT_NE(dynamic_cast<RecordingContent*>(layer), nullptr);
    EXPECT_EQ(layer->getParent(), scene);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(manager()->getSceneType(), SceneManager::GAME);
    EXPECT_FALSE(layer->isRunning());

    // A scene built but never run goes at the end of the step, and with it the current scene.
    stepFor(1.0f / 60);
    // Nothing keeps a scene that was built but not run. Once it is gone both getters give null
    // instead of a pointer to a destroyed node.
    EXPECT_EQ(manager()->getCurrentScene(), nullptr);
    EXPECT_EQ(manager()->getPhysicsScene(), nullptr);
}

TEST_F(SceneManagerTest, AFadeChangesTheTypeAndCurrentSceneAtOnceAndTheRunningSceneAtItsEnd) {
    RecordingContent* game = runContent(SceneManager::GAME);
    engine::Scene* gameScene = director()->getRunningScene();
    SceneManager::setContentLayerForTests(SceneManager::CLEAR, &RecordingContent::make);
    manager()->sceneWithFade(SceneManager::CLEAR);
    EXPECT_EQ(manager()->getSceneType(), SceneManager::CLEAR);
    EXPECT_NE(manager()->getCurrentScene(), game);
    EXPECT_EQ(director()->getRunningScene(), gameScene);
    EXPECT_EQ(director()->getTransitionColor(), engine::Color3B::white());

    // Overlays already go to the scene fading in.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    EXPECT_EQ(GameManager::getInstance()->getInteractionBlocker()->getParent(), manager()->getCurrentScene());

    // The default fade lasts 2 seconds: at 1.9 the old scene still runs, at 2.1 the new one does.
    stepFor(1.9f);
    EXPECT_EQ(director()->getRunningScene(), gameScene);
    stepFor(0.2f);
    EXPECT_EQ(director()->getRunningScene(), manager()->getCurrentScene()->getParent());
}

TEST_F(SceneManagerTest, FadesTakeTheirDurationAndColour) {
    runContent(SceneManager::GAME);
    SceneManager::setContentLayerForTests(SceneManager::TITLE, &RecordingContent::make);
    // Given only a colour, the fade keeps its default of 2 seconds, so it is over at 2.1. Given
    // only a duration, as further down, it keeps the default white.
    manager()->sceneWithFade(SceneManager::TITLE, engine::Color3B(0, 0, 0));
    EXPECT_EQ(director()->getTransitionColor(), engine::Color3B(0, 0, 0));
    stepFor(2.1f);
    EXPECT_FALSE(director()->isInTransition());

    manager()->sceneWithFade(SceneManager::GAME, 0.5f);
    EXPECT_EQ(director()->getTransitionColor(), engine::Color3B::white());
    // Checked on both sides of the half second: still fading at 0.4, finished at 0.6.
    stepFor(0.4f);
    EXPECT_TRUE(director()->isInTransition());
    stepFor(0.2f);
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_EQ(director()->getRunningScene(), manager()->getCurrentScene()->getParent());
}

// With 2 seconds asked for, the iris closes for 2, stays closed for 1 and opens for 2, which makes
// 5 in all. The steps below add up to 2.9, 3.1, 4.9 and 5.1 seconds, just before and just after
// the switch and the end.
TEST_F(SceneManagerTest, TheIrisSwitchTakesTwiceItsTimePlusASecondAndBlocksTouchesWhileCovered) {
    RecordingContent* title = runContent(SceneManager::TITLE);
    engine::Scene* titleScene = director()->getRunningScene();
    SceneManager::setContentLayerForTests(SceneManager::GAME, &RecordingContent::make);
    manager()->sceneWithClipping(SceneManager::GAME, 2.0f);
    EXPECT_NE(irisOver(title), nullptr);
    // Unlike a fade, the iris leaves the type alone until the scenes are really switched.
    EXPECT_EQ(manager()->getSceneType(), SceneManager::TITLE);

    stepFor(2.9f);  // closed at 2 s, covered since
    EXPECT_EQ(director()->getRunningScene(), titleScene);
    // The stencil is the hole through which the scene is seen, so a scale of 0 means fully
    // covered.
    EXPECT_EQ(irisOver(title)->getStencil()->getScale(), 0.0f);
    tap(Vec2(320, 568));
    EXPECT_TRUE(title->touches.empty());

    stepFor(0.2f);  // switched at 3 s; the new scene opens covered
    engine::Node* game = manager()->getCurrentScene();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(manager()->getSceneType(), SceneManager::GAME);
    EXPECT_EQ(director()->getRunningScene(), game->getParent());
    ASSERT_NE(irisOver(game), nullptr);
    // Only about 0.1 of the 2 seconds of opening has passed, so the hole is still almost shut.
    EXPECT_LT(irisOver(game)->getStencil()->getScale(), 0.1f);

    stepFor(1.8f);  // 5 s in all
    EXPECT_NE(irisOver(game), nullptr);
    stepFor(0.2f);
    EXPECT_EQ(irisOver(game), nullptr);
}

TEST_F(SceneManagerTest, WithoutACurrentSceneTheIrisSwitchesAtOnce) {
    // A scene without a content layer leaves the current scene null, so there is nothing the
    // closing iris could be laid over.
    director()->runWithScene(manager()->scene(NO_LAYER));
    engine::LogCapture capture;
    SceneManager::setContentLayerForTests(SceneManager::GAME, &RecordingContent::make);
    manager()->sceneWithClipping(SceneManager::GAME, 2.0f);
    EXPECT_TRUE(capture.contains("no current scene for the iris"));
    EXPECT_EQ(manager()->getSceneType(), SceneManager::GAME);
    EXPECT_EQ(director()->getRunningScene(), manager()->getCurrentScene()->getParent());
    // Only the closing half is skipped; the new scene still opens with an iris.
    EXPECT_NE(irisOver(manager()->getCurrentScene()), nullptr);
}

TEST_F(SceneManagerTest, ItsPhysicsSceneListensForContactsAndLetsThemGoOn) {
    RecordingContent* content = runContent();
    engine::Scene* scene = director()->getRunningScene();
    EXPECT_EQ(director()->getEventDispatcher()
                  ->getSceneGraphListeners(scene, engine::EventListener::Type::PHYSICS_CONTACT)
                  .size(),
              1u);

    auto addBody = [&](engine::PhysicsBody* body, const Vec2& at) {
        // The mask makes the contacts known to the scene's listener, so its answer decides whether
        // the two bodies collide.
        body->setContactTestBitmask(0x1);
        engine::Node* node = engine::Node::create();
        node->setPosition(at);
        node->setPhysicsBody(body);
        content->addChild(node);
        return node;
    };
    addBody(engine::PhysicsBody::createEdgeSegment(Vec2(0, 0), Vec2(640, 0)), Vec2(0, 100));
    engine::Node* ball =
        addBody(engine::PhysicsBody::createCircle(10.0f, engine::PhysicsMaterial(1.0f, 0.0f, 0.5f)), Vec2(320, 130));
    stepFor(3.0f);
    // The floor lies at 100 and the ball has a radius of 10, so its centre comes to rest at 110.
    // Had the contact been refused, it would have fallen far below.
    EXPECT_NEAR(ball->getPositionY(), 110.0f, 1.5f);  // it landed instead of passing through
}

TEST_F(SceneManagerTest, GravityAndSpeedGoToThePhysicsSceneBuiltLast) {
    runContent();
    // Has to follow runContent(), since the values are put on the physics world of a scene that
    // already exists.
    manager()->setGravity(Vec2(0, -300), 2.5f);
    engine::PhysicsWorld* world = director()->getRunningScene()->getPhysicsWorld();
    EXPECT_EQ(world->getGravity(), Vec2(0, -300));
    EXPECT_EQ(world->getSpeed(), 2.5f);
}

using SceneManagerContactTest = RoomTest;

// A body of the walker's game's falling kind dropped onto the walker: the game
// fades it and holds input when it hears of the contact.
TEST_F(SceneManagerContactTest, ContactsReachTheMiniGameHostOnlyWhileItIsTheTopView) {
    GameScene* scene = runGameScene();
    stepFor(0.1f);
    GameLayer* host = GameLayer::createWithItemType(GameLayer::SECOND_GAME);
    scene->addObjectLayer(host);
    auto* game = static_cast<SecondGameLayer*>(host->getGame());
    stepFor(0.5f);
    // Builds the object by hand with the tag and the masks of the enemy kind, so the game treats
    // it like one of its own, and places it above the walker to fall on it.
    auto drop = [game] {
        engine::Node* object = engine::Node::create();
        object->setContentSize(engine::Size(40, 40));
        object->setAnchorPoint(Vec2(0.5f, 0.5f));
        object->setPosition(0, 200);
        object->setTag(SecondGameLayer::FALLING_TAG);
        game->setupObejct(object, SecondGameLayer::Category::ENEMY, SecondGameLayer::Collision::ENEMY,
                          SecondGameLayer::Contact::ENEMY);
        game->getObj()->addChild(object);
        return object;
    };
    // The covered round has to come first: the other one ends with input held, and the check for
    // no blocker could then not pass.
    for (bool onTop : {false, true}) {
        SampleLayer* above = onTop ? nullptr : SampleLayer::create();
        if (above) scene->addObjectLayer(above);
        // The game may remove the object during the steps below, so a plain pointer could dangle.
        // The weak handle tells whether the node still exists.
        const engine::WeakHandle<engine::Node> object(drop());
        stepFor(3.0f);
        EXPECT_EQ(GameManager::getInstance()->getInteractionBlocker() != nullptr, onTop) << onTop;
        // Heard of: faded and gone; not: still falling or resting on the walker.
        EXPECT_EQ(object.expired(), onTop) << onTop;
        if (above) {
            // Takes the covering layer off so that the host is on top in the next round. The
            // object that was not heard of is still there and is removed too, or it would touch
            // the walker in that round.
            scene->removeObjectLayer();
            if (object) object->removeFromParent();
            stepFor(0.2f);
        }
    }
}

}  // namespace

#pragma once
// The phone's games on a running play screen: the host pushed over the room, the
// held input blocker, the effects played and the host's place on the stack.
#include <gtest/gtest.h>

#include <string>

#include "../Room/RoomTestFixture.h"
#include "Phone/GameLayer.h"
#include "engine/Audio.h"
#include "engine/Physics.h"
#include "engine/Random.h"

// A host of item type 1 that holds a test's own `Game` instead of the
// falling-block game.
template <class Game>
class TestHost : public GameLayer {
public:
    static TestHost* create() {
        auto* host = new TestHost();
        if (!host->initWithItemType(FIRST_GAME)) {
            delete host;
            return nullptr;
        }
        host->autorelease();
        return host;
    }
    Game* hosted() const { return static_cast<Game*>(getGame()); }

protected:
    BaseLayer* createGame(int) override { return Game::create(); }
};

class MiniGameTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        engine::Random::seed(17);
        scene = runGameScene();
        stepFor(0.1f);
    }

    template <class Host>
    Host* push(Host* host) {
        scene->addObjectLayer(host);
        return host;
    }
    bool onStack(const ObjectLayer* view) const {
        for (ObjectLayer* layer : scene->getObjectLayers())
            if (layer == view) return true;
        return false;
    }
    static bool inputHeld() { return GameManager::getInstance()->getInteractionBlocker() != nullptr; }
    static size_t effects(const std::string& name) {
        size_t n = 0;
        for (const auto& effect : engine::Audio::getInstance()->getPlayedEffects()) n += effect.name == name;
        return n;
    }
    static std::string music() {
        engine::Audio* audio = engine::Audio::getInstance();
        return audio->isMusicPlaying() ? audio->getMusicName() : "none";
    }
    static bool isComplete(int condition) {
        return ProgressManager::getInstance()->getCondition(condition)->isComplate();
    }
    // One frame of 1/60 s.
    static void frame() { director()->step(engine::Director::DEFAULT_STEP); }

    // A ball that asks for every contact, over a ground edge, both added to `game`:
    // two bodies that meet in the world and are nothing the game made.
    struct BallOverGround {
        engine::Node* ball;
        engine::Node* ground;
    };
    static BallOverGround addBallOverGround(engine::Node* game, int ballTag = engine::Node::TAG_NONE) {
        auto* ball = engine::Node::create();
        ball->setTag(ballTag);
        ball->setPosition(320, 700);
        engine::PhysicsBody* body = engine::PhysicsBody::createCircle(10);
        body->setContactTestBitmask(~0);
        ball->setPhysicsBody(body);
        auto* ground = engine::Node::create();
        ground->setPosition(320, 600);
        ground->setPhysicsBody(engine::PhysicsBody::createEdgeSegment(engine::Vec2(-300, 0), engine::Vec2(300, 0)));
        game->addChild(ball);
        game->addChild(ground);
        return {ball, ground};
    }

    GameScene* scene = nullptr;
};

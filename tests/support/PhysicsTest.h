#pragma once
// A running scene with physics, the bodies physics tests keep making, and a
// recorder of contact events.
#include <vector>

#include "EngineTest.h"
#include "engine/Node.h"
#include "engine/Physics.h"
#include "engine/Scene.h"

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = engine::Scene::createWithPhysics();
        director()->runWithScene(scene);
        world = scene->getPhysicsWorld();
    }

    // A node at `at` (in its parent, the scene by default) holding `body`.
    engine::Node* addBodyNode(engine::PhysicsBody* body, const engine::Vec2& at, engine::Node* parent = nullptr) {
        engine::Node* node = engine::Node::create();
        node->setPosition(at);
        node->setPhysicsBody(body);
        (parent ? parent : scene)->addChild(node);
        return node;
    }
    // Dynamic, not bouncy.
    engine::Node* addBall(const engine::Vec2& at, float radius = 10.0f, engine::Node* parent = nullptr) {
        return addBodyNode(engine::PhysicsBody::createCircle(radius, engine::PhysicsMaterial(1.0f, 0.0f, 0.5f)), at,
                           parent);
    }
    // A static edge across the screen at height y.
    engine::Node* addFloor(float y = 100.0f) {
        return addBodyNode(engine::PhysicsBody::createEdgeSegment(engine::Vec2(0, 0), engine::Vec2(640, 0)),
                           engine::Vec2(0, y));
    }

    engine::Scene* scene = nullptr;
    engine::PhysicsWorld* world = nullptr;
};

// Every event a listener on the scene hears, in order.
struct ContactRecorder {
    using Code = engine::PhysicsContact::EventCode;
    struct Entry {
        Code code;
        engine::PhysicsBody* a;
        engine::PhysicsBody* b;
        engine::PhysicsContactData data;
        float normalImpulse;  // post-solve only
    };

    // What the begin handler answers.
    bool beginResult = true;
    std::vector<Entry> entries;

    engine::EventListenerPhysicsContact* listenOn(engine::Node* node) {
        auto* listener = engine::EventListenerPhysicsContact::create();
        listener->onContactBegin = [this](engine::PhysicsContact& c) {
            record(c);
            return beginResult;
        };
        listener->onContactPreSolve = [this](engine::PhysicsContact& c, engine::PhysicsContactPreSolve&) {
            record(c);
            return true;
        };
        listener->onContactPostSolve = [this](engine::PhysicsContact& c, const engine::PhysicsContactPostSolve& s) {
            record(c, s.getNormalImpulse());
        };
        listener->onContactSeparate = [this](engine::PhysicsContact& c) { record(c); };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    size_t count(Code code) const {
        size_t n = 0;
        for (const Entry& e : entries) n += e.code == code ? 1 : 0;
        return n;
    }
    // True when the pair is {x, y} in either order.
    static bool pairIs(const Entry& e, const engine::PhysicsBody* x, const engine::PhysicsBody* y) {
        return (e.a == x && e.b == y) || (e.a == y && e.b == x);
    }

private:
    void record(engine::PhysicsContact& c, float impulse = 0.0f) {
        entries.push_back({c.getEventCode(), c.getBodyA(), c.getBodyB(), c.getContactData(), impulse});
    }
};

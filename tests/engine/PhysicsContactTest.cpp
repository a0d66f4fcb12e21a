/*
 * Runs a physics scene frame by frame and checks which contact events reach listeners, what data
 * they carry, and what a handler may change while a step is under way. A test places bodies,
 * registers a listener on the scene, lets stepFor run the frames and then looks at where the nodes
 * ended up. ContactRecorder keeps the events to be counted afterwards, while tests that act inside
 * an event put a lambda on a listener of their own. The listener has to be registered before the
 * frames it is to hear.
 */
#include "engine/PhysicsContact.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PhysicsTest.h"
#include "engine/Actions.h"

using engine::Node;
using engine::PhysicsBody;
using engine::PhysicsContact;
using engine::Scene;
using engine::Size;
using engine::Vec2;
using Code = ContactRecorder::Code;

namespace {

// Uses the scene and world that the base fixture holds. The two belong together: whoever replaces
// the scene must fetch the world again, as freshScene does.
class PhysicsContactTest : public PhysicsTest {
protected:
    // The base goes first, since fastGravity needs the world it sets up.
    void SetUp() override {
        PhysicsTest::SetUp();
        fastGravity();
    }
    // At 980 a ball dropped from 300 covers the 190 points to its rest height of 110 in about
    // sqrt(2 * 190 / 980) = 0.62 s, so a run of two seconds leaves time to land and settle.
    void fastGravity() { world->setGravity(Vec2(0, -980)); }
    // Table tests call this for each case, so that bodies and listeners of the case before have no
    // part in the next. The new world starts with the default gravity, which is why fastGravity
    // runs again.
    void freshScene() {
        scene = Scene::createWithPhysics();
        director()->replaceScene(scene);
        world = scene->getPhysicsWorld();
        fastGravity();
    }
    // A ball that asks for contact events with anything.
    Node* addWatchedBall(const Vec2& at) {
        Node* ball = addBall(at);
        // With every bit set, the AND with any category other than 0 is non-zero.
        ball->getPhysicsBody()->setContactTestBitmask(~0);
        return ball;
    }
    static engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
    // The node of the contact that is not `other`.
    static Node* nodeOtherThan(PhysicsContact& c, Node* other) {
        // Compares with node A alone: if `other` is not in the pair at all, node A comes back.
        // Pass a node that is known to be part of the contact.
        return c.getNodeA() == other ? c.getNodeB() : c.getNodeA();
    }
};

// The ball's final height of 110 is the floor's 100 plus a radius of 10. It is still lying there
// when the run ends, hence pre-solves but no separation.
TEST_F(PhysicsContactTest, ABallLandingOnAStaticEdgeRaisesOneBeginWithBothBodies) {
    Node* floor = addFloor(100);
    Node* ball = addWatchedBall(Vec2(320, 300));
    ContactRecorder events;
    events.listenOn(scene);
    stepFor(2.0f);

    ASSERT_EQ(events.count(Code::BEGIN), 1u);
    const ContactRecorder::Entry& begin = events.entries.front();
    EXPECT_EQ(begin.code, Code::BEGIN);
    EXPECT_TRUE(ContactRecorder::pairIs(begin, ball->getPhysicsBody(), floor->getPhysicsBody()));
    // An assertion that stops the test, because the lines below read points[0].
    ASSERT_GE(begin.data.count, 1);
    EXPECT_NEAR(begin.data.points[0].x, 320.0f, 0.5f);
    // The ball lands at about 610 points a second, some 10 points a step, so the first touch can
    // be noticed up to a step away from the edge. That is what the wide tolerance allows for.
    EXPECT_NEAR(begin.data.points[0].y, 100.0f, 12.0f);
    // The sign of the normal depends on which body is A, so its size alone is compared.
    EXPECT_NEAR(std::fabs(begin.data.normal.y), 1.0f, 1e-3f);
    EXPECT_EQ(events.count(Code::SEPARATE), 0u);
    EXPECT_GT(events.count(Code::PRESOLVE), 0u);
    EXPECT_NEAR(ball->getPositionY(), 110.0f, 0.5f);
}

TEST_F(PhysicsContactTest, PostSolveReportsTheImpulseThatHoldsARestingBall) {
    addFloor(100);
    // Two points above the rest height: the ball settles almost at once and the last step shows it
    // at rest.
    Node* ball = addWatchedBall(Vec2(320, 112));
    ContactRecorder events;
    events.listenOn(scene);
    stepFor(2.0f);
    ASSERT_FALSE(events.entries.empty());
    const ContactRecorder::Entry& last = events.entries.back();
    // A step that holds the ball sends its pre-solve before its post-solve, so with no separation
    // the record ends in a post-solve.
    ASSERT_EQ(last.code, Code::POSTSOLVE);
    // Weight times the step: mass x points / s.
    const float weight = ball->getPhysicsBody()->getMass() * 980.0f;
    EXPECT_NEAR(last.normalImpulse, weight / 60.0f, weight / 60.0f * 0.05f);
}

// Points are worked out for the event a handler asks in, whichever events before
// it did not ask: a ball rolling along the floor touches it under its centre.
TEST_F(PhysicsContactTest, ContactDataAskedForInAnyEventIsWhereTheBodiesTouchThen) {
    addFloor(100);
    // Placed at the rest height, so the ball touches the floor from the start and does not bounce.
    PhysicsBody* ball = addWatchedBall(Vec2(100, 110))->getPhysicsBody();
    ball->setVelocity(Vec2(300, 0));
    // Keeps the ball's centre from the same moment as the contact data. Compared with the centre
    // at the end of the run, the points would be off by the whole distance rolled.
    struct Asked {
        Code code;
        engine::PhysicsContactData data;
        Vec2 centre;
    };
    std::vector<Asked> asked;
    int heard = 0;
    // A pre- and a post-solve a step: every third event asks, so each kind asks
    // after events that did not.
    auto hear = [&](PhysicsContact& c) {
        // With events going pre, post, pre, post, the numbers 0, 3, 6 and 9 are a pre-, a post-, a
        // pre- and a post-solve. Sixty steps give about 120 events and 40 answers, above the 30
        // asked for below.
        if (heard++ % 3 == 0) asked.push_back({c.getEventCode(), c.getContactData(), ball->getPosition()});
    };
    auto* listener = engine::EventListenerPhysicsContact::create();
    listener->onContactPreSolve = [&](PhysicsContact& c, engine::PhysicsContactPreSolve&) {
        hear(c);
        return true;
    };
    listener->onContactPostSolve = [&](PhysicsContact& c, const engine::PhysicsContactPostSolve&) { hear(c); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    stepFor(1.0f);

    ASSERT_GT(asked.size(), 30u);
    // Without friction the ball would get to about 400; it loses some speed as it begins to roll,
    // so the bound lies well below that.
    EXPECT_GT(asked.back().centre.x, 250.0f) << "the ball rolled";
    size_t pre = 0;
    for (const Asked& a : asked) {
        // A circle on a straight edge touches it at a single point.
        ASSERT_EQ(a.data.count, 1);
        // The points are taken before the solver moves the ball, up to 5 points a step.
        const float slack = a.code == Code::PRESOLVE ? 0.5f : 6.0f;
        EXPECT_NEAR(a.data.points[0].x, a.centre.x, slack);
        EXPECT_NEAR(a.data.points[0].y, 100.0f, 1.0f);
        EXPECT_NEAR(std::fabs(a.data.normal.y), 1.0f, 1e-3f);
        pre += a.code == Code::PRESOLVE ? 1 : 0;
    }
    // Both kinds must have asked often, or the loop above would have checked one kind alone.
    EXPECT_GT(pre, 10u);
    EXPECT_GT(asked.size() - pre, 10u);
}

TEST_F(PhysicsContactTest, MasksDecideWhetherBodiesMeetAndWhetherTheyReport) {
    // The collision masks decide whether the bodies stop each other, the contact test masks
    // whether events are sent. `lands` tells whether the ball is still above the floor at the end,
    // `begins` how many begin events are due.
    struct Case {
        const char* name;
        int ballCategory, ballCollision, ballContactTest;
        int floorCategory, floorCollision, floorContactTest;
        bool lands;
        size_t begins;
    };
    // Meeting needs both sides to agree: in the second case the floor accepts the ball, but the
    // ball's collision mask 0 & category 4 is 0, so it falls through. For a report one side is
    // enough: there the ball's test mask 4 & category 4 is non-zero. In the third case neither
    // side asks, as 0 & 4 and 2 & 1 are both 0. In the fourth, 1 & 4 and 1 & 2 are 0 for both
    // kinds of mask.
    const Case cases[] = {
        {"meet and report", 1, ~0, ~0, 4, ~0, 0, true, 1},
        {"report only, passing through", 1, 0, 4, 4, ~0, 0, false, 1},
        {"meet without a report", 1, ~0, 0, 4, ~0, 2, true, 0},
        {"masks exclude each other", 2, 1, 1, 4, 1, 1, false, 0},
    };
    for (const Case& c : cases) {
        freshScene();
        Node* floor = addFloor(100);
        PhysicsBody* floorBody = floor->getPhysicsBody();
        floorBody->setCategoryBitmask(c.floorCategory);
        floorBody->setCollisionBitmask(c.floorCollision);
        floorBody->setContactTestBitmask(c.floorContactTest);
        Node* ball = addBall(Vec2(320, 300));
        PhysicsBody* ballBody = ball->getPhysicsBody();
        ballBody->setCategoryBitmask(c.ballCategory);
        ballBody->setCollisionBitmask(c.ballCollision);
        ballBody->setContactTestBitmask(c.ballContactTest);
        ContactRecorder events;
        events.listenOn(scene);
        stepFor(2.0f);
        EXPECT_EQ(events.count(Code::BEGIN), c.begins) << c.name;
        // A ball that is not stopped falls about 1960 points in two seconds and ends far below the
        // floor, so a comparison with the edge tells the two outcomes apart.
        EXPECT_EQ(ball->getPositionY() > 100.0f, c.lands) << c.name;
        // A pair that reports without meeting is told when it parts.
        EXPECT_EQ(events.count(Code::SEPARATE), c.lands ? 0u : c.begins) << c.name;
    }
}

// The answer false holds for the whole contact: the pair is neither solved nor announced as
// solved, yet it still counts as touching, so its parting is reported once the ball has left the
// edge behind.
TEST_F(PhysicsContactTest, ABeginHandlerAnsweringFalseLetsTheBodiesPassUntilTheyPart) {
    addFloor(100);
    Node* ball = addWatchedBall(Vec2(320, 300));
    ContactRecorder events;
    events.beginResult = false;
    events.listenOn(scene);
    stepFor(2.0f);
    EXPECT_LT(ball->getPositionY(), 0.0f);
    EXPECT_EQ(events.count(Code::BEGIN), 1u);
    EXPECT_EQ(events.count(Code::PRESOLVE), 0u);
    EXPECT_EQ(events.count(Code::POSTSOLVE), 0u);
    EXPECT_EQ(events.count(Code::SEPARATE), 1u);
}

// The refusal holds with no pre-solve handler to hear the pair, and is the
// refused pair's alone: the next ball to land is caught.
TEST_F(PhysicsContactTest, ARefusalHoldsWithABeginHandlerAloneAndOnlyForItsPair) {
    addFloor(100);
    Node* first = addWatchedBall(Vec2(320, 300));
    int begins = 0;
    auto* listener = engine::EventListenerPhysicsContact::create();
    // Refuses the first contact and accepts later ones: the first call compares 1 > 1, the second
    // 2 > 1.
    listener->onContactBegin = [&](PhysicsContact&) { return ++begins > 1; };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    stepFor(2.0f);
    EXPECT_LT(first->getPositionY(), 0.0f);

    // Added after the first ball has dropped out of the scene's view, and far to its side, so the
    // two never touch and the second begin can come from this ball alone.
    Node* second = addWatchedBall(Vec2(100, 300));
    stepFor(2.0f);
    EXPECT_NEAR(second->getPositionY(), 110.0f, 0.5f);
    EXPECT_EQ(begins, 2);
}

// Box2D does not allow a body to be destroyed while a step is running, so a removal asked for in a
// handler has to wait until the step is over. The checks afterwards show that it was carried out,
// and for the taken bodies alone.
TEST_F(PhysicsContactTest, BodiesTakenAwayInsideBeginHandlersLeaveTheWorldWhenTheStepEnds) {
    // `nodeStays` tells whether the ball's node is still a child of the scene afterwards: three
    // children are the floor and two balls, one child is the floor.
    struct Case {
        const char* name;
        std::function<void(Node*)> takeAway;
        bool nodeStays;
    };
    const Case cases[] = {
        // Its last reference goes here: the node dies inside the handler.
        {"node removed", [](Node* n) { n->removeFromParent(); }, false},
        {"body removed", [](Node* n) { n->getPhysicsBody()->removeFromWorld(); }, true},
        {"body replaced by none", [](Node* n) { n->setPhysicsBody(nullptr); }, true},
    };
    for (const Case& c : cases) {
        freshScene();
        Node* floor = addFloor(100);
        // Two balls that land in the same step.
        addWatchedBall(Vec2(200, 300));
        // Same height as the other ball, so the second handler runs while the first removal is
        // still pending.
        addWatchedBall(Vec2(440, 300));
        ContactRecorder events;
        events.listenOn(scene);
        int handled = 0;
        auto* listener = engine::EventListenerPhysicsContact::create();
        listener->onContactBegin = [&](PhysicsContact& contact) {
            // The node is looked up before anything is taken away; in the first case the pointer
            // is no longer valid once takeAway returns.
            c.takeAway(nodeOtherThan(contact, floor));
            ++handled;
            // The other side is untouched.
            EXPECT_TRUE(contact.getNodeA() == floor || contact.getNodeB() == floor) << c.name;
            return true;
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
        stepFor(2.0f);
        EXPECT_EQ(handled, 2) << c.name;
        EXPECT_EQ(scene->getChildrenCount(), c.nodeStays ? 3u : 1u) << c.name;
        // Stops the test on a wrong size, since front() on an empty list is undefined.
        ASSERT_EQ(world->getAllBodies().size(), 1u) << c.name;
        EXPECT_EQ(world->getAllBodies().front(), floor->getPhysicsBody()) << c.name;
        // Taking a body away raises no separation.
        EXPECT_EQ(events.count(Code::SEPARATE), 0u) << c.name;
    }
}

TEST_F(PhysicsContactTest, ChangesAskedForInsideABeginHandlerTakeEffectWhenTheStepEnds) {
    // `change` runs inside the handler, `check` once the world has been stepped for a further
    // `seconds`.
    struct Case {
        const char* name;
        std::function<void(PhysicsBody*, Node*)> change;
        float seconds;  // then checked
        std::function<void(PhysicsBody*, Node*)> check;
    };
    // The times fit the motion they wait for: from 900 down to the rest height of 110 is 790
    // points, which takes about 1.27 s of the 2 s given.
    const Case cases[] = {
        {"moved by its node", [](PhysicsBody*, Node* n) { n->setPosition(500, 900); }, 2.0f,
         [](PhysicsBody*, Node* n) {
             // Fell from there and landed again.
             EXPECT_TRUE(n->getPosition().fuzzyEquals(Vec2(500, 110), 0.5f));
         }},
        // Sliding on, weightless: a dynamic ball would roll and slow down.
        {"made kinematic",
         [](PhysicsBody* b, Node*) {
             b->setDynamic(false);
             // From x = 320, one second at 100 points a second leads to the 420 that is checked.
             b->setVelocity(Vec2(100, 0));
         },
         1.0f, [](PhysicsBody*, Node* n) { EXPECT_TRUE(n->getPosition().fuzzyEquals(Vec2(420, 110), 1.0f)); }},
        {"shape removed", [](PhysicsBody* b, Node*) { b->removeShape(b->getFirstShape()); }, 2.0f,
         [](PhysicsBody* b, Node* n) {
             // A body without shapes still falls, but has nothing left to touch the floor with.
             EXPECT_TRUE(b->getShapes().empty());
             EXPECT_LT(n->getPositionY(), 0.0f);
         }},
        {"sent upwards", [](PhysicsBody* b, Node*) { b->setVelocity(Vec2(0, 2000)); }, 0.1f,
         [](PhysicsBody* b, Node*) { EXPECT_GT(b->getVelocity().y, 1800.0f); }},
    };
    for (const Case& c : cases) {
        freshScene();
        Node* floor = addFloor(100);
        Node* ball = addWatchedBall(Vec2(320, 300));
        PhysicsBody* body = ball->getPhysicsBody();
        bool changed = false;
        auto* listener = engine::EventListenerPhysicsContact::create();
        listener->onContactBegin = [&](PhysicsContact& contact) {
            EXPECT_EQ(nodeOtherThan(contact, floor), ball);
            // The flag lets the change happen once. The ball moved up to 900 lands again and
            // begins a second contact; without the flag it would be sent back up and never be
            // found at rest.
            if (!changed) c.change(body, ball);
            changed = true;
            return true;
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
        // Stops in the frame where the contact began, so that `seconds` counts from there. The
        // limit of 120 frames ends the loop if no contact comes.
        for (int frame = 0; frame < 120 && !changed; ++frame) director()->step();
        ASSERT_TRUE(changed) << c.name;
        // For the ball sent upwards, 0.1 s of gravity takes 98 from its 2000, which leaves 1902,
        // above the 1800 asked for.
        stepFor(c.seconds);
        // The checks do not print the case's name themselves; the trace adds it to their failures.
        SCOPED_TRACE(c.name);
        c.check(body, ball);
    }
}

// Category 0 shares no bit with the floor's collision mask, so the pair stops meeting although the
// contact has already begun.
TEST_F(PhysicsContactTest, MasksChangedInsideAHandlerTakeEffectAndTheBallFallsThrough) {
    addFloor(100);
    Node* ball = addWatchedBall(Vec2(320, 300));
    ContactRecorder events;
    events.listenOn(scene);
    auto* clearer = engine::EventListenerPhysicsContact::create();
    clearer->onContactBegin = [&](PhysicsContact&) {
        ball->getPhysicsBody()->setCategoryBitmask(0);
        // The getter shows the new mask at once, even in the middle of a step.
        EXPECT_EQ(ball->getPhysicsBody()->getCategoryBitmask(), 0);
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(clearer, scene);
    stepFor(2.0f);
    EXPECT_LT(ball->getPositionY(), 0.0f);
    EXPECT_EQ(events.count(Code::BEGIN), 1u);
    // The ball still tests contacts with the floor's category: it is told when it leaves.
    EXPECT_EQ(events.count(Code::SEPARATE), 1u);
}

TEST_F(PhysicsContactTest, AListenerRemovedInsideItsOwnHandlerHearsNoMore) {
    addFloor(100);
    Node* ball = addWatchedBall(Vec2(320, 300));
    ball->getPhysicsBody()->getFirstShape()->setRestitution(0.8f);  // bounces: begins again
    int heard = 0;
    auto* listener = engine::EventListenerPhysicsContact::create();
    listener->onContactBegin = [&, listener](PhysicsContact&) {
        ++heard;
        listener->onContactBegin = nullptr;
        dispatcher()->removeEventListener(listener);
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    // This recorder stays registered and shows that the ball did begin further contacts, so a
    // count of 1 in the removed listener means that it was not called, not that nothing happened.
    ContactRecorder events;
    events.listenOn(scene);
    stepFor(3.0f);
    EXPECT_EQ(heard, 1);
    EXPECT_GT(events.count(Code::BEGIN), 1u);
}

TEST_F(PhysicsContactTest, ABodyAddedInsideAHandlerJoinsWhenTheStepEnds) {
    addFloor(100);
    addWatchedBall(Vec2(320, 300));
    Node* added = nullptr;
    auto* listener = engine::EventListenerPhysicsContact::create();
    listener->onContactBegin = [&](PhysicsContact&) {
        if (!added) added = addBall(Vec2(100, 800));
        // The body names its world at once, although the step under way does not move it yet.
        EXPECT_EQ(added->getPhysicsBody()->getWorld(), world);
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    stepFor(2.0f);
    ASSERT_NE(added, nullptr);
    EXPECT_LT(added->getPositionY(), 800.0f);
    // The floor, the first ball and the added one; the null check in the handler keeps a later
    // begin from adding another.
    EXPECT_EQ(world->getAllBodies().size(), 3u);
}

// The walking game's set-up: a kinematic walker moved by actions and a
// kinematic floor, both met by falling objects only.
TEST_F(PhysicsContactTest, FallingObjectsMeetAWalkerMovedByActionsAndTheFloor) {
    // One mask serves for both collision and reports. The falling objects have category 2 and mask
    // 5, which is 1 | 4, the walker and the floor. These two have mask 2, so they ignore each
    // other.
    auto setup = [](PhysicsBody* body, int category, int mask, bool dynamic) {
        body->setCategoryBitmask(category);
        body->setCollisionBitmask(mask);
        body->setContactTestBitmask(mask);
        body->setDynamic(dynamic);
        body->setMass(50);
        body->setVelocityLimit(300);
        return body;
    };
    Node* me = addBodyNode(setup(PhysicsBody::createCircle(30), 1, 2, false), Vec2(100, 200));
    Node* floor = addBodyNode(setup(PhysicsBody::createBox(Size(640, 100)), 4, 2, false), Vec2(320, 50));
    // The velocity limit makes this one hit. In free fall it would reach the walker's height after
    // about 1 s, with the walker near x = 200 and out of reach; held to 300 points a second it
    // arrives after about 1.8 s, when the walker is near 282 and within the 50 points of the two
    // radii.
    Node* hitting = addBodyNode(setup(PhysicsBody::createCircle(20), 2, 5, true), Vec2(300, 750));
    // At x = 600 it is out of the walker's reach, who gets no further than 300.
    Node* missing = addBodyNode(setup(PhysicsBody::createCircle(20), 2, 5, true), Vec2(600, 600));
    me->runAction(engine::MoveBy::create(2.0f, Vec2(200, 0)));

    ContactRecorder events;
    events.listenOn(scene);
    auto* fader = engine::EventListenerPhysicsContact::create();
    fader->onContactBegin = [&](PhysicsContact& c) {
        Node* object = c.getNodeA()->getTag() == -1 ? c.getNodeA() : c.getNodeB();
        // Clearing the category stops the object from being held by anything. Its own contact test
        // mask still has the floor's bit, so the floor goes on being reported.
        object->getPhysicsBody()->setCategoryBitmask(0);
        return true;
    };
    hitting->setTag(-1);
    missing->setTag(-1);
    dispatcher()->addEventListenerWithSceneGraphPriority(fader, scene);
    stepFor(3.0f);

    // The one that hit the walker still reports the floor it then falls through.
    size_t hitMe = 0, hitFloor = 0, missedFloor = 0;
    for (const ContactRecorder::Entry& e : events.entries) {
        if (e.code != Code::BEGIN) continue;
        hitMe += ContactRecorder::pairIs(e, hitting->getPhysicsBody(), me->getPhysicsBody()) ? 1 : 0;
        hitFloor += ContactRecorder::pairIs(e, hitting->getPhysicsBody(), floor->getPhysicsBody()) ? 1 : 0;
        missedFloor += ContactRecorder::pairIs(e, missing->getPhysicsBody(), floor->getPhysicsBody()) ? 1 : 0;
    }
    // The total equals the three counts below together, so no other pair began a contact.
    EXPECT_EQ(events.count(Code::BEGIN), 3u);
    EXPECT_EQ(hitMe, 1u);
    EXPECT_EQ(hitFloor, 1u);
    EXPECT_EQ(missedFloor, 1u);
    // The walker went where its action took it, not where a blow would.
    EXPECT_TRUE(me->getPosition().fuzzyEquals(Vec2(300, 200), 1e-3f));
    // The body has to follow the action as exactly as the node does.
    EXPECT_TRUE(me->getPhysicsBody()->getPosition().fuzzyEquals(Vec2(300, 200), 1e-3f));
}

}  // namespace

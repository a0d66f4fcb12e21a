// The scheduler as nodes use it: updates and keyed timers.
#include "engine/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/WeakHandle.h"
#include "EngineTest.h"

using namespace engine;

namespace {

// Counts its update calls and adds up their dt, so a test can check both how often and for how
// long it ran.
struct Ticker : Node {
    static Ticker* create() { return createAutoreleased<Ticker>(); }
    void update(float dt) override {
        ++ticks;
        total += dt;
    }
    int ticks = 0;
    float total = 0;
};

class SchedulerTest : public RunningSceneTest {
protected:
};

}  // namespace

TEST_F(SchedulerTest, OnceFiresOnTheStepItsDelayEnds) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<unsigned long> firedAt;
    node->scheduleOnce([&](float) { firedAt.push_back(director()->getFrameCount()); }, 0.5f, "half");
    node->scheduleOnce([&](float) { firedAt.push_back(director()->getFrameCount()); }, 0, "next");
    stepFor(2);
    // A step is 1/60 s, so 0.5 s ends on step 30. A delay of 0 waits for the next step instead of
    // firing inside scheduleOnce.
    EXPECT_EQ(firedAt, (std::vector<unsigned long>{1, 30}));
    EXPECT_FALSE(node->isScheduled("half"));
}

TEST_F(SchedulerTest, SameKeyReplacesAndUnscheduleCancels) {
    Node* node = Node::create();
    scene->addChild(node);
    std::string trace;
    node->scheduleOnce([&](float) { trace += "old;"; }, 0.2f, "k");
    stepFor(0.1f);
    // The new delay counts from here and ends at 0.3 s. At 0.25 s the trace is still empty, though
    // the old timer was due at 0.2 s.
    node->scheduleOnce([&](float) { trace += "new;"; }, 0.2f, "k");  // starts over
    stepFor(0.15f);
    EXPECT_EQ(trace, "");
    stepFor(0.05f);
    EXPECT_EQ(trace, "new;");
    node->scheduleOnce([&](float) { trace += "cancelled;"; }, 0.1f, "c");
    node->unschedule("c");
    node->scheduleOnce([&](float) { trace += "also;"; }, 0.1f, "d");
    node->unscheduleAllCallbacks();
    stepFor(1);
    EXPECT_EQ(trace, "new;");
}

TEST_F(SchedulerTest, RepeatingTimerKeepsItsRhythm) {
    Node* node = Node::create();
    scene->addChild(node);
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0.1f, "fade step");
    stepFor(1);
    // An interval is 6 steps, so 60 steps hold 10. If rounding made each one 7 steps long, just 8
    // would fit.
    EXPECT_EQ(fired, 10);
    int everyStep = 0;
    node->schedule([&](float) { ++everyStep; }, 0, "each");
    stepFor(0.5f);
    EXPECT_EQ(everyStep, 30);
}

TEST_F(SchedulerTest, UpdatesAndTimersWaitWhileTheNodeIsOffTheTree) {
    Ticker* ticker = Ticker::create();
    // An autoreleased node without a parent has no lasting owner. This reference keeps it alive
    // until the scene holds it, so release() must come after addChild().
    ticker->retain();
    ticker->scheduleUpdate();
    int fired = 0;
    ticker->scheduleOnce([&](float) { ++fired; }, 0.1f, "k");
    stepFor(1);
    EXPECT_EQ(ticker->ticks, 0);
    EXPECT_EQ(fired, 0);
    scene->addChild(ticker);
    ticker->release();
    stepFor(0.1f);
    // 0.1 s is 6 steps. The second spent off the tree adds no ticks, and the waiting timer is
    // kept, not lost.
    EXPECT_EQ(ticker->ticks, 6);
    EXPECT_NEAR(ticker->total, 0.1f, 1e-5);
    EXPECT_EQ(fired, 1);
    ticker->unscheduleUpdate();
    stepFor(0.1f);
    EXPECT_EQ(ticker->ticks, 6);
}

TEST_F(SchedulerTest, CallbacksMayRescheduleAndRemoveTheirNode) {
    Node* node = Node::create();
    scene->addChild(node);
    WeakHandle<Node> handle(node);
    int rounds = 0;
    // The function captures itself by reference to schedule itself again, so it has to outlive the
    // stepping.
    std::function<void(float)> again = [&](float) {
        if (++rounds < 3) node->scheduleOnce(again, 0.1f, "again");  // its own key, from inside
        else node->removeFromParent();
    };
    node->scheduleOnce(again, 0.1f, "again");
    stepFor(1);
    EXPECT_EQ(rounds, 3);
    // The third round drops the scene's reference from inside the node's own callback. The node is
    // gone afterwards, and the raw pointer must not be used.
    EXPECT_FALSE(handle);
}

TEST_F(SchedulerTest, AnOwnerOutsideTheTreeHasTimersUntilItUnschedulesThem) {
    struct Owner : Ref {};
    Owner owner;
    Scheduler* scheduler = director()->getScheduler();
    int fired = 0;
    // Every 0.05 s is 3 steps, so 30 steps fire 10 times. The owner lives on the stack and is
    // unscheduled before it goes out of scope.
    scheduler->schedule(&owner, "tick", [&](float) { ++fired; }, 0.05f, true);
    EXPECT_TRUE(scheduler->isScheduled(&owner, "tick"));
    stepFor(0.5f);
    EXPECT_EQ(fired, 10);
    scheduler->unschedule(&owner, "tick");
    EXPECT_FALSE(scheduler->isScheduled(&owner, "tick"));
    stepFor(0.5f);
    EXPECT_EQ(fired, 10);
}

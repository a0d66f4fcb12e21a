/*
 * Checks how actions change a node over time: interval values and end points, easing curves,
 * instants, sequences, spawns, repeats, tags, and stopping or removal in mid-run. Each test starts
 * actions on a node in the running scene, advances time with stepFor or single director steps, and
 * compares the node or a trace with the expected state. Steps are a sixtieth of a second, so some
 * tests stop one step short of a boundary to pin the exact step on which something happens.
 */
#include "engine/Actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/WeakHandle.h"
#include "EngineTest.h"

using namespace engine;

namespace {

class ActionsTest : public RunningSceneTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since the scene is used just below.
        RunningSceneTest::SetUp();
        node = Node::create();
        scene->addChild(node);
    }
    Node* node = nullptr;
};

// One row of the interval table: before sets the start state, make builds a one-second action, and
// atHalf and atEnd check the node after 0.5 s and 1 s.
struct StateCase {
    const char* what;
    std::function<void(Node*)> before;
    std::function<Action*()> make;
    std::function<void(Node*)> atHalf;
    std::function<void(Node*)> atEnd;
};

}  // namespace

TEST_F(ActionsTest, IntervalsPassTheMiddleAndEndExactlyOnTheTarget) {
    // Middle values are the start plus half the change. Tint by starts at (200, 100, 10) and adds
    // half of (100, -50, -20), giving (250, 75, 0); the full change would give (300, 50, -10),
    // which clamps to (255, 50, 0). Fade in reaches 127.5, which rounds to 128. Rotate to 370 from
    // 10 passes 190, so the angle is neither wrapped nor sent the short way round. End checks are
    // mostly exact, because a "to" action must land on its target without rounding error.
    const StateCase cases[] = {
        {"fade to, from the opacity at start", [](Node* n) { n->setOpacity(200); },
         [] { return FadeTo::create(1, 100); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 150); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 100); }},
        {"fade in", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 128); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"fade out", [](Node*) {}, [] { return FadeOut::create(1); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 128); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"tint to", [](Node* n) { n->setColor(Color3B(0, 100, 255)); },
         [] { return TintTo::create(1, Color3B(100, 100, 55)); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(50, 100, 155)); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(100, 100, 55)); }},
        {"tint by clamps", [](Node* n) { n->setColor(Color3B(200, 100, 10)); },
         [] { return TintBy::create(1, 100, -50, -20); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(250, 75, 0)); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(255, 50, 0)); }},
        {"move to", [](Node* n) { n->setPosition(10, 10); }, [] { return MoveTo::create(1, Vec2(0.3f, 110)); },
         [](Node* n) { EXPECT_NEAR(n->getPositionY(), 60, 1e-3); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.3f, 110)); }},
        {"move by", [](Node* n) { n->setPosition(10, 10); }, [] { return MoveBy::create(1, Vec2(100, -10)); },
         [](Node* n) { EXPECT_NEAR(n->getPositionX(), 60, 1e-3); },
         [](Node* n) { EXPECT_TRUE(n->getPosition().fuzzyEquals(Vec2(110, 0), 1e-4f)); }},
        {"rotate to", [](Node* n) { n->setRotation(10); }, [] { return RotateTo::create(1, 370); },
         [](Node* n) { EXPECT_NEAR(n->getRotation(), 190, 1e-3); },
         [](Node* n) { EXPECT_EQ(n->getRotation(), 370); }},
        {"rotate by", [](Node* n) { n->setRotation(10); }, [] { return RotateBy::create(1, -90); },
         [](Node* n) { EXPECT_NEAR(n->getRotation(), -35, 1e-3); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -80); }},
        {"scale to x/y", [](Node* n) { n->setScale(1); }, [] { return ScaleTo::create(1, 0, -1); },
         [](Node* n) { EXPECT_NEAR(n->getScaleX(), 0.5f, 1e-4); EXPECT_NEAR(n->getScaleY(), 0, 1e-4); },
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 0); EXPECT_EQ(n->getScaleY(), -1); }},
        {"scale by", [](Node* n) { n->setScale(2); }, [] { return ScaleBy::create(1, 1.5f); },
         [](Node* n) { EXPECT_NEAR(n->getScale(), 2.5f, 1e-4); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleY(), 3); }},
        {"ease in-out keeps the end points", [](Node* n) { n->setPosition(0, 0); },
         [] { return EaseInOut::create(MoveTo::create(1, Vec2(100, 0)), 2); },
         [](Node* n) { EXPECT_NEAR(n->getPositionX(), 50, 1e-3); },
         [](Node* n) { EXPECT_EQ(n->getPositionX(), 100); }},
        {"ease back out ends on the target", [](Node* n) { n->setOpacity(0); },
         [] { return EaseBackOut::create(FadeTo::create(1, 200)); },
         [](Node* n) { EXPECT_GT(n->getOpacity(), 100); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 200); }},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new node per row keeps one row's opacity, colour or position out of the next.
        Node* n = Node::create();
        scene->addChild(n);
        // The start state must be set before the action runs, as the expected middle values are
        // measured from it.
        c.before(n);
        n->runAction(c.make());
        stepFor(0.5f);
        c.atHalf(n);
        stepFor(0.5f);
        c.atEnd(n);
        // A finished action must be gone in the same step that reaches the end value.
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, EasingsShapeTheProgress) {
    struct EaseCase {
        const char* what;
        std::function<ActionInterval*(ActionInterval*)> wrap;
        float atQuarter;
    };
    // Expected progress at t = 0.25: in gives 0.25^2 = 0.0625, out gives 0.25^(1/2) = 0.5, in-out
    // gives 0.5 * (2 * 0.25)^2 = 0.125, and sine gives (1 - cos(pi / 4)) / 2 = 0.146447.
    const EaseCase cases[] = {
        {"in, rate 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.0625f},
        {"out, rate 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.5f},
        {"in-out, rate 2", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.125f},
        {"sine in-out", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.146447f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.what);
        node->setPosition(0, 0);
        node->runAction(c.wrap(MoveTo::create(1, Vec2(1000, 0))));
        stepFor(0.25f);
        // The move is 1000 units long, so progress reads directly as a position, such as 62.5 for
        // the first row, and the tolerance of 0.5 is 0.0005 of progress.
        EXPECT_NEAR(node->getPositionX(), c.atQuarter * 1000, 0.5f);
        // The move is only a quarter done; left running, it would go on shifting the node during
        // the next row.
        node->stopAllActions();
    }
}

// Moves running together must each add their own change and not write an absolute position, or the
// last one would win. Here x gets 100 + 20 and y gets 50 from the shorter move.
TEST_F(ActionsTest, SeveralMoveByOnOneNodeAddUp) {
    node->setPosition(0, 0);
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    node->runAction(MoveBy::create(0.5f, Vec2(0, 50)));
    node->runAction(MoveBy::create(1, Vec2(20, 0)));
    stepFor(1);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(120, 50), 1e-3f));
}

TEST_F(ActionsTest, InstantsActOnTheirStep) {
    node->setVisible(false);
    node->runAction(Sequence::create(Show::create(), Place::create(Vec2(5, 6)), DelayTime::create(0.5f),
                                     Hide::create(), nullptr));
    // One step is enough for both leading instants; they take no time, so the sequence goes
    // straight on to the delay.
    director()->step();
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(5, 6));
    stepFor(0.5f);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionsTest, SequenceRunsMembersInTurnOnTheirStep) {
    std::string trace;
    // Captures the text pointer by value, since the parameter is gone when the callback runs; the
    // trace is shared by reference.
    auto mark = [&](const char* what) { return CallFunc::create([&trace, what] { trace += what; }); };
    // The first nullptr ends the argument list, so the mark after it must not become a member.
    node->runAction(Sequence::create(mark("a"), DelayTime::create(0.5f), mark("b"), mark("c"),
                                     DelayTime::create(0.25f), mark("d"), nullptr, mark("never")));
    director()->step();
    EXPECT_EQ(trace, "a");
    // One step has been made and this adds 28, so the delay stands at 29 of its 30 steps.
    stepFor(0.5f - 2.0f / 60);
    EXPECT_EQ(trace, "a");
    director()->step();  // the thirtieth step ends the delay
    // Both instants after the delay run in the step that ends it, not one per step.
    EXPECT_EQ(trace, "abc");
    stepFor(0.25f);
    EXPECT_EQ(trace, "abcd");
    stepFor(1);
    EXPECT_EQ(trace, "abcd");

    // The list form takes its length from the container and needs no closing nullptr.
    Vector<FiniteTimeAction*> list;
    list.pushBack(mark("x"));
    list.pushBack(mark("y"));
    node->runAction(Sequence::create(list));
    director()->step();
    EXPECT_EQ(trace, "abcdxy");
}

TEST_F(ActionsTest, SpawnRunsInstantMembersWhenItStarts) {
    int called = 0;
    node->setOpacity(255);
    node->runAction(Sequence::create(
        DelayTime::create(0.5f),
        Spawn::create(FadeTo::create(1, 55), CallFunc::create([&] { ++called; }), MoveBy::create(0.5f, Vec2(10, 0)),
                      nullptr),
        nullptr));
    // Stops at 29 of the delay's 30 steps, so the spawn has not begun.
    stepFor(0.5f - 1.0f / 60);
    EXPECT_EQ(called, 0);
    director()->step();  // the delay ends and the spawn starts in the same step
    EXPECT_EQ(called, 1);
    stepFor(0.5f);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    // The half-second move is complete while the one-second fade is only about halfway from 255 to
    // 55, near 155. The spawn therefore lasts as long as its longest member.
    EXPECT_GT(node->getOpacity(), 55);
    stepFor(0.5f);
    EXPECT_EQ(node->getOpacity(), 55);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatAndRepeatForever) {
    int count = 0;
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++count; }),
                                                    nullptr),
                                   3));
    // Three rounds of 0.25 s need 0.75 s; the remaining time shows that no fourth round follows.
    stepFor(2);
    EXPECT_EQ(count, 3);

    int forever = 0;
    Action* loop = node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++forever; }), nullptr)));
    loop->setTag(9);
    stepFor(10);
    // 10 s at 0.5 s a round is exactly 20; time lost or gained at each restart would show up here.
    EXPECT_EQ(forever, 20);  // no drift over many loops
    EXPECT_EQ(node->getActionByTag(9), loop);
    node->stopActionByTag(9);
    stepFor(1);
    EXPECT_EQ(forever, 20);

    node->setPosition(0, 0);
    // Each round must start from where the last one ended: four moves of 10 give 40, while
    // restarting from the first position would give 10.
    node->runAction(Repeat::create(MoveBy::create(0.5f, Vec2(10, 0)), 4));
    stepFor(2);
    EXPECT_NEAR(node->getPositionX(), 40, 1e-3);
}

TEST_F(ActionsTest, TagsSelectWhatStops) {
    auto tagged = [](int tag) {
        Action* a = DelayTime::create(5);
        a->setTag(tag);
        return a;
    };
    node->runAction(tagged(1));
    node->runAction(tagged(1));
    node->runAction(tagged(2));
    node->runAction(DelayTime::create(5));
    EXPECT_EQ(node->getNumberOfRunningActions(), 4u);
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(1), 2u);
    // An untagged action is running, yet searching for the "no tag" value must not find it.
    EXPECT_EQ(node->getActionByTag(Action::TAG_NONE), nullptr);
    // Stops a single action, so one of the two with this tag remains; stopAllActionsByTag below
    // takes every match.
    node->stopActionByTag(1);
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(1), 1u);
    node->runAction(tagged(1));
    node->stopAllActionsByTag(1);
    // What remains is the action tagged 2 and the untagged one.
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopAction(node->getActionByTag(2));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, AChainOnANodeRemovedMidwayStopsThere) {
    std::string trace;
    // Lets the test ask whether the node still exists; the fixture's raw pointer must not be used
    // once it is gone.
    WeakHandle<Node> handle(node);
    node->setPosition(0, 0);
    node->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(30, 0)),
                                     CallFunc::create([&] { trace += "before;"; }),
                                     CallFunc::create([&] { node->removeFromParent(); trace += "removed;"; }),
                                     CallFunc::create([&] { trace += "after;"; }), FadeOut::create(1), nullptr));
    stepFor(0.5f);
    EXPECT_EQ(trace, "before;removed;");
    EXPECT_FALSE(handle);  // gone at the end of the step, not during its own callback
    stepFor(2);
    EXPECT_EQ(trace, "before;removed;");
}

TEST_F(ActionsTest, RemoveSelfInsideASequence) {
    WeakHandle<Node> handle(node);
    int after = 0;
    // The callback follows the removal directly, so it would run in the same step if the sequence
    // went on.
    node->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                     CallFunc::create([&] { ++after; }), nullptr));
    stepFor(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(after, 0);
}

TEST_F(ActionsTest, StoppingAnActionFromItsOwnCallbackIsSafe) {
    Action* self = nullptr;
    int after = 0;
    // self is captured by reference because it gets its value only when runAction returns; a copy
    // would hold null.
    self = node->runAction(Sequence::create(CallFunc::create([&] { node->stopAction(self); }),
                                            CallFunc::create([&] { ++after; }), nullptr));
    // Another node's action stops everything on this one meanwhile.
    Node* other = Node::create();
    scene->addChild(other);
    // Stops the same node's actions from outside as well, so an action may be stopped twice
    // without harm to the step in progress.
    other->runAction(CallFunc::create([&] { node->stopAllActions(); }));
    stepFor(0.5f);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

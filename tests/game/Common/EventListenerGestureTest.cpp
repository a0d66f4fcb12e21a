/*
 * Drives one gesture listener with injected touches and stepped time, and checks which taps, long
 * taps and swipes it reports. The fixture's callbacks append a short word for what they hear to
 * one string, so a single comparison covers kind, order and number of reports. Time moves only
 * through stepFor, which also runs the listener's scheduled long tap check, so the steps between
 * touch events decide the outcome. Most cases go through the dispatcher; the one with two fingers
 * calls the handlers directly.
 */
#include "Common/EventListenerGesture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace {

using engine::TouchInjector;
using engine::Vec2;

class EventListenerGestureTest : public RunningSceneTest {
protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        // The node has to be in the scene before make() runs, because make() registers the
        // listener on it.
        node = engine::Node::create();
        scene->addChild(node);
        listener = make();
    }
    // Writes what it hears to `heard`, registered on `node`.
    EventListenerGesture* make() {
        EventListenerGesture* gesture = EventListenerGesture::create();
        gesture->onTap = [this](const Vec2& d) { heard += "tap(" + point(d) + ") "; };
        gesture->onLongTapBegan = [this](const Vec2& at) { heard += "long(" + point(at) + ") "; };
        gesture->onLongTapEnded = [this](const Vec2& d) { heard += "end(" + point(d) + ") "; };
        // Directions are written as their enum numbers; the case table shows 1 for up, 2 for down,
        // 3 for left and 4 for right.
        gesture->onSwipe = [this](EventListenerGesture::SwipeDirection direction) {
            heard += "swipe" + std::to_string(direction) + " ";
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(gesture, node);
        return gesture;
    }
    static std::string point(const Vec2& p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    static engine::EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

    engine::Node* node = nullptr;
    // A plain pointer that the fixture does not retain. A test that removes the listener must stop
    // using it.
    EventListenerGesture* listener = nullptr;
    std::string heard;
};

const Vec2 START(300, 500);

struct Move {
    float after;  // seconds since the last event
    Vec2 by;      // from the start
};
struct GestureCase {
    const char* name;
    std::vector<Move> moves;
    float liftAfter;  // seconds after the last move (or the start)
    const char* heard;
};

// Every case reuses the same listener, so each also shows that the previous touch left no state
// behind.
TEST_F(EventListenerGestureTest, DragsAndHoldsToTheGestureSeen) {
    // The default thresholds are 0.1 s and 10 points, and both must be exceeded: exactly 0.1 s or
    // 10 points is still a tap. The distance loses its fraction first, so 10.9 counts as 10. A tie
    // between the axes goes to the horizontal, and positive y is up. The first gesture recognised
    // holds until the finger lifts.
    const GestureCase cases[] = {
        {"lifted after 0.05 s", {}, 0.05f, "tap(0,0) "},
        {"held 0.2 s", {}, 0.2f, "long(300,500) end(0,0) "},
        {"held just 0.1 s", {}, 0.1f, "tap(0,0) "},
        {"12 left within 0.1 s", {{0.05f, {-12, 0}}}, 0.05f, "swipe3 "},
        {"12 right", {{0.05f, {12, 0}}}, 0.05f, "swipe4 "},
        {"11 up", {{0.05f, {0, 11}}}, 0.05f, "swipe1 "},
        {"11 down", {{0.05f, {3, -11}}}, 0.05f, "swipe2 "},
        {"diagonal +11 -11 is horizontal", {{0.05f, {11, -11}}}, 0.05f, "swipe4 "},
        {"diagonal -11 +11 is horizontal", {{0.05f, {-11, 11}}}, 0.05f, "swipe3 "},
        {"exactly 10 is no swipe", {{0.02f, {0, 10}}}, 0.02f, "tap(0,0) "},
        {"10.9 truncates to 10", {{0.02f, {-10.9f, 0}}}, 0.02f, "tap(0,0) "},
        {"small steps adding up", {{0.02f, {4, 0}}, {0.02f, {8, 0}}, {0.02f, {11, 0}}}, 0.02f, "swipe4 "},
        {"a swipe held on is no long tap", {{0.02f, {0, -30}}}, 0.3f, "swipe2 "},
        {"moves after the long tap are ignored", {{0.2f, {-50, 0}}}, 0.05f, "long(300,500) end(0,0) "},
        {"the long tap starts where the finger is", {{0.05f, {5, 5}}}, 0.2f, "long(305,505) end(0,0) "},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        TouchInjector::began(START);
        Vec2 at = START;
        for (const Move& move : c.moves) {
            stepFor(move.after);
            // Offsets are from the start, not from the previous move: 4, 8, 11 ends 11 points
            // away, although no single step is longer than 4. The swipe4 expected there shows that
            // distance is measured from where the touch began.
            at = START + move.by;
            TouchInjector::moved(at);
        }
        stepFor(c.liftAfter);
        // Lifting at the last position makes the final movement zero, which is why the table
        // expects tap(0,0) and end(0,0) even after a move.
        TouchInjector::ended(at);
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(listener->isTouching());
        EXPECT_EQ(listener->getState(), EventListenerGesture::NONE);
        stepFor(0.1f);
    }
}

TEST_F(EventListenerGestureTest, TheLongTapStartsAtTheFirstCheckAfterItsThreshold) {
    TouchInjector::began(START);
    // Exactly the threshold, so nothing is heard yet; the next 0.05 s takes the hold to 0.15 s.
    stepFor(0.1f);
    EXPECT_EQ(heard, "");
    stepFor(0.05f);
    EXPECT_EQ(heard, "long(300,500) ");
    EXPECT_EQ(listener->getState(), EventListenerGesture::LONG_TAP);
    stepFor(0.05f);
    // The check has ended itself.
    EXPECT_FALSE(director()->getScheduler()->isScheduled(listener, EventListenerGesture::UPDATE_KEY));
    TouchInjector::ended(START);
    EXPECT_EQ(heard, "long(300,500) end(0,0) ");
}

TEST_F(EventListenerGestureTest, TheTapReportsTheTouchsLastMovement) {
    TouchInjector::began(START);
    stepFor(0.02f);
    TouchInjector::moved(START + Vec2(3, 0));
    // The tap carries the step from the last position, (5,4) minus (3,0), which is (2,4), and not
    // the offset from the start.
    TouchInjector::ended(START + Vec2(5, 4));
    EXPECT_EQ(heard, "tap(2,4) ");
}

TEST_F(EventListenerGestureTest, ACancelledTouchReportsNothingAndTheNextIsSeenAfresh) {
    TouchInjector::began(START);
    stepFor(0.05f);
    TouchInjector::moved(START + Vec2(-20, 0));
    TouchInjector::cancelled(START + Vec2(-20, 0));
    // The swipe was reported by the move itself, before the finger left; the cancel adds nothing
    // to it.
    EXPECT_EQ(heard, "swipe3 ");
    EXPECT_FALSE(listener->isTouching());
    EXPECT_EQ(listener->getState(), EventListenerGesture::NONE);
    EXPECT_FALSE(director()->getScheduler()->isScheduled(listener, EventListenerGesture::UPDATE_KEY));

    heard.clear();
    TouchInjector::began(START);
    stepFor(0.3f);
    TouchInjector::cancelled(START);
    // A long tap that is cancelled has a beginning but no end, so code that starts something in
    // onLongTapBegan cannot count on onLongTapEnded to stop it.
    EXPECT_EQ(heard, "long(300,500) ");
    heard.clear();
    TouchInjector::tap(START);
    EXPECT_EQ(heard, "tap(0,0) ");
}

TEST_F(EventListenerGestureTest, ASecondFingerIsNotClaimed) {
    engine::Touch first, second;
    first.begin(0, START);
    second.begin(1, START + Vec2(100, 0));
    // The return value is the claim on the touch. While the first finger is held the second is
    // turned down, and once the first has ended the same second touch is accepted.
    EXPECT_TRUE(listener->onTouchBegan(&first, nullptr));
    EXPECT_FALSE(listener->onTouchBegan(&second, nullptr));
    listener->onTouchEnded(&first, nullptr);
    EXPECT_EQ(heard, "tap(0,0) ");
    EXPECT_TRUE(listener->onTouchBegan(&second, nullptr));
    listener->onTouchCancelled(&second, nullptr);
}

TEST_F(EventListenerGestureTest, ThresholdsOfZeroOrLessAreRefusedAndTheOldValuesStay) {
    engine::LogCapture log;
    listener->setLongTapThreshouldSeconds(0.0f);
    listener->setLongTapThreshouldSeconds(-1.0f);
    listener->setSwipeThreshouldDistance(0.0f);
    EXPECT_FLOAT_EQ(listener->getLongTapThreshouldSeconds(), 0.1f);
    EXPECT_FLOAT_EQ(listener->getSwipeThreshouldDistance(), 10.0f);
    EXPECT_EQ(log.count("setLongTapThreshouldSeconds : EventListenerGesture::LongTapThreshouldTime can set over 0.0f!"),
              2u);
    EXPECT_EQ(log.count("setSwipeThreshouldDistance : EventListenerGesture::setSwipeThreshouldDistance can set over "
                        "0.0f!"),
              1u);

    listener->setLongTapThreshouldSeconds(0.5f);
    listener->setSwipeThreshouldDistance(30.0f);
    // Under the defaults, 0.3 s would already be a long tap. With 0.5 s and 30 points, a hold of
    // 0.3 s and a move of 25 stay below both, so a tap shows that the new values are in use.
    TouchInjector::began(START);
    stepFor(0.3f);
    TouchInjector::moved(START + Vec2(25, 0));
    TouchInjector::ended(START + Vec2(25, 0));
    EXPECT_EQ(heard, "tap(0,0) ");
}

TEST_F(EventListenerGestureTest, WithoutItsBeganCallbackTheListenerIsNotAvailable) {
    EventListenerGesture* broken = EventListenerGesture::create();
    EXPECT_TRUE(broken->checkAvailable());
    broken->onTouchBegan = nullptr;
    engine::LogCapture log;
    EXPECT_FALSE(broken->checkAvailable());
    EXPECT_TRUE(log.contains("Invalid EventListenerGesture!"));
    // The dispatcher turns down a listener that fails checkAvailable(), so it stays unregistered.
    dispatcher()->addEventListenerWithSceneGraphPriority(broken, node);
    EXPECT_FALSE(broken->isRegistered());
}

TEST_F(EventListenerGestureTest, ACloneHasTheCallbacksAndThresholds) {
    listener->setLongTapThreshouldSeconds(0.3f);
    listener->setSwipeThreshouldDistance(20.0f);
    EventListenerGesture* copy = listener->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->getLongTapThreshouldSeconds(), 0.3f);
    EXPECT_FLOAT_EQ(copy->getSwipeThreshouldDistance(), 20.0f);
    // The original writes to the same string, so it is removed first; whatever is heard afterwards
    // comes from the copy. The 0.2 s hold is under the copied 0.3 s and the move of 21 is over the
    // copied 20, hence a swipe.
    dispatcher()->removeEventListener(listener);
    dispatcher()->addEventListenerWithSceneGraphPriority(copy, node);
    TouchInjector::began(START);
    stepFor(0.2f);
    TouchInjector::moved(START + Vec2(0, 21));
    TouchInjector::ended(START + Vec2(0, 21));
    EXPECT_EQ(heard, "swipe1 ");
}

TEST_F(EventListenerGestureTest, AListenerRemovedDuringAHeldTouchLivesUntilItsCheckEndsItself) {
    TouchInjector::began(START);
    dispatcher()->removeEventListener(listener);
    // Cleared because the object may be gone once its check has ended.
    listener = nullptr;
    stepFor(0.3f);  // its check still runs on the listener it holds, then ends itself
    EXPECT_EQ(heard, "long(300,500) ");
    EXPECT_EQ(director()->getScheduler()->timerCount(), 0u);
}

}  // namespace

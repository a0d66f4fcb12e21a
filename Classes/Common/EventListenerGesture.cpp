/*
 * Sorts one finger's touch into a tap, a long tap or a swipe with a small state machine.
 * touchBegan records the time and place and starts a repeating check; from then on the check and
 * touchMoved compete, and whichever leaves NONE first settles the gesture. touchEnded reports a
 * tap if neither did, or the end of a long tap, then returns to NONE for the next touch. The
 * touching flag keeps a second finger out until the first ends or is cancelled.
 */
#include "Common/EventListenerGesture.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

namespace {

// Sixty steps of 1/60 s must not pass for more than a second.
constexpr double TIME_SLACK = 1e-6;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

EventListenerGesture* EventListenerGesture::create() {
    auto* listener = new (std::nothrow) EventListenerGesture();
    if (!listener) return nullptr;
    if (!listener->init()) {
        delete listener;
        return nullptr;
    }
    listener->autorelease();
    return listener;
}

bool EventListenerGesture::init() {
    if (!engine::EventListenerTouchOneByOne::init()) return false;
    // These handlers capture this, so each listener needs its own set; clone gets one through
    // create and does not copy them.
    onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return touchBegan(touch); };
    onTouchMoved = [this](engine::Touch* touch, engine::Event*) { touchMoved(touch); };
    onTouchEnded = [this](engine::Touch* touch, engine::Event*) { touchEnded(touch); };
    onTouchCancelled = [this](engine::Touch*, engine::Event*) { touchCancelled(); };
    return true;
}

bool EventListenerGesture::checkAvailable() {
    if (!onTouchBegan) {
        ENGINE_ASSERT(false, "Invalid EventListenerGesture!");
        return false;
    }
    return true;
}

EventListenerGesture* EventListenerGesture::clone() {
    EventListenerGesture* copy = create();
    if (!copy) return nullptr;
    copy->onTap = onTap;
    copy->onLongTapBegan = onLongTapBegan;
    copy->onLongTapEnded = onLongTapEnded;
    copy->onSwipe = onSwipe;
    copy->longTapThreshouldSeconds = longTapThreshouldSeconds;
    copy->swipeThreshouldDistance = swipeThreshouldDistance;
    return copy;
}

void EventListenerGesture::setLongTapThreshouldSeconds(float seconds) {
    // Zero, a negative value or NaN is refused and the old threshold stays.
    if (seconds > 0) {
        longTapThreshouldSeconds = seconds;
        return;
    }
    engine::log("%s : %s", "setLongTapThreshouldSeconds", "EventListenerGesture::LongTapThreshouldTime can set over 0.0f!");
}

void EventListenerGesture::setSwipeThreshouldDistance(float distance) {
    if (distance > 0) {
        swipeThreshouldDistance = distance;
        return;
    }
    engine::log("%s : %s", "setSwipeThreshouldDistance",
                "EventListenerGesture::setSwipeThreshouldDistance can set over 0.0f!");
}

bool EventListenerGesture::touchBegan(engine::Touch* touch) {
    if (touching) return false;
    touching = true;
    touchStartTime = engine::Director::getInstance()->getTotalTime();
    touchStartLocation = touchCurrentLocation = touch->getLocation();
    // The timer holds the listener, so a listener dropped mid-touch is not called
    // after its death; the check ends itself once the touch is recognised.
    retain();
    std::shared_ptr<EventListenerGesture> self(this, [](EventListenerGesture* listener) { listener->release(); });
    scheduler()->schedule(this, UPDATE_KEY, [self](float dt) { self->_updateInTouch(dt); }, CHECK_INTERVAL, true);
    return true;
}

void EventListenerGesture::_updateInTouch(float) {
    if (state != NONE) {
        unscheduleCheck();
        return;
    }
    const double held = engine::Director::getInstance()->getTotalTime() - touchStartTime;
    // Strictly longer is needed: with the default 0.1 s, a check at 0.10 s held does nothing and
    // one at 0.15 s begins the long tap.
    if (held > longTapThreshouldSeconds + TIME_SLACK) {
        state = LONG_TAP;
        if (onLongTapBegan) onLongTapBegan(touchCurrentLocation);
    }
}

void EventListenerGesture::touchMoved(engine::Touch* touch) {
    // A long tap that has begun can no longer become a swipe, and a swipe is reported once per
    // touch.
    if (state != NONE) return;
    touchCurrentLocation = touch->getLocation();
    const float dx = touchCurrentLocation.x - touchStartLocation.x;
    const float dy = touchCurrentLocation.y - touchStartLocation.y;
    // The casts drop fractions, so at the default distance of 10 a move of 10.9 is no swipe and
    // one of 11 is. Equal sides count as horizontal: dx -12 and dy 12 give LEFT.
    const int ax = std::abs(static_cast<int>(dx));
    const int ay = std::abs(static_cast<int>(dy));
    const bool vertical = ax < ay;
    if (!(swipeThreshouldDistance < static_cast<float>(vertical ? ay : ax))) return;
    const SwipeDirection direction = vertical ? (dy >= 0 ? UP : DOWN) : (dx >= 0 ? RIGHT : LEFT);
    state = SWIPE;
    if (onSwipe) onSwipe(direction);
}

void EventListenerGesture::touchEnded(engine::Touch* touch) {
    const engine::Vec2 moved = touch->getDelta();
    // The callbacks run before the reset, so getState still tells them which gesture is ending; a
    // swipe was already reported and gets no call here.
    if (state == NONE) {
        if (onTap) onTap(moved);
    } else if (state == LONG_TAP) {
        if (onLongTapEnded) onLongTapEnded(moved);
    }
    unscheduleCheck();
    state = NONE;
    touching = false;
}

// Resets as touchEnded does but calls no gesture callback.
void EventListenerGesture::touchCancelled() {
    unscheduleCheck();
    touching = false;
    state = NONE;
}

void EventListenerGesture::unscheduleCheck() { scheduler()->unschedule(this, UPDATE_KEY); }

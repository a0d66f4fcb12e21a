#pragma once
// A touch listener that turns one finger's touches into gestures: a tap, the
// start and end of a long tap, and a swipe in one of four directions. Set the
// callbacks wanted and register it with the event dispatcher like any listener.
#include <functional>

#include "engine/EventDispatcher.h"
#include "engine/Types.h"

class EventListenerGesture : public engine::EventListenerTouchOneByOne {
public:
    // Screen directions, y growing upwards.
    enum SwipeDirection : int { UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };
    enum State : int { NONE = 0, LONG_TAP = 2, SWIPE = 3 };

    static constexpr float CHECK_INTERVAL = 0.05f;
    static constexpr const char* UPDATE_KEY = "_updateInTouch";

    static EventListenerGesture* create();
    bool init();

    bool checkAvailable() override;
    EventListenerGesture* clone() override;

    void setLongTapThreshouldSeconds(float seconds);
    void setSwipeThreshouldDistance(float distance);
    float getLongTapThreshouldSeconds() const { return longTapThreshouldSeconds; }
    float getSwipeThreshouldDistance() const { return swipeThreshouldDistance; }
    int getState() const { return state; }
    bool isTouching() const { return touching; }

    // The check while a touch is held; the frame time is not used.
    void _updateInTouch(float seconds);

    // The tap's and the long tap's end get the touch's last movement, not its place.
    std::function<void(const engine::Vec2&)> onTap;
    std::function<void(const engine::Vec2&)> onLongTapBegan;
    std::function<void(const engine::Vec2&)> onLongTapEnded;
    std::function<void(SwipeDirection)> onSwipe;

private:
    bool touchBegan(engine::Touch* touch);
    void touchMoved(engine::Touch* touch);
    void touchEnded(engine::Touch* touch);
    void touchCancelled();
    void unscheduleCheck();

    float longTapThreshouldSeconds = 0.1f;
    float swipeThreshouldDistance = 10.0f;
    // On the director's driven clock: time in the game moves only with its steps.
    double touchStartTime = 0.0;
    engine::Vec2 touchStartLocation;
    engine::Vec2 touchCurrentLocation;
    int state = NONE;
    bool touching = false;
};

#pragma once
// The node type of the play screen's view stack: the room, every close-up, lock
// pad, the phone and the mini-game host. It keeps the panels ("points") of the
// view and slides between them, and gives every view its pick-ups, bonus
// animals, short touch blocks, one-picture views, the record questions its rules
// ask and the null-safe setters they apply.
#include <functional>
#include <string>
#include <vector>

#include "Common/BaseLayer.h"
#include "Common/Records.h"
#include "engine/Types.h"
#include "engine/Vector.h"

namespace engine {
class PhysicsContact;
class Widget;
}

class PlayScreen;

class ObjectLayer : public BaseLayer {
public:
    // The argument of switchThePoint: the next point (right arrow) or the
    // previous one (left arrow).
    enum Direction : int { NEXT = 1, PREVIOUS = 3 };

    static constexpr float DEFAULT_MOVE_DURATION = 0.2f;
    // Touch locations come in screen space; views sit above the 200-point footer.
    static constexpr float FOOTER_HEIGHT = 200.0f;
    static constexpr float VIEW_WIDTH = 640.0f;
    static constexpr float VIEW_HEIGHT = 736.0f;
    static constexpr int MAX_ITEM_COUNT = 6;

    // Null when init fails.
    static ObjectLayer* create(const engine::Rect& rect);
    using BaseLayer::init;
    // Transparent, placed at the rect's origin with its size.
    virtual bool init(const engine::Rect& rect);
    // The last step of every close-up's init; nothing here.
    void show();

    // Record the location shifted into the view: (x, y - 200).
    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;
    using BaseLayer::touchCanceled;

    // Slides to the next (NEXT) or previous (PREVIOUS) point, wrapping around;
    // touches are swallowed for the slide.
    virtual void switchThePoint(int direction);
    // Recomputes the view from the records; subclasses override it. The bare view
    // logs "test" and sets the play screen's particle.
    virtual void loadLayer();
    // The play screen pops a view through this; `callback` removes it.
    virtual void close(const std::function<void()>& callback);
    // The physics world's contacts while this is the play screen's top view; only
    // the mini-game host plays them.
    virtual void onContactBegin(engine::PhysicsContact&) {}
    virtual void onContactSolve(engine::PhysicsContact&) {}

    // Pushes a deeper view on the running play screen.
    void showNextLayer(ObjectLayer* view);

    // The widget picks the item up on a tap (shown only while it is not got).
    void setItemEvent(int item, engine::Widget* widget);
    // With `requiredItem` (0: none) the tap acts only while that item is selected;
    // `callback` runs after the fade, before the item is added.
    void setItemEvent(int item, engine::Widget* widget, int requiredItem, const std::function<void()>& callback);
    // The widget hands the bonus animal (1101..1108) to the bonus counter on a tap;
    // shown only after the first clear and while it is not got.
    void setBonusGameItem(int location, engine::Widget* widget);

    // The record questions (Common/Records.h), at hand for every view's rules.
    static bool done(int condition) { return Records::done(condition); }
    static bool got(int item) { return Records::got(item); }
    static bool used(int item) { return Records::used(item); }
    static void complete(int condition) { Records::complete(condition); }
    static bool isSecondPlaythrough() { return Records::isSecondPlaythrough(); }
    static int twin(int first, int second) { return Records::twin(first, second); }
    static bool toDo(int first, int again) { return Records::toDo(first, again); }

    // The play screen this view is on, or null (logged for `caller`).
    static PlayScreen* playScreen(const char* caller);

    // A one-picture view (scale 1.25 to fill the view).
    static ObjectLayer* createDummyObjectLayer(const std::string& pictureName);
    // The same, growing out of `fromWidget`'s position.
    static ObjectLayer* createDummyObjectLayer(const std::string& pictureName, engine::Widget* fromWidget);
    // The current point grows from `fromPosition` to the view's centre in 0.1 s.
    void open(const engine::Vec2& fromPosition);
    // Fades in the first point's "action_1".."action_10" one after another, every
    // 2 s after `delay`; input is ignored meanwhile; at the end they fade to 0
    // (`hideAtEnd`) or stay.
    void runActions(float delay, bool hideAtEnd);

    float getMoveDuration() const { return moveDuration; }
    float getIdleTimer() const { return idleTimer; }
    const engine::Vec2& getTouchPoint() const { return touchPoint; }
    int getCurrentPoint() const { return currentPoint; }
    const engine::Vector<engine::Widget*>& getPoints() const { return points; }

protected:
    // The point at `index`, or null.
    engine::Widget* pointAt(int index) const;
    // Loads the view's scene file and adds its root as a child; null when the
    // file is missing (logged by the loader).
    engine::Node* loadSceneFile(const std::string& fileName);
    // The widget `name` among `parent`'s children; null and logged with both names
    // when it is missing, so a view short of a child never crashes.
    engine::Widget* findWidget(const engine::Node* parent, const std::string& name) const;

    // The rules of loadLayer(); null (a child missing, logged when it was looked up)
    // changes nothing.
    static void setShown(engine::Node* node, bool visible);
    static void setOpaque(engine::Node* node, bool opaque);
    static void setTouchable(engine::Widget* widget, bool touchable);
    static bool isOpaque(const engine::Node* node);

    // Forever, on `runner` (this view when null): every `interval`, the counter
    // (idleTimer, from 0) moves on, wrapping after the last frame, and only the frame
    // at the counter shows. The first step shows the second frame.
    void runFrameBlink(const std::vector<engine::Node*>& frames, float interval, engine::Node* runner = nullptr);
    // Shows the frame at idleTimer, the others hidden.
    static void showFrame(const std::vector<engine::Node*>& frames, int frame);

    float moveDuration = DEFAULT_MOVE_DURATION;
    float idleTimer = 0.0f;
    engine::Vec2 touchPoint;
    int currentPoint = 0;
    engine::Vector<engine::Widget*> points;

private:
    // Blocks every touch for `seconds` with a blocker of its own on the current
    // scene. The blocker removes itself, so it goes at its time even when this
    // view has left, and with the scene when the scene goes first.
    void touchBlock(float seconds);
    // The one-picture view, its picture the only point.
    static ObjectLayer* buildDummyObjectLayer(const std::string& pictureName);
};

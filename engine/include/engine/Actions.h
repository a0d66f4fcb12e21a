#pragma once
// The actions the game uses. All are made with create(...) and autoreleased;
// run them with Node::runAction.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Action.h"
#include "engine/Types.h"
#include "engine/Vector.h"

namespace engine {

// ---- instants

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& callback);
    bool init(const std::function<void()>& callback);
    void update(float progress) override;

private:
    std::function<void()> _callback;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    void update(float progress) override;

private:
    Vec2 _position;
};

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    void update(float progress) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    void update(float progress) override;
};

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    void update(float progress) override;

private:
    bool _cleanup = true;
};

// ---- intervals

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float) override {}
};

// From the opacity the node has when the fade starts; ends exactly on the target.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    uint8_t _from = 0;
    uint8_t _to = 0;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b) { return create(duration, Color3B(r, g, b)); }
    bool init(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Color3B _from;
    Color3B _to;
};

// Channel deltas, clamped to 0..255 on the way.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t dr, int16_t dg, int16_t db);
    bool init(float duration, int16_t dr, int16_t dg, int16_t db);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    int16_t _dr = 0, _dg = 0, _db = 0;
    Color3B _from;
};

// Moves by a delta relative to where the node is each step, so several MoveBy
// on one node (or a MoveBy and code moving it) add up.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Vec2 _delta;
    Vec2 _start;
    Vec2 _previous;
};

// Ends exactly on the destination.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Vec2 _to;
    Vec2 _from;
};

// Straight from the current angle to the given one (no wrapping), ending on it.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float _from = 0.0f;
    float _to = 0.0f;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaDegrees);
    bool init(float duration, float deltaDegrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float _delta = 0.0f;
    float _from = 0.0f;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    float _fromX = 1.0f, _fromY = 1.0f;
    float _toX = 1.0f, _toY = 1.0f;
};

// Multiplies the scale the node has when it starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;

private:
    float _byX = 1.0f, _byY = 1.0f;
};

// ---- composition

// What Sequence and Spawn share: their members, and the ways to make one.
// create(a, b, c, nullptr) stops at the first null; so do the list forms.
template <class Group>
class ActionGroup : public ActionInterval {
public:
    template <class... Rest>
    static Group* create(FiniteTimeAction* first, Rest... rest) {
        return createWithList({first, static_cast<FiniteTimeAction*>(rest)...});
    }
    static Group* create(const Vector<FiniteTimeAction*>& actions) { return createWithList(actions.data()); }
    static Group* createWithList(const std::vector<FiniteTimeAction*>& actions) {
        std::vector<FiniteTimeAction*> members;
        for (FiniteTimeAction* a : actions) {
            if (!a) break;
            members.push_back(a);
        }
        return createAutoreleased<Group>(members);
    }

protected:
    Vector<FiniteTimeAction*> _actions;
};

// Members one after another.
class Sequence : public ActionGroup<Sequence> {
public:
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    std::vector<double> _starts;
    long _current = -1;
};

// Members side by side; the spawn lasts as long as its longest. Instant members
// run when the spawn starts.
class Spawn : public ActionGroup<Spawn> {
public:
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    std::vector<bool> _finished;
};

// The inner action `times` times over.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    FiniteTimeAction* _inner = nullptr;
    unsigned _times = 1;
    unsigned _completed = 0;

public:
    ~Repeat() override;
};

// Never done; restarts the inner action with the time left over.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return _inner; }

private:
    ActionInterval* _inner = nullptr;
};

// ---- easing: reshapes the progress of an inner interval action.

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    ActionInterval* getInnerAction() const { return _inner; }

protected:
    virtual float ease(float t) const = 0;
    ActionInterval* _inner = nullptr;
};

class EaseRateAction : public ActionEase {
public:
    bool init(ActionInterval* action, float rate);

protected:
    float _rate = 2.0f;
};

#define ENGINE_EASE_RATE(Name)                                     \
    class Name : public EaseRateAction {                           \
    public:                                                        \
        static Name* create(ActionInterval* action, float rate);   \
                                                                   \
    protected:                                                     \
        float ease(float t) const override;                        \
    };
#define ENGINE_EASE(Name)                          \
    class Name : public ActionEase {               \
    public:                                        \
        static Name* create(ActionInterval* action); \
                                                   \
    protected:                                     \
        float ease(float t) const override;        \
    };

ENGINE_EASE_RATE(EaseIn)
ENGINE_EASE_RATE(EaseOut)
ENGINE_EASE_RATE(EaseInOut)
ENGINE_EASE(EaseSineIn)
ENGINE_EASE(EaseSineOut)
ENGINE_EASE(EaseSineInOut)
ENGINE_EASE(EaseBackIn)
ENGINE_EASE(EaseBackOut)
ENGINE_EASE(EaseBackInOut)
ENGINE_EASE(EaseExponentialIn)
ENGINE_EASE(EaseExponentialOut)
ENGINE_EASE(EaseBounceOut)

#undef ENGINE_EASE_RATE
#undef ENGINE_EASE

}  // namespace engine

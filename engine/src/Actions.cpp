/*
 * Implements the engine's actions: instants that act on a node at once, intervals that change it
 * over a duration, composites that run other actions, and easings that bend progress. An interval
 * reads its starting value from the target in startWithTarget, and update(t) then sets the state
 * for progress t, where 1 is the end. Composites turn t back into seconds and give each member its
 * own local progress, keeping the order start, update, stop. An update can run a callback that
 * stops the whole action, so composites save _target first and return as soon as it differs.
 */
#include "engine/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {

namespace {

// Seconds of tolerance when a composite tests whether a member's time is over. Progress is a
// float, so a member ending at 0.3 may see 0.2999999; with the slack it still finishes in this
// step and not one later.
constexpr double kTimeSlack = 1e-6;
constexpr float kPi = 3.14159265358979f;

// Returns `to` itself at the end, because from + (to - from) can miss it by a rounding error. A t
// above 1 counts as the end; a negative t gives a value on the far side of `from`.
float lerp(float from, float to, float t) { return t >= 1.0f ? to : from + (to - from) * t; }

// Rounds to the nearest step: 0 to 255 at t 0.5 is 127.5 and gives 128. The clamp comes before the
// cast because a negative t can push the value out of the byte range, where the cast would wrap.
uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    if (t >= 1.0f) return to;
    float v = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

// The delta is signed and is applied to the starting byte, so clamping in one step does not carry
// into the next. From 200 with delta 100, t 0.5 gives 250 and t 1 gives 300, held at 255.
uint8_t offsetByte(uint8_t from, int16_t delta, float t) {
    float v = static_cast<float>(from) + static_cast<float>(delta) * std::min(t, 1.0f);
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

}  // namespace

// ---- instants

CallFunc* CallFunc::create(const std::function<void()>& callback) { return createAutoreleased<CallFunc>(callback); }

bool CallFunc::init(const std::function<void()>& callback) {
    _callback = callback;
    return true;
}

// Ignores t and runs the callback on every call, so the caller must update it once per run. An
// empty std::function would throw when called, hence the test.
void CallFunc::update(float) {
    if (_callback) _callback();
}

Place* Place::create(const Vec2& position) { return createAutoreleased<Place>(position); }

bool Place::init(const Vec2& position) {
    _position = position;
    return true;
}

void Place::update(float) {
    if (_target) _target->setPosition(_position);
}

Show* Show::create() { return createAutoreleased<Show>(); }

void Show::update(float) {
    if (_target) _target->setVisible(true);
}

Hide* Hide::create() { return createAutoreleased<Hide>(); }

void Hide::update(float) {
    if (_target) _target->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup) { return createAutoreleased<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup) {
    _cleanup = cleanup;
    return true;
}

// The removal may stop the action this one belongs to, so nothing is read from this object after
// the call.
void RemoveSelf::update(float) {
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}

// ---- intervals

DelayTime* DelayTime::create(float duration) { return createAutoreleased<DelayTime>(duration); }

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return createAutoreleased<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, uint8_t opacity) {
    _to = opacity;
    return initWithDuration(duration);
}

// The starting opacity is read here and not at creation, so a fade placed later in a Sequence
// continues from whatever the earlier members left.
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target) _target->setOpacity(lerpByte(_from, _to, t));
}

// FadeIn and FadeOut fix just the end opacity, 255 here and 0 there; neither sets a starting one.
FadeIn* FadeIn::create(float duration) { return createAutoreleased<FadeIn>(duration, uint8_t{255}); }

FadeOut* FadeOut::create(float duration) { return createAutoreleased<FadeOut>(duration, uint8_t{0}); }

TintTo* TintTo::create(float duration, const Color3B& color) { return createAutoreleased<TintTo>(duration, color); }

bool TintTo::init(float duration, const Color3B& color) {
    _to = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t) {
    if (_target)
        _target->setColor(Color3B(lerpByte(_from.r, _to.r, t), lerpByte(_from.g, _to.g, t), lerpByte(_from.b, _to.b, t)));
}

TintBy* TintBy::create(float duration, int16_t dr, int16_t dg, int16_t db) {
    return createAutoreleased<TintBy>(duration, dr, dg, db);
}

bool TintBy::init(float duration, int16_t dr, int16_t dg, int16_t db) {
    _dr = dr;
    _dg = dg;
    _db = db;
    return initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintBy::update(float t) {
    if (_target)
        _target->setColor(Color3B(offsetByte(_from.r, _dr, t), offsetByte(_from.g, _dg, t), offsetByte(_from.b, _db, t)));
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return createAutoreleased<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, const Vec2& delta) {
    _delta = delta;
    return initWithDuration(duration);
}

// _start is the origin of the path and _previous the position this action wrote last. They are
// equal until something else moves the node.
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

// With delta (100, 0) from x 0, t 0.5 writes 50. If other code then moves the node to 60, the next
// update adds 10 to _start, and t 0.6 writes 70. This lets two MoveBy actions on one node add up.
void MoveBy::update(float t) {
    if (!_target) return;
    // Whatever else moved the node since our last step is kept.
    _start += _target->getPosition() - _previous;
    Vec2 now = _start + _delta * std::min(t, 1.0f);
    _target->setPosition(now);
    _previous = now;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) { return createAutoreleased<MoveTo>(duration, position); }

bool MoveTo::init(float duration, const Vec2& position) {
    _to = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getPosition();
}

// Writes absolute positions between two fixed points, so a move made by other code between two
// steps is overwritten, unlike in MoveBy.
void MoveTo::update(float t) {
    if (_target) _target->setPosition(Vec2(lerp(_from.x, _to.x, t), lerp(_from.y, _to.y, t)));
}

RotateTo* RotateTo::create(float duration, float degrees) { return createAutoreleased<RotateTo>(duration, degrees); }

bool RotateTo::init(float duration, float degrees) {
    _to = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getRotation();
}

// Interpolates the plain numbers and does not look for the shorter way round: from 350 to 10
// passes 180 at the halfway point.
void RotateTo::update(float t) {
    if (_target) _target->setRotation(lerp(_from, _to, t));
}

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    return createAutoreleased<RotateBy>(duration, deltaDegrees);
}

bool RotateBy::init(float duration, float deltaDegrees) {
    _delta = deltaDegrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getRotation();
}

// Works from the angle at the start, so steps of uneven length do not add up rounding errors.
void RotateBy::update(float t) {
    if (_target) _target->setRotation(_from + _delta * std::min(t, 1.0f));
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    _toX = scaleX;
    _toY = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _fromX = target->getScaleX();
    _fromY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (_target) _target->setScale(lerp(_fromX, _toX, t), lerp(_fromY, _toY, t));
}

// The factors are stored apart from the end scale, since the values handed to init as _toX and
// _toY are replaced at each start.
ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    ScaleBy* action = createAutoreleased<ScaleBy>(duration, scaleX, scaleY);
    if (action) {
        action->_byX = scaleX;
        action->_byY = scaleY;
    }
    return action;
}

// The end scale depends on the scale found at the start, so the base class must read _fromX and
// _fromY first. Each new start multiplies again: scale 2 with factor 1.5 ends at 3, and a second
// round in a Repeat ends at 4.5.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    _toX = _fromX * _byX;
    _toY = _fromY * _byY;
}

// ---- composition

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    // _starts[i] is the sum of the durations before member i: durations 1, 0 and 2 give starts 0,
    // 1 and 1 and a total of 3. Members must not be null.
    double total = 0.0;
    for (FiniteTimeAction* a : actions) {
        _actions.pushBack(a);
        _starts.push_back(total);
        total += a->getDuration();
    }
    return initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // -1 means that no member has started. Members start in update when their turn comes, so each
    // one reads the state its predecessor left.
    _current = -1;
}

void Sequence::stop() {
    // Just the current member can still be running: update stopped the earlier ones, and _current
    // equals the member count once all are done.
    if (_current >= 0 && static_cast<size_t>(_current) < _actions.size()) {
        FiniteTimeAction* a = _actions.at(static_cast<size_t>(_current));
        if (a->getTarget()) a->stop();
    }
    ActionInterval::stop();
}

// With durations 1, 0 and 2, a step to t 0.5 means second 1.5. The first member gets its final
// update(1) and stop, the second is started, finished and stopped, and the third is started and
// gets (1.5 - 1) / 2 = 0.25. A long frame therefore skips no member.
void Sequence::update(float t) {
    Node* target = _target;
    if (!target) return;
    const long count = static_cast<long>(_actions.size());
    const double now = t >= 1.0f ? static_cast<double>(_duration) : static_cast<double>(t) * _duration;
    // Finish every member whose time is over, start the next, until one holds `now`.
    // A member may stop this sequence (its callback removed the node): then we bail.
    while (_current < count) {
        if (_current >= 0) {
            FiniteTimeAction* a = _actions.at(static_cast<size_t>(_current));
            const double start = _starts[static_cast<size_t>(_current)];
            const double d = a->getDuration();
            // Members without a duration fall through to the finishing branch, which also keeps
            // the division below from dividing by zero.
            if (t < 1.0f && d > 0.0 && now + kTimeSlack < start + d) {
                // The slack can start a member up to a microsecond early, which would make its
                // progress slightly negative.
                a->update(static_cast<float>(std::max(0.0, (now - start) / d)));
                return;
            }
            a->update(1.0f);
            // Must come before a->stop(): when the sequence was stopped during the update, its
            // stop() has dealt with this member already.
            if (_target != target) return;
            a->stop();
        }
        ++_current;
        if (_current >= count) return;
        _actions.at(static_cast<size_t>(_current))->startWithTarget(target);
        if (_target != target) return;
    }
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.0f;
    for (FiniteTimeAction* a : actions) {
        _actions.pushBack(a);
        // The spawn lasts as long as its longest member: 1 and 3 seconds give 3.
        longest = std::max(longest, a->getDuration());
    }
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Sized before any member starts, because stop() and update() read these flags by member
    // index.
    _finished.assign(_actions.size(), false);
    for (FiniteTimeAction* a : _actions) a->startWithTarget(target);
}

void Spawn::stop() {
    // Finished members were stopped by update and are passed over. The size test covers a stop
    // before the first start, when _finished is still empty.
    for (size_t i = 0; i < _actions.size(); ++i)
        if (i < _finished.size() && !_finished[i] && _actions.at(i)->getTarget()) _actions.at(i)->stop();
    ActionInterval::stop();
}

// With members of 1 and 3 seconds, t 0.5 means second 1.5: the first gets its final 1 and is
// stopped, the second gets 0.5. A finished member gets no further update until the spawn starts
// again.
void Spawn::update(float t) {
    Node* target = _target;
    if (!target) return;
    const double now = t >= 1.0f ? static_cast<double>(_duration) : static_cast<double>(t) * _duration;
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction* a = _actions.at(i);
        const double d = a->getDuration();
        // The test for a zero duration also guards the division in the next statement.
        const bool finish = t >= 1.0f || d <= 0.0 || now + kTimeSlack >= d;
        a->update(finish ? 1.0f : static_cast<float>(now / d));
        if (_target != target) return;
        if (finish) {
            _finished[i] = true;
            a->stop();
        }
    }
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return action ? createAutoreleased<Repeat>(action, times) : nullptr;
}

Repeat::~Repeat() {
    if (_inner) _inner->release();
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    _inner = action;
    _inner->retain();
    _times = times;
    // Zero times gives a duration of 0; the inner action is then neither started nor updated.
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    if (_times > 0) _inner->startWithTarget(target);
}

void Repeat::stop() {
    if (_inner->getTarget()) _inner->stop();
    ActionInterval::stop();
}

// With an inner length of 1 and three rounds, a step to t 0.5 means second 1.5: round one gets its
// final update(1), is stopped and started anew, and round two gets 0.5. Each round thus reaches
// its end even when one frame spans several. An inner action without a duration runs all its
// remaining rounds in one call.
void Repeat::update(float t) {
    Node* target = _target;
    if (!target) return;
    const double d = _inner->getDuration();
    const double now = t >= 1.0f ? static_cast<double>(_duration) : static_cast<double>(t) * _duration;
    while (_completed < _times) {
        const double loopStart = _completed * d;
        if (t < 1.0f && d > 0.0 && now + kTimeSlack < loopStart + d) {
            _inner->update(static_cast<float>(std::max(0.0, (now - loopStart) / d)));
            return;
        }
        _inner->update(1.0f);
        if (_target != target) return;
        _inner->stop();
        // After the last round the inner action stays stopped, so it is not started without being
        // run.
        if (++_completed < _times) {
            _inner->startWithTarget(target);
            if (_target != target) return;
        }
    }
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return action ? createAutoreleased<RepeatForever>(action) : nullptr;
}

RepeatForever::~RepeatForever() {
    if (_inner) _inner->release();
}

bool RepeatForever::init(ActionInterval* action) {
    _inner = action;
    _inner->retain();
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    // Calls the Action version since an endless loop has no duration of its own; the inner action
    // keeps the time and is driven through step().
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (_inner->getTarget()) _inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    Node* target = _target;
    if (!target) return;
    _inner->step(dt);
    // The inner step may have run a callback that stopped this action; restarting then would
    // revive a loop that was ended.
    if (_target != target || !_inner->isDone()) return;
    // Start over and carry the overshoot, so a loop keeps its rhythm.
    const float over = _inner->getElapsed() - _inner->getDuration();
    // The overshoot is taken before this restart, while the inner action still holds the finished
    // round's time. At length 1 and 1.25 elapsed, the new round begins with a step of 0.25. A
    // zero-length inner action gets no extra step, so it runs one round per frame.
    _inner->stop();
    _inner->startWithTarget(target);
    if (over > 0.0f && _inner->getDuration() > 0.0f) _inner->step(over);
}

// ---- easing

ActionEase::~ActionEase() {
    if (_inner) _inner->release();
}

bool ActionEase::init(ActionInterval* action) {
    // Refused before _inner is set, so the destructor has nothing to release in that case.
    if (!action) return false;
    _inner = action;
    _inner->retain();
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    if (_inner->getTarget()) _inner->stop();
    ActionInterval::stop();
}

// Drives the inner action by update, so the inner's own clock plays no part. The end is passed as
// an exact 1 and not as ease(1), which may fall short, so that inner composites finish their last
// member.
void ActionEase::update(float t) { _inner->update(t >= 1.0f ? 1.0f : ease(t)); }

bool EaseRateAction::init(ActionInterval* action, float rate) {
    _rate = rate;
    return ActionEase::init(action);
}

// Defines create() for a curve with a rate. A null action gives null before any object is made.
#define ENGINE_EASE_RATE_CREATE(Name)                               \
    Name* Name::create(ActionInterval* action, float rate) {        \
        return action ? createAutoreleased<Name>(action, rate) : nullptr; \
    }
#define ENGINE_EASE_CREATE(Name)                                    \
    Name* Name::create(ActionInterval* action) {                    \
        return action ? createAutoreleased<Name>(action) : nullptr; \
    }

ENGINE_EASE_RATE_CREATE(EaseIn)
ENGINE_EASE_RATE_CREATE(EaseOut)
ENGINE_EASE_RATE_CREATE(EaseInOut)
ENGINE_EASE_CREATE(EaseSineIn)
ENGINE_EASE_CREATE(EaseSineOut)
ENGINE_EASE_CREATE(EaseSineInOut)
ENGINE_EASE_CREATE(EaseBackIn)
ENGINE_EASE_CREATE(EaseBackOut)
ENGINE_EASE_CREATE(EaseBackInOut)
ENGINE_EASE_CREATE(EaseExponentialIn)
ENGINE_EASE_CREATE(EaseExponentialOut)
ENGINE_EASE_CREATE(EaseBounceOut)

float EaseIn::ease(float t) const { return std::pow(t, _rate); }
// The inverse of EaseIn: at rate 2, t 0.25 gives 0.5, where EaseIn gives 0.0625. The rate must not
// be 0, as it divides here.
float EaseOut::ease(float t) const { return std::pow(t, 1.0f / _rate); }
// An ease-in scaled to the first half and its mirror image in the second, meeting at 0.5. At rate
// 2, t 0.25 gives 0.125 and t 0.75 gives 0.875.
float EaseInOut::ease(float t) const {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * std::pow(t, _rate);
    return 1.0f - 0.5f * std::pow(2.0f - t, _rate);
}
float EaseSineIn::ease(float t) const { return 1.0f - std::cos(t * kPi / 2.0f); }
float EaseSineOut::ease(float t) const { return std::sin(t * kPi / 2.0f); }
float EaseSineInOut::ease(float t) const { return -0.5f * (std::cos(kPi * t) - 1.0f); }

namespace {
constexpr float kOvershoot = 1.70158f;
}
// Below zero until t is about 0.63, so a move first backs away from its goal: t 0.5 gives about
// -0.088.
float EaseBackIn::ease(float t) const { return t * t * ((kOvershoot + 1.0f) * t - kOvershoot); }
// EaseBackIn turned around: it rises above 1 and comes back, with about 1.088 at t 0.5.
float EaseBackOut::ease(float t) const {
    t -= 1.0f;
    return t * t * ((kOvershoot + 1.0f) * t + kOvershoot) + 1.0f;
}
// Each half is a back curve at half size; both give 0.5 at the middle, so there is no jump.
float EaseBackInOut::ease(float t) const {
    const float o = kOvershoot * 1.525f;
    t *= 2.0f;
    if (t < 1.0f) return t * t * ((o + 1.0f) * t - o) / 2.0f;
    t -= 2.0f;
    return t * t * ((o + 1.0f) * t + o) / 2.0f + 1.0f;
}
// The formula gives about 0.001 at t 0, which would show as a small jump at the start, so 0 is
// returned there.
float EaseExponentialIn::ease(float t) const { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
// Reaches about 0.999 at t 1; ActionEase::update supplies the exact end.
float EaseExponentialOut::ease(float t) const { return 1.0f - std::pow(2.0f, -10.0f * t); }
// Four arcs of one parabola. Since 2.75 squared is 7.5625, the first reaches 1 at t 1 / 2.75. Each
// later arc is shifted to the middle of its interval and raised so that it touches 1 at both ends,
// with low points at 0.75, 0.9375 and 0.984375.
float EaseBounceOut::ease(float t) const {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace engine

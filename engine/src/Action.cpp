#include "engine/Action.h"

#include <algorithm>

namespace engine {

namespace {
// Sixty steps of 1/60 must finish a one-second action on the sixtieth.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void Action::startWithTarget(Node* target) { _target = target; }

void Action::stop() { _target = nullptr; }

bool ActionInterval::initWithDuration(float duration) {
    _duration = std::max(0.0f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0.0;
    _done = false;
}

void ActionInterval::step(float dt) {
    _elapsed += dt;
    float progress = 1.0f;
    if (_duration > 0.0f && _elapsed + kTimeSlack < _duration)
        progress = static_cast<float>(std::max(0.0, _elapsed / _duration));
    // Done before the update, so an update that stops this action leaves it done.
    if (progress >= 1.0f) _done = true;
    update(progress);
}

bool ActionInterval::isDone() const { return _done; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) {
    _done = true;
    update(1.0f);
}

}  // namespace engine

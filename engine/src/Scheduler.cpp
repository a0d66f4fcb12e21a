/*
 * Runs per-frame updates and keyed interval timers from two flat lists, both walked by tick.
 * Removing an entry marks it dead, and sweep erases the marked ones: at once when no tick is
 * running, otherwise at the end of the outermost tick, so the indices tick walks by stay valid
 * while callbacks schedule and unschedule. Queries skip dead entries, so a removal shows
 * immediately.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Ref.h"

namespace engine {

namespace {
// Sixty steps of 1/60 must reach one second.
constexpr double kTimeSlack = 1e-6;
}

void Scheduler::scheduleUpdate(Node* target) {
    // Dead entries do not count here, so a target unscheduled and scheduled again within one tick
    // gets a fresh entry beside its dead one.
    if (isUpdateScheduled(target)) return;
    _updates.push_back({target, false});
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (Update& u : _updates)
        if (u.target == target) u.dead = true;
    if (!_ticking) sweep();
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    return std::any_of(_updates.begin(), _updates.end(),
                       [&](const Update& u) { return u.target == target && !u.dead; });
}

void Scheduler::schedule(Node* target, const std::string& key, std::function<void(float)> callback, float interval,
                         bool repeat) {
    addTimer(target, target, key, std::move(callback), interval, repeat);
}

void Scheduler::schedule(Ref* owner, const std::string& key, std::function<void(float)> callback, float interval,
                         bool repeat) {
    // With no node there is no isRunning check in tick, so such a timer counts time on every tick.
    addTimer(owner, nullptr, key, std::move(callback), interval, repeat);
}

void Scheduler::addTimer(Ref* target, Node* node, const std::string& key, std::function<void(float)> callback,
                         float interval, bool repeat) {
    // A key scheduled again starts over with the new callback.
    unschedule(target, key);
    // A negative interval becomes 0, which fires on every tick.
    _timers.push_back({target, node, key, std::move(callback), std::max(0.0f, interval), repeat, 0.0, false});
}

void Scheduler::unschedule(Node* target, const std::string& key) { unschedule(static_cast<Ref*>(target), key); }

void Scheduler::unschedule(Ref* owner, const std::string& key) {
    for (Timer& t : _timers)
        if (t.target == owner && t.key == key) t.dead = true;
    if (!_ticking) sweep();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return isScheduled(static_cast<const Ref*>(target), key);
}

bool Scheduler::isScheduled(const Ref* owner, const std::string& key) const {
    return std::any_of(_timers.begin(), _timers.end(),
                       [&](const Timer& t) { return t.target == owner && t.key == key && !t.dead; });
}

void Scheduler::unscheduleAll(Node* target) {
    const Ref* owner = target;
    for (Timer& t : _timers)
        if (t.target == owner) t.dead = true;
    for (Update& u : _updates)
        if (u.target == target) u.dead = true;
    if (!_ticking) sweep();
}

// During a tick the entries not reached yet are skipped as dead, so nothing more is called from
// lists cleared by a callback.
void Scheduler::clear() {
    for (Timer& t : _timers) t.dead = true;
    for (Update& u : _updates) u.dead = true;
    if (!_ticking) sweep();
}

size_t Scheduler::timerCount() const {
    return static_cast<size_t>(std::count_if(_timers.begin(), _timers.end(), [](const Timer& t) { return !t.dead; }));
}

void Scheduler::tick(float dt) {
    // A tick started from inside a callback leaves the flag and the sweep to the outer one;
    // erasing here would shift entries under the outer loop's indices.
    bool outer = !_ticking;
    _ticking = true;

    // Indices, not iterators: callbacks may append.
    const size_t updateCount = _updates.size();
    for (size_t i = 0; i < updateCount; ++i) {
        if (_updates[i].dead || !_updates[i].target->isRunning()) continue;
        Node* target = _updates[i].target;
        target->retain();  // it may remove itself from its parent
        target->update(dt);
        target->release();
    }

    const size_t timerCount = _timers.size();
    for (size_t i = 0; i < timerCount; ++i) {
        Timer& timer = _timers[i];
        if (timer.dead || (timer.node && !timer.node->isRunning())) continue;
        // Reached only while the node runs, so time spent not running is not counted toward the
        // interval.
        timer.elapsed += dt;
        if (timer.elapsed + kTimeSlack < timer.interval) continue;
        float passed = static_cast<float>(timer.elapsed);
        if (timer.repeat) {
            // The excess carries over, with one call per tick at most: interval 0.5 and elapsed
            // 0.6 leave 0.1. The slack can let a timer fire slightly early, and max keeps that
            // remainder from going negative.
            timer.elapsed = timer.interval > 0 ? std::max(0.0, timer.elapsed - timer.interval) : 0.0;
        } else {
            // Marked before the call, so the callback sees its key as free and can schedule it
            // again.
            timer.dead = true;
        }
        // Copies: the callback may reschedule its own key, which reallocates the list.
        Ref* target = timer.target;
        std::function<void(float)> callback = timer.callback;
        target->retain();
        callback(passed);
        target->release();
    }

    if (outer) {
        _ticking = false;
        sweep();
    }
}

void Scheduler::sweep() {
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(), [](const Update& u) { return u.dead; }),
                   _updates.end());
    // Dead callbacks are destroyed only once the list is whole again: what they
    // capture may die with them and unschedule more.
    auto firstDead = std::stable_partition(_timers.begin(), _timers.end(), [](const Timer& t) { return !t.dead; });
    std::vector<Timer> dead(std::make_move_iterator(firstDead), std::make_move_iterator(_timers.end()));
    _timers.erase(firstDead, _timers.end());
}

}  // namespace engine

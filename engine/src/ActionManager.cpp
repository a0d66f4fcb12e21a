/*
 * Keeps a list of running actions, each paired with its target node, and advances them once per
 * update(). An added action is only recorded; its start comes in the first update() that finds the
 * target running. Removal empties the record at once but leaves it in the list, and sweep() erases
 * the empty records when the outermost walk ends. The shared _depth counter tells whether a walk
 * is under way, so callbacks may add and remove actions freely while indexes stay valid.
 */
#include "ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

ActionManager::~ActionManager() { clear(); }

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    // An action can be listed once only, even for a different target, because it holds a single
    // target and a single progress.
    for (const Record& r : _records) {
        if (r.action == action) {
            ENGINE_ASSERT(false, "runAction: this action runs already");
            return;
        }
    }
    // Only the action is retained here, not the target, so a node's actions have to be removed
    // before it is destroyed.
    action->retain();
    _records.push_back({action, target, false});
}

void ActionManager::drop(size_t index) {
    Action* action = _records[index].action;
    // Emptied before stop() and release(), so that code they call already sees the action as gone
    // and cannot drop it twice.
    _records[index].action = nullptr;
    // Stop only what was started; then let go (which may destroy captured objects).
    if (action->getTarget()) action->stop();
    action->release();
}

// Releasing an action can destroy objects whose destructors come back here, so
// every walk goes by index and the list is swept only by the outermost call.
template <class Match>
void ActionManager::dropWhere(Match match, bool firstOnly) {
    ++_depth;
    // The size is read afresh on each pass, so a matching action added by a destructor during the
    // walk is dropped as well.
    for (size_t i = 0; i < _records.size(); ++i) {
        if (_records[i].action && match(_records[i])) {
            drop(i);
            if (firstOnly) break;
        }
    }
    if (--_depth == 0) sweep();
}

void ActionManager::removeAction(Action* action) {
    dropWhere([&](const Record& r) { return r.action == action; }, true);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    // TAG_NONE matches nothing, so an action carrying it cannot be removed, found or counted by
    // tag.
    if (tag == Action::TAG_NONE) return;
    dropWhere([&](const Record& r) { return r.target == target && r.action->getTag() == tag; }, true);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    if (tag == Action::TAG_NONE) return;
    dropWhere([&](const Record& r) { return r.target == target && r.action->getTag() == tag; }, false);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    dropWhere([&](const Record& r) { return r.target == target; }, false);
}

void ActionManager::clear() {
    dropWhere([](const Record&) { return true; }, false);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (tag == Action::TAG_NONE) return nullptr;
    for (const Record& r : _records)
        if (r.action && r.target == target && r.action->getTag() == tag) return r.action;
    return nullptr;
}

// Counts actions not yet started and those of a node that is not running; only emptied records are
// left out.
size_t ActionManager::getNumberOfRunningActions(const Node* target) const {
    return static_cast<size_t>(
        std::count_if(_records.begin(), _records.end(), [&](const Record& r) { return r.action && r.target == target; }));
}

size_t ActionManager::getNumberOfRunningActionsByTag(const Node* target, int tag) const {
    if (tag == Action::TAG_NONE) return 0;
    return static_cast<size_t>(std::count_if(_records.begin(), _records.end(), [&](const Record& r) {
        return r.action && r.target == target && r.action->getTag() == tag;
    }));
}

size_t ActionManager::size() const {
    return static_cast<size_t>(
        std::count_if(_records.begin(), _records.end(), [](const Record& r) { return r.action != nullptr; }));
}

void ActionManager::update(float dt) {
    ++_depth;
    // Actions added meanwhile wait for the next step.
    const size_t count = _records.size();
    // The count holds for the whole loop, since nothing is erased while _depth is above zero. With
    // three actions, one added during the second's step lands at index 3 and is first reached by
    // the next update().
    for (size_t i = 0; i < count; ++i) {
        // An action whose target is not running keeps its place and loses no time: it is neither
        // started nor stepped.
        if (!_records[i].action || !_records[i].target->isRunning()) continue;
        Action* action = _records[i].action;
        Node* target = _records[i].target;
        // Both are held through the step, because an action may remove itself or its node and
        // would otherwise be destroyed while its own code runs.
        action->retain();
        target->retain();
        if (!_records[i].started) {
            _records[i].started = true;
            action->startWithTarget(target);
        }
        // The start may already have removed it (an instant that removes its node).
        if (_records[i].action == action) action->step(dt);
        // Checked again because step() may have removed the action. The record is looked up by
        // index each time, as an action added in a callback can reallocate the list.
        if (_records[i].action == action && action->isDone()) drop(i);
        target->release();
        action->release();
    }
    if (--_depth == 0) sweep();
}

// Keeps the remaining records in order, so actions go on being stepped in the order they were
// added.
void ActionManager::sweep() {
    _records.erase(std::remove_if(_records.begin(), _records.end(), [](const Record& r) { return !r.action; }),
                   _records.end());
}

}  // namespace engine

/*
 * Runs endless sway and drift actions on a node. Neither checks for a float already running, so a
 * caller asks isIdle() once, before starting either.
 */
#include "Room/Closeup/FloatingAnimal.h"

#include "engine/Actions.h"
#include "engine/Node.h"

namespace FloatingAnimal {

void sway(engine::Node* node, float seconds) {
    if (!node) return;
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateTo::create(seconds, SWAY_DEGREES), engine::RotateTo::create(seconds, -SWAY_DEGREES), nullptr)));
}

void drift(engine::Node* node, const engine::Vec2& to, const engine::Vec2& from, float seconds) {
    if (!node) return;
    // Only the first move starts from where the node stands; after it each round begins at `from`,
    // since Place jumps there at once.
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveTo::create(seconds, to), engine::Place::create(from), nullptr)));
}

bool isIdle(const engine::Node* node) { return node && node->isVisible() && node->getNumberOfRunningActions() == 0; }

}  // namespace FloatingAnimal

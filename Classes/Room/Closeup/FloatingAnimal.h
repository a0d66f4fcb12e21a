#pragma once
// The animals seen through the windows in the second playthrough sway from side
// to side, and some drift across the window and start over. Started at most once:
// a node that already runs an action is left alone, so a refresh never adds a
// second float.
#include "engine/Types.h"

namespace engine {
class Node;
}

namespace FloatingAnimal {

// Degrees to each side.
inline constexpr float SWAY_DEGREES = 3.0f;

// Forever: a turn to SWAY_DEGREES over `seconds`, then to -SWAY_DEGREES.
void sway(engine::Node* node, float seconds);
// Forever: a move to `to` over `seconds`, then a jump to `from`.
void drift(engine::Node* node, const engine::Vec2& to, const engine::Vec2& from, float seconds);
// The node is shown and runs no action yet.
bool isIdle(const engine::Node* node);

}  // namespace FloatingAnimal

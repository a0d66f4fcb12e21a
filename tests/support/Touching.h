#pragma once
// Touches where a player puts a finger on a node: the middle of what is drawn of it,
// through the real dispatch.
#include <gtest/gtest.h>

#include "engine/EventDispatcher.h"
#include "engine/Node.h"
#include "engine/Types.h"

// The middle of the node's box on the screen.
inline engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Rect box = node->getWorldBoundingBox();
    return engine::Vec2(box.getMidX(), box.getMidY());
}

// A tap on the middle of `node`, which must be there.
inline void tapOn(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    engine::TouchInjector::tap(centreOf(node));
}

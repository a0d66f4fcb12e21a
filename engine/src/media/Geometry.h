#pragma once
// Small plane geometry shared by the drawing and clipping nodes.
#include <vector>

#include "engine/Types.h"

namespace engine {
namespace geometry {

// Distance from p to the segment a-b (to a when the segment is a point).
float distanceToSegment(const Vec2& p, const Vec2& a, const Vec2& b);

// Even-odd rule; points on an edge may fall either way.
bool polygonContains(const std::vector<Vec2>& polygon, const Vec2& p);

}  // namespace geometry
}  // namespace engine

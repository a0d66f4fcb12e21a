/*
 * Supplies the point-to-segment distance and the point-in-polygon test behind shape coverage.
 */
#include "media/Geometry.h"

#include <algorithm>

namespace engine {
namespace geometry {

float distanceToSegment(const Vec2& p, const Vec2& a, const Vec2& b) {
    const Vec2 ab = b - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    if (lengthSquared == 0.0f) return p.distance(a);
    const Vec2 ap = p - a;
    // t is the foot of the perpendicular as a fraction of a-b, clamped to the ends. For a = (0,0),
    // b = (10,0), p = (13,4) it is 130 / 100, clamped to 1, and the distance to b is 5.
    const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / lengthSquared, 0.0f, 1.0f);
    return p.distance(a + ab * t);
}

bool polygonContains(const std::vector<Vec2>& polygon, const Vec2& p) {
    bool inside = false;
    const size_t n = polygon.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2& a = polygon[i];
        const Vec2& b = polygon[j];
        // Counts the edges crossed by a ray from p towards larger x; an odd count means inside.
        // The first test skips horizontal edges, so b.y - a.y is not zero in the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace geometry
}  // namespace engine

/*
 * Records simple shapes as a list of primitives and answers whether a point lies on one of them.
 * The draw calls only append to the list, with points in the node's own space; the point query
 * goes through it and stops at the first hit. Clipping uses that query to treat a DrawNode as a
 * stencil, with an alpha threshold that leaves out shapes that are too transparent.
 */
#include "engine/DrawNode.h"

#include "engine/Log.h"
#include "media/Geometry.h"

namespace engine {

namespace {

// The comparison is strict: at a threshold of 0.5 an alpha of 0.5 does not count, and at 0 a fully
// transparent colour does not.
bool passes(const Color4F& color, float alphaThreshold) {
    // A threshold of 1 or more turns the test off: whatever is drawn counts.
    return alphaThreshold >= 1.0f || color.a > alphaThreshold;
}

}  // namespace

DrawNode* DrawNode::create(float lineWidth) { return createAutoreleased<DrawNode>(lineWidth); }

bool DrawNode::init(float lineWidth) {
    if (!Node::init()) return false;
    _lineWidth = lineWidth;
    return true;
}

std::string DrawNode::describe() const {
    return Node::describe() + " primitives=" + std::to_string(_primitives.size());
}

// The meaning of the sizes depends on the kind: dots and segments use radius, lines and polygon
// borders use width, and the unused one is 0. Shapes with a single colour store it as both fill
// and border.
void DrawNode::add(Primitive::Kind kind, std::vector<Vec2> points, float radius, float width, const Color4F& fill,
                   const Color4F& border) {
    Primitive p;
    p.kind = kind;
    p.points = std::move(points);
    p.radius = radius;
    p.width = width;
    p.fill = fill;
    p.border = border;
    _primitives.push_back(std::move(p));
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    add(Primitive::Kind::SEGMENT, {from, to}, radius, 0.0f, color, color);
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    add(Primitive::Kind::DOT, {position}, radius, 0.0f, color, color);
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    // The check also guarantees that coversPoint can take size() - 1 of a polygon's points without
    // wrapping.
    if (!points || count < 3) {
        log("DrawNode::drawPolygon: \"%s\": %d points, a polygon needs 3; not drawn", getName().c_str(),
            points ? count : 0);
        return;
    }
    add(Primitive::Kind::POLYGON, std::vector<Vec2>(points, points + count), 0.0f, borderWidth, fillColor,
        borderColor);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    // An empty vector ends in the point-count check of the overload above, whatever data()
    // returns.
    drawPolygon(points.data(), static_cast<int>(points.size()), fillColor, borderWidth, borderColor);
}

void DrawNode::drawSolidPolygon(const Vec2* points, int count, const Color4F& color) {
    // A border width of 0 makes coversPoint skip the border test.
    drawPolygon(points, count, color, 0.0f, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    // The line width is copied into the primitive at this moment.
    add(Primitive::Kind::LINE, {from, to}, 0.0f, _lineWidth, color, color);
}

// `point` must be in this node's space. One covering primitive is enough, so the drawing order
// does not matter.
bool DrawNode::coversPoint(const Vec2& point, float alphaThreshold) const {
    for (const Primitive& p : _primitives) {
        switch (p.kind) {
            case Primitive::Kind::DOT:
                if (passes(p.fill, alphaThreshold) && point.distance(p.points[0]) <= p.radius) return true;
                break;
            case Primitive::Kind::SEGMENT:
                // Distance to the segment includes its ends, so the covered area has round caps;
                // lines work the same way.
                if (passes(p.fill, alphaThreshold) &&
                    geometry::distanceToSegment(point, p.points[0], p.points[1]) <= p.radius)
                    return true;
                break;
            case Primitive::Kind::LINE:
                if (passes(p.fill, alphaThreshold) &&
                    geometry::distanceToSegment(point, p.points[0], p.points[1]) <= p.width / 2)
                    return true;
                break;
            case Primitive::Kind::POLYGON:
                if (passes(p.fill, alphaThreshold) && geometry::polygonContains(p.points, point)) return true;
                // Tested apart from the fill, so a polygon with a transparent fill can still be
                // hit on its border. The border reaches its full width to each side of an edge,
                // whereas a line reaches half: width 4 covers 4 units here and 2 there.
                if (p.width > 0.0f && passes(p.border, alphaThreshold)) {
                    // j trails i and starts at the last point, so the closing edge from last to
                    // first is tested too.
                    for (size_t i = 0, j = p.points.size() - 1; i < p.points.size(); j = i++)
                        if (geometry::distanceToSegment(point, p.points[j], p.points[i]) <= p.width) return true;
                }
                break;
        }
    }
    return false;
}

}  // namespace engine

#pragma once
// A node that keeps simple vector shapes: segments, dots, polygons and lines,
// in its own space. Headless, so it keeps what was drawn as a list that tests
// and the clipping node read back. Drawing never changes the content size.
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static constexpr float DEFAULT_LINE_WIDTH = 2.0f;

    struct Primitive {
        enum class Kind { SEGMENT, DOT, POLYGON, LINE };
        Kind kind = Kind::DOT;
        std::vector<Vec2> points;
        // Segments and dots: their radius. Unused otherwise (0).
        float radius = 0.0f;
        // Polygons: the border width; lines: the line width when drawn. 0 otherwise.
        float width = 0.0f;
        // Segments, dots and lines are drawn in `fill` (and `border` repeats it); polygons have both.
        Color4F fill;
        Color4F border;
    };

    static DrawNode* create(float lineWidth = DEFAULT_LINE_WIDTH);
    bool init(float lineWidth);
    bool init() override { return init(DEFAULT_LINE_WIDTH); }

    std::string describe() const override;

    // A thick line with round ends of the given radius.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    // A closed polygon. Fewer than three points, or a null list, is logged and not drawn.
    void drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    // A polygon without a border.
    void drawSolidPolygon(const Vec2* points, int count, const Color4F& color);
    // A hairline of the current line width.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void clear() { _primitives.clear(); }

    void setLineWidth(float width) { _lineWidth = width; }
    float getLineWidth() const { return _lineWidth; }

    const std::vector<Primitive>& getPrimitives() const { return _primitives; }
    size_t getPrimitiveCount() const { return _primitives.size(); }

    // True when a point of this node's space is painted by some primitive whose
    // colour passes the alpha threshold (at 1 or above every painted point counts;
    // below, only alpha above it). Polygon fills use the even-odd rule; a border
    // paints within its width of an edge; segments, dots and lines within their
    // radius (half the width for lines).
    bool coversPoint(const Vec2& point, float alphaThreshold = 1.0f) const;

private:
    void add(Primitive::Kind kind, std::vector<Vec2> points, float radius, float width, const Color4F& fill,
             const Color4F& border);

    std::vector<Primitive> _primitives;
    float _lineWidth = DEFAULT_LINE_WIDTH;
};

}  // namespace engine

/*
 * Software rasteriser: each shape, given in local units with a transform, is turned into a range
 * of pixels whose centres are tested or mapped back, and the colour is blended into the image.
 * Polygons, capsules, outlines and rotated pictures go through paint with a coverage test and a
 * colour function, while upright rectangles and pictures have loops of their own. pixelSpan turns
 * design coordinates into pixel indices for them all. Clip masks form a stack, and each new mask
 * is narrowed by the one below. Nothing is anti-aliased: a pixel is either covered or not.
 */
#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {



// Even-odd test: a ray runs from q towards greater x, and each edge it crosses flips the answer,
// so a region the outline winds round twice is a hole. The strict > on both ends counts a shared
// vertex once. It also skips horizontal edges, which keeps the division away from zero.
bool insidePolygon(const std::vector<Vec2>& p, const Vec2& q) {
    bool inside = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if ((p[i].y > q.y) != (p[j].y > q.y) &&
            q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            inside = !inside;
    }
    return inside;
}

// Projects q onto the line through a and b, then clamps t so that the nearest point stays between
// the ends. With a equal to b the length is zero, t stays 0 and the result is the plain distance
// to a, which is how a dot is drawn.
float distanceToSegment(const Vec2& q, const Vec2& a, const Vec2& b) {
    const Vec2 ab = b - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    float t = lengthSquared > 0 ? ((q.x - a.x) * ab.x + (q.y - a.y) * ab.y) / lengthSquared : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return q.distance(a + ab * t);
}

std::vector<Vec2> transformed(const std::vector<Vec2>& points, const AffineTransform& t) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (const Vec2& p : points) out.push_back(t.apply(p));
    return out;
}

// Reads points[0] before looping, so the list must not be empty; the callers here return early or
// pass two points. The margin goes on both sides, hence twice in the width: x from 2 to 6 with
// margin 1 gives a box from 1 to 7.
Rect boundsOf(const std::vector<Vec2>& points, float margin) {
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const Vec2& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX - margin, minY - margin, maxX - minX + 2 * margin, maxY - minY + 2 * margin);
}

// The design-space length a unit of the space stretches to, for widths and radii.
float stretch(const AffineTransform& t) {
    // The root of the determinant's size is the geometric mean of the two scales: 2 across and 8
    // up gives 4. A mirror makes the determinant negative, so fabs keeps the root real.
    return std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
}

}  // namespace

Canvas::Canvas(int width, int height, float scale) : _image(width, height, Color4B(0, 0, 0, 255)), _scale(scale) {}

// Overwrites all four channels without blending, and takes no notice of the clip stack.
void Canvas::clear(const Color4B& color) {
    std::vector<uint8_t>& bytes = _image.bytes();
    for (size_t i = 0; i < bytes.size(); i += 4) {
        bytes[i] = color.r;
        bytes[i + 1] = color.g;
        bytes[i + 2] = color.b;
        bytes[i + 3] = color.a;
    }
}

namespace {

// v / 255, rounded, for v up to 255 * 255 * 2.
inline int div255(int v) { return (v + 128 + ((v + 128) >> 8)) >> 8; }

inline uint8_t mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>(div255(a * b)); }

// Straight-alpha "over" onto an opaque-or-not pixel.
inline void over(uint8_t* p, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (a == 0) return;
    if (a == 255) {
        p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
        return;
    }
    // The new alpha is a plus what shows through of the old one: 128 over an opaque pixel gives
    // 128 + 127 = 255, while 128 over a clear one stays 128.
    const int inverse = 255 - a;
    p[0] = static_cast<uint8_t>(div255(r * a + p[0] * inverse));
    p[1] = static_cast<uint8_t>(div255(g * a + p[1] * inverse));
    p[2] = static_cast<uint8_t>(div255(b * a + p[2] * inverse));
    p[3] = static_cast<uint8_t>(std::min(255, a + div255(p[3] * inverse)));
}

}  // namespace

// The range is half open, so two boxes that share an edge neither overlap nor leave a gap: at
// scale 2, 1 to 3 gives pixels 2 to 5 and 3 to 4 gives 6 and 7. Clamping may leave from at or
// beyond to when the box lies outside the image, and the callers' loops then do nothing.
void Canvas::pixelSpan(float low, float high, int limit, int* from, int* to) const {
    // A pixel belongs when its centre does: ceil(low * s - 0.5) up to ceil(high * s - 0.5).
    *from = std::max(0, static_cast<int>(std::ceil(low * _scale - 0.5f)));
    *to = std::min(limit, static_cast<int>(std::ceil(high * _scale - 0.5f)));
}

// covers has the last word on each pixel in the box, and shade is called straight after it for the
// same centre. drawPicture depends on that order, because its two functions share a variable.
template <class Covers, class Shade>
void Canvas::paint(const Rect& designBox, Covers covers, Shade shade) {
    int x0, x1, y0, y1;
    // One more pixel is taken at the high edge, because pixelSpan leaves out a centre lying
    // exactly on it, whereas a test such as the capsule's <= may accept it.
    pixelSpan(designBox.getMinX(), designBox.getMaxX() + 1.0f / _scale, _image.width(), &x0, &x1);
    pixelSpan(designBox.getMinY(), designBox.getMaxY() + 1.0f / _scale, _image.height(), &y0, &y1);
    for (int y = y0; y < y1; ++y) {
        uint8_t* row = rowBytes(y);
        const uint8_t* clip = rowClip(y);
        for (int x = x0; x < x1; ++x) {
            // A null clip row lets all pixels through; otherwise a zero entry hides the pixel
            // before the costlier coverage test is run.
            if (clip && !clip[x]) continue;
            const Vec2 centre((x + 0.5f) / _scale, (y + 0.5f) / _scale);
            if (!covers(centre)) continue;
            const Color4B c = shade(centre);
            over(row + static_cast<size_t>(x) * 4, c.r, c.g, c.b, c.a);
        }
    }
}

// Needs a picture that is not empty, a positive size and non-zero a and d, since it divides by
// them; drawPicture checks all of this first.
void Canvas::drawAlignedPicture(const Image& picture, const Rect& source, const Size& size,
                                const AffineTransform& t, const Color3B& tint, uint8_t opacity) {
    // Design x = a * local x + tx (a < 0 mirrors), and the same for y with d.
    int x0, x1, y0, y1;
    // With a negative scale the far edge comes first, so min and max put the edges in order. With
    // tx 10, a -1 and width 4 the span is 6 to 10, and centre 6.5 maps back to local 3.5, the last
    // quarter of the picture.
    pixelSpan(std::min(t.tx, t.tx + t.a * size.width), std::max(t.tx, t.tx + t.a * size.width), _image.width(), &x0, &x1);
    pixelSpan(std::min(t.ty, t.ty + t.d * size.height), std::max(t.ty, t.ty + t.d * size.height), _image.height(), &y0,
              &y1);
    if (x0 >= x1 || y0 >= y1) return;
    const int pw = picture.width(), ph = picture.height();
    // The source column depends on x alone, so it is worked out once here and reused for each row,
    // which leaves no division in the inner loop.
    std::vector<int> columns(static_cast<size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x) {
        const float local = ((x + 0.5f) / _scale - t.tx) / t.a;
        columns[static_cast<size_t>(x - x0)] =
            std::clamp(static_cast<int>(source.origin.x + local / size.width * source.size.width), 0, pw - 1);
    }
    const bool untinted = tint == Color3B::white();
    const bool plain = untinted && opacity == 255;
    const std::vector<uint8_t>& texels = picture.bytes();
    for (int y = y0; y < y1; ++y) {
        const float local = ((y + 0.5f) / _scale - t.ty) / t.d;
        // Local y grows upwards but picture rows are stored from the top, hence the 1 minus. The
        // clamp keeps rounding at the edges, or a source rectangle that overhangs the picture,
        // from indexing outside it.
        const int v = std::clamp(static_cast<int>(source.origin.y + (1.0f - local / size.height) * source.size.height),
                                 0, ph - 1);
        const uint8_t* from = &texels[static_cast<size_t>(v) * static_cast<size_t>(pw) * 4];
        uint8_t* to = rowBytes(y);
        const uint8_t* clip = rowClip(y);
        for (int x = x0; x < x1; ++x) {
            if (clip && !clip[x]) continue;
            const uint8_t* p = from + static_cast<size_t>(columns[static_cast<size_t>(x - x0)]) * 4;
            if (plain)
                over(to + static_cast<size_t>(x) * 4, p[0], p[1], p[2], p[3]);
            else if (untinted)
                over(to + static_cast<size_t>(x) * 4, p[0], p[1], p[2], mul(p[3], opacity));
            else
                over(to + static_cast<size_t>(x) * 4, mul(p[0], tint.r), mul(p[1], tint.g), mul(p[2], tint.b),
                     mul(p[3], opacity));
        }
    }
}

void Canvas::drawPicture(const Image& picture, const Rect& source, const Size& size, const AffineTransform& toDesign,
                         const Color3B& tint, uint8_t opacity) {
    if (picture.empty() || opacity == 0 || size.width <= 0 || size.height <= 0) return;
    // Without rotation or skew the faster row-and-column path does. A zero a or d here flattens
    // the picture to nothing, so it is not drawn. A quarter turn has zero a and d too, but its b
    // and c are non-zero and it takes the general path below.
    if (toDesign.b == 0 && toDesign.c == 0) {
        if (toDesign.a != 0 && toDesign.d != 0) drawAlignedPicture(picture, source, size, toDesign, tint, opacity);
        return;
    }
    const AffineTransform toLocal = toDesign.inverse();
    const Rect box = toDesign.applyToRect(Rect(0, 0, size.width, size.height));
    const std::vector<uint8_t>& bytes = picture.bytes();
    const int pw = picture.width(), ph = picture.height();
    // Written by the coverage test and read by the colour function for the same pixel, which saves
    // a second inverse mapping.
    Vec2 local;
    paint(
        box,
        [&](const Vec2& design) {
            local = toLocal.apply(design);
            return local.x >= 0 && local.y >= 0 && local.x < size.width && local.y < size.height;
        },
        [&](const Vec2&) {
            const int u = std::clamp(static_cast<int>(source.origin.x + local.x / size.width * source.size.width), 0,
                                     pw - 1);
            const int v = std::clamp(
                static_cast<int>(source.origin.y + (1.0f - local.y / size.height) * source.size.height), 0, ph - 1);
            const uint8_t* p = &bytes[(static_cast<size_t>(v) * static_cast<size_t>(pw) + static_cast<size_t>(u)) * 4];
            return Color4B(mul(p[0], tint.r), mul(p[1], tint.g), mul(p[2], tint.b), mul(p[3], opacity));
        });
}

void Canvas::fillRect(const Size& size, const AffineTransform& toDesign, const Color4B& color) {
    if (color.a == 0) return;
    // An upright box is its own pixel range, so no coverage test is needed; other transforms go
    // through the polygon fill.
    if (toDesign.b == 0 && toDesign.c == 0) {
        const Rect box = toDesign.applyToRect(Rect(0, 0, size.width, size.height));
        int x0, x1, y0, y1;
        pixelSpan(box.getMinX(), box.getMaxX(), _image.width(), &x0, &x1);
        pixelSpan(box.getMinY(), box.getMaxY(), _image.height(), &y0, &y1);
        for (int y = y0; y < y1; ++y) {
            uint8_t* row = rowBytes(y);
            const uint8_t* clip = rowClip(y);
            for (int x = x0; x < x1; ++x)
                if (!clip || clip[x]) over(row + static_cast<size_t>(x) * 4, color.r, color.g, color.b, color.a);
        }
        return;
    }
    fillPolygon({Vec2(0, 0), Vec2(size.width, 0), Vec2(size.width, size.height), Vec2(0, size.height)}, toDesign,
                color);
}

void Canvas::fillPolygon(const std::vector<Vec2>& points, const AffineTransform& toDesign, const Color4B& color) {
    if (points.size() < 3 || color.a == 0) return;
    // The corners are moved to design space once, so that each pixel centre can be tested without
    // being mapped back.
    const std::vector<Vec2> p = transformed(points, toDesign);
    paint(boundsOf(p, 0), [&](const Vec2& q) { return insidePolygon(p, q); }, [&](const Vec2&) { return color; });
}

void Canvas::fillCapsule(const Vec2& from, const Vec2& to, float radius, const AffineTransform& toDesign,
                         const Color4B& color) {
    if (color.a == 0 || radius <= 0) return;
    const Vec2 a = toDesign.apply(from), b = toDesign.apply(to);
    // One scale serves both directions, so the ends stay round even under a transform that
    // stretches x and y differently.
    const float r = radius * stretch(toDesign);
    paint(boundsOf({a, b}, r), [&](const Vec2& q) { return distanceToSegment(q, a, b) <= r; },
          [&](const Vec2&) { return color; });
}

void Canvas::strokePolygon(const std::vector<Vec2>& points, float width, const AffineTransform& toDesign,
                           const Color4B& color) {
    if (points.size() < 2 || color.a == 0 || width <= 0) return;
    const std::vector<Vec2> p = transformed(points, toDesign);
    const float half = width * stretch(toDesign) / 2;
    paint(boundsOf(p, half),
          [&](const Vec2& q) {
              // The modulo closes the outline from the last point back to the first. Testing all
              // edges for one pixel, instead of painting edge by edge, blends a translucent colour
              // only once where edges meet.
              for (size_t i = 0; i < p.size(); ++i)
                  if (distanceToSegment(q, p[i], p[(i + 1) % p.size()]) <= half) return true;
              return false;
          },
          [&](const Vec2&) { return color; });
}

void Canvas::pushClip(std::vector<uint8_t> mask) {
    // A mask that is too short is filled up with zeros, so the pixels it does not mention are
    // hidden.
    mask.resize(static_cast<size_t>(_image.width()) * static_cast<size_t>(_image.height()), 0);
    // Narrowing by the mask below makes the top one hold the whole nesting, so popping it restores
    // the outer clip as it was.
    if (!_clips.empty())
        for (size_t i = 0; i < mask.size(); ++i) mask[i] = mask[i] && _clips.back()[i];
    _clips.push_back(std::move(mask));
}

void Canvas::popClip() {
    if (!_clips.empty()) _clips.pop_back();
}

std::vector<uint8_t> Canvas::maskFromAlpha(uint8_t threshold, bool inverted) const {
    const int w = _image.width(), h = _image.height();
    std::vector<uint8_t> mask(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The comparison is strict: with threshold 0 an alpha of 1 counts and 0 does not.
            // Comparing with inverted then flips the result when asked. Rows are laid out from the
            // bottom, because at() takes y upwards.
            const bool covered = _image.at(x, y).a > threshold;
            mask[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = covered != inverted;
        }
    return mask;
}

}  // namespace engine

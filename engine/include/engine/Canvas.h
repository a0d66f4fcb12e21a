#pragma once
// A drawing target in design space: points in, pixels out. Everything is
// painted "over" what is there (straight alpha), point-sampled, so a test can
// say which node a pixel belongs to. A clip is a mask of pixels that drawing may
// touch; clips nest, each inside the one before.
#include <memory>
#include <vector>

#include "engine/Image.h"
#include "engine/Types.h"

namespace engine {

class Canvas {
public:
    // `scale` canvas pixels per design point; the canvas covers design (0, 0) to
    // (width, height) / scale.
    Canvas(int width, int height, float scale = 1.0f);

    const Image& image() const { return _image; }
    Image& image() { return _image; }
    float scale() const { return _scale; }
    void clear(const Color4B& color);

    // `picture` (or its part `source`, in picture pixels from the top left)
    // stretched over the rectangle (0, 0)-(size) of a space that `toDesign`
    // maps into design space; its colours multiplied by `tint`, its alpha by
    // `opacity` / 255.
    void drawPicture(const Image& picture, const Rect& source, const Size& size, const AffineTransform& toDesign,
                     const Color3B& tint, uint8_t opacity);
    void drawPicture(const Image& picture, const Size& size, const AffineTransform& toDesign, const Color3B& tint,
                     uint8_t opacity) {
        drawPicture(picture, Rect(0, 0, float(picture.width()), float(picture.height())), size, toDesign, tint,
                    opacity);
    }
    // The rectangle (0, 0)-(size) in one colour.
    void fillRect(const Size& size, const AffineTransform& toDesign, const Color4B& color);
    // Polygons fill by the even-odd rule; points are in the space `toDesign` maps.
    void fillPolygon(const std::vector<Vec2>& points, const AffineTransform& toDesign, const Color4B& color);
    // Every point within `radius` of the segment (a disc when from == to).
    void fillCapsule(const Vec2& from, const Vec2& to, float radius, const AffineTransform& toDesign,
                     const Color4B& color);
    // A polygon's outline, `width` wide.
    void strokePolygon(const std::vector<Vec2>& points, float width, const AffineTransform& toDesign,
                       const Color4B& color);

    // Further drawing lands only where `mask` (one byte a pixel, rows from the
    // bottom, non-zero = open) is open, and the clip before it too.
    void pushClip(std::vector<uint8_t> mask);
    void popClip();
    // A mask from this canvas' alpha: open where alpha is above `threshold`
    // (0..255), or where it is not when inverted.
    std::vector<uint8_t> maskFromAlpha(uint8_t threshold, bool inverted) const;

private:
    // Canvas pixels (from the bottom left) whose centres `covers` claims, within
    // the box; each painted with the colour `shade` gives it.
    template <class Covers, class Shade>
    void paint(const Rect& designBox, Covers covers, Shade shade);
    // Most nodes are neither rotated nor skewed: their pictures go a row at a time.
    void drawAlignedPicture(const Image& picture, const Rect& source, const Size& size, const AffineTransform& toDesign,
                            const Color3B& tint, uint8_t opacity);
    // Canvas pixels [from, to) whose centres fall inside [low, high) of design space, on one axis.
    void pixelSpan(float low, float high, int limit, int* from, int* to) const;
    // The bytes of canvas row y (from the bottom), and its clip mask (null: no clip).
    uint8_t* rowBytes(int y) { return &_image.bytes()[static_cast<size_t>(_image.height() - 1 - y) * static_cast<size_t>(_image.width()) * 4]; }
    const uint8_t* rowClip(int y) const {
        return _clips.empty() ? nullptr : &_clips.back()[static_cast<size_t>(y) * static_cast<size_t>(_image.width())];
    }

    Image _image;
    float _scale;
    // Each entry is the clip pushed, already cut by the ones before it.
    std::vector<std::vector<uint8_t>> _clips;
};

}  // namespace engine

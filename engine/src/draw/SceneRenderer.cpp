/*
 * Draws a node tree into a Canvas, for the window's frames and for snapshots. drawFrame() picks
 * the scene, with the colour veil of a transition over it, and drawTree() sends a Walk through the
 * nodes. Walk multiplies the transforms on the way down, handles clipping and draw order, and
 * calls drawSelf(), which chooses the drawing by the node's class. Pictures come from one shared
 * cache with a byte budget, text from draw::rasterLine() as a picture for each line.
 */
#include "engine/SceneRenderer.h"

#include <algorithm>
#include <list>
#include <unordered_map>

#include "Sdl.h"
#include "TextRaster.h"
#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/FileUtils.h"
#include "engine/ImageView.h"
#include "engine/Layer.h"
#include "engine/LoadingBar.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/TextField.h"

namespace engine {

namespace {

// Decoded pictures by full path, least recently drawn dropped first: the pack's
// full-screen views are 2 MB each decoded.
class PictureCache {
public:
    // 96 MiB of decoded pixels, which is room for about 48 full-screen views of 2 MB.
    static constexpr size_t BUDGET_BYTES = 96u << 20;

    // The file utilities remember where a name was found, and forget it when the paths change.
    const Image& byName(const std::string& name) {
        static const Image none;
        if (name.empty()) return none;
        return byPath(FileUtils::getInstance()->fullPathForFilename(name));
    }

    // The returned reference lasts only until its entry is dropped, and a later lookup may do
    // that. Draw with one picture before asking for the next, as the slider code does.
    const Image& byPath(const std::string& path) {
        static const Image none;
        if (path.empty()) return none;
        auto found = _entries.find(path);
        if (found != _entries.end()) {
            // splice moves the list node itself to the front, so the iterator kept in the entry
            // stays valid.
            _order.splice(_order.begin(), _order, found->second.place);
            return found->second.image;
        }
        Image image = Image::decode(FileUtils::getInstance()->getDataFromFile(path));
        // The empty image is cached like any other, so a broken picture is decoded and logged
        // once, not on every frame, until it is dropped or the cache is cleared.
        if (image.empty()) log("draw: cannot decode picture %s", path.c_str());
        _bytes += image.bytes().size();
        _order.push_front(path);
        Entry& entry = _entries[path];
        entry.image = std::move(image);
        entry.place = _order.begin();
        // The newest entry is at the front and one entry always stays, so a picture larger than
        // the whole budget is still there to be returned.
        while (_bytes > BUDGET_BYTES && _order.size() > 1) {
            // A copy, because pop_back() destroys the string in the list while the path is still
            // needed to find the map entry.
            const std::string oldest = _order.back();
            _order.pop_back();
            _bytes -= _entries[oldest].image.bytes().size();
            _entries.erase(oldest);
        }
        return _entries[path].image;
    }

    void clear() {
        _entries.clear();
        _order.clear();
        _bytes = 0;
    }

private:
    // Each path stands once in _entries and once in _order, and place links the two. Both must
    // change together, and _bytes with them.
    struct Entry {
        Image image;
        std::list<std::string>::iterator place;
    };
    std::unordered_map<std::string, Entry> _entries;
    std::list<std::string> _order;
    size_t _bytes = 0;
};

PictureCache& pictures() {
    static PictureCache cache;
    return cache;
}

// Multiplies two bytes as fractions of 255, rounded to nearest: 100 by 128 gives 12927 / 255 = 50.
// With 255 the value comes back unchanged.
uint8_t scaled(uint8_t value, uint8_t by) { return static_cast<uint8_t>((value * by + 127) / 255); }

Color4B toBytes(const Color4F& c, uint8_t opacity) {
    // Clamped first, as a value outside 0 to 1 would not fit a byte. 0.5 becomes 128 and 1.0
    // becomes 255. Opacity then goes into the alpha alone.
    auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return Color4B(channel(c.r), channel(c.g), channel(c.b), scaled(channel(c.a), opacity));
}

AffineTransform translated(const AffineTransform& t, float x, float y) {
    AffineTransform shift;
    shift.tx = x;
    shift.ty = y;
    // The shift stands on the right, as a node's own transform does in visit(), so x and y are in
    // the units of t: under a scale of 2, a shift of 10 moves the drawing by 20.
    return t * shift;
}

void drawPictureOver(Canvas& canvas, const std::string& name, const Size& size, const AffineTransform& t,
                     const Color3B& tint, uint8_t opacity) {
    const Image& picture = pictures().byName(name);
    canvas.drawPicture(picture, size, t, tint, opacity);
}

// Lines at '\n', each fitted into the box's width; the block aligned as asked.
void drawText(Canvas& canvas, const std::string& text, const std::string& font, float fontSize, const Size& box,
              TextHAlignment h, TextVAlignment v, const AffineTransform& t, const Color4B& color, uint8_t opacity) {
    if (text.empty() || box.width <= 0 || box.height <= 0) return;
    std::vector<std::string> lines;
    // There is always at least one line, so the division below is sound. "a\n" gives "a" and an
    // empty line, which still takes up its row.
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Rows shrink when they would overflow the box. At font size 20 in a box 60 high, two lines
    // get 24 each, a block of 48, and centred text starts from the top at (60 + 48) / 2 = 54.
    // Three lines get 20 each.
    const float lineHeight = std::min(fontSize * 1.2f, box.height / static_cast<float>(lines.size()));
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float top = v == TextVAlignment::TOP      ? box.height
                : v == TextVAlignment::BOTTOM ? blockHeight
                                              : (box.height + blockHeight) / 2;
    // Glyphs are made at the canvas's own pixel size and divided by the scale again below. Font
    // size 20 at scale 2 is rasterised at 40 pixels yet takes up the same space, only sharper.
    const int pixelSize = std::max(1, static_cast<int>(fontSize * canvas.scale() + 0.5f));
    const uint8_t alpha = scaled(color.a, opacity);
    for (const std::string& line : lines) {
        const Image& glyphs = draw::rasterLine(line, pixelSize, font);
        // Moved down before the test for empty glyphs, so that a blank line leaves a gap.
        top -= lineHeight;
        if (glyphs.empty()) continue;
        // Point-for-pixel at the canvas scale, shrunk only to stay inside the box.
        float width = static_cast<float>(glyphs.width()) / canvas.scale();
        float height = static_cast<float>(glyphs.height()) / canvas.scale();
        const float fit = std::min({1.0f, box.width / width, lineHeight / height});
        width *= fit;
        height *= fit;
        const float x = h == TextHAlignment::LEFT ? 0 : h == TextHAlignment::RIGHT ? box.width - width : (box.width - width) / 2;
        const float y = top + (lineHeight - height) / 2;
        canvas.drawPicture(glyphs, Size(width, height), translated(t, x, y), color.rgb(), alpha);
    }
}

void drawPrimitives(Canvas& canvas, const DrawNode& node, const AffineTransform& t, uint8_t opacity) {
    // Drawn in list order, so later shapes cover earlier ones.
    for (const DrawNode::Primitive& p : node.getPrimitives()) {
        switch (p.kind) {
        case DrawNode::Primitive::Kind::POLYGON:
            canvas.fillPolygon(p.points, t, toBytes(p.fill, opacity));
            if (p.width > 0) canvas.strokePolygon(p.points, p.width * 2, t, toBytes(p.border, opacity));
            break;
        case DrawNode::Primitive::Kind::DOT:
            // A capsule whose two ends coincide is a disc.
            canvas.fillCapsule(p.points[0], p.points[0], p.radius, t, toBytes(p.fill, opacity));
            break;
        case DrawNode::Primitive::Kind::SEGMENT:
            canvas.fillCapsule(p.points[0], p.points[1], p.radius, t, toBytes(p.fill, opacity));
            break;
        case DrawNode::Primitive::Kind::LINE:
            // The radius is half the line's width, but at least 0.5, so a thin line is still one
            // unit wide.
            canvas.fillCapsule(p.points[0], p.points[1], std::max(0.5f, p.width / 2), t, toBytes(p.fill, opacity));
            break;
        }
    }
}

void drawParticles(Canvas& canvas, const ParticleSystem& system, uint8_t opacity) {
    const Image& picture = pictures().byPath(system.getTexturePath());
    const auto& particles = system.getParticles();
    for (size_t i = 0; i < particles.size(); ++i) {
        const ParticleSystem::Particle& p = particles[i];
        // Particle positions are already in world space, so they are drawn from the identity
        // transform and the node's own transform is not applied again.
        const Vec2 at = system.getParticleWorldPosition(i);
        const float half = std::max(0.5f, p.size / 2);
        const Color4B color = toBytes(p.color, opacity);
        // Without a usable picture each particle becomes a plain disc of its colour.
        if (picture.empty()) {
            canvas.fillCapsule(at, at, half, AffineTransform::identity(), color);
        } else {
            canvas.drawPicture(picture, Size(half * 2, half * 2), translated(AffineTransform::identity(), at.x - half, at.y - half),
                               color.rgb(), color.a);
        }
    }
}

// The node's own picture, colour or text; children are the walk's.
void drawSelf(Canvas& canvas, Node* node, const AffineTransform& t) {
    const uint8_t opacity = node->getDisplayedOpacity();
    const Color3B tint = node->getDisplayedColor();
    const Size size = node->getContentSize();
    // The first cast that matches decides, so a class derived from another one in this chain must
    // be tested before its base. A node that matches none draws nothing itself, but its children
    // are still visited.
    if (auto* button = dynamic_cast<Button*>(node)) {
        drawPictureOver(canvas, button->getCurrentFile(), size, t, tint, opacity);
        drawText(canvas, button->getTitleText(), button->getTitleFontName(), button->getTitleFontSize(), size,
                 TextHAlignment::CENTER, TextVAlignment::CENTER, t, Color4B(button->getTitleColor(), 255), opacity);
    } else if (auto* image = dynamic_cast<ImageView*>(node)) {
        drawPictureOver(canvas, image->getTextureFile(), size, t, tint, opacity);
    } else if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        drawPictureOver(canvas, sprite->getTextureFile(), size, t, tint, opacity);
    } else if (auto* bar = dynamic_cast<LoadingBar*>(node)) {
        const Image& picture = pictures().byName(bar->getTextureFile());
        const Rect fill = bar->getFillRect();
        if (!picture.empty() && size.width > 0) {
            // Converts node units to picture pixels, so the bar is cropped and not squeezed. With
            // a picture 200 wide on a node 100 wide the scale is 2, and a fill 30 wide from the
            // left edge takes the first 60 pixel columns.
            const float scale = static_cast<float>(picture.width()) / size.width;
            canvas.drawPicture(picture, Rect(fill.getMinX() * scale, 0, fill.size.width * scale, float(picture.height())),
                               fill.size, translated(t, fill.getMinX(), fill.getMinY()), tint, opacity);
        }
    } else if (auto* slider = dynamic_cast<Slider*>(node)) {
        drawPictureOver(canvas, slider->getBarFile(), size, t, tint, opacity);
        const Image& progress = pictures().byName(slider->getProgressBarFile());
        // At 25 percent of a width of 200, filled is 50, and an 80 pixel picture gives its first
        // 80 * 50 / 200 = 20 columns. The test filled > 0 also rules out dividing by a zero width.
        const float filled = size.width * static_cast<float>(slider->getPercent()) / 100.0f;
        if (!progress.empty() && filled > 0)
            canvas.drawPicture(progress, Rect(0, 0, progress.width() * filled / size.width, float(progress.height())),
                               Size(filled, size.height), t, tint, opacity);
        const Image& thumb = pictures().byName(slider->getThumbFile());
        const Vec2 at = slider->getThumbPosition();
        const Size thumbSize(float(thumb.width()), float(thumb.height()));
        // The thumb keeps its picture's own size and is centred on its position, hence the half
        // sizes taken off.
        canvas.drawPicture(thumb, thumbSize, translated(t, at.x - thumbSize.width / 2, at.y - thumbSize.height / 2),
                           tint, opacity);
    } else if (auto* field = dynamic_cast<TextField*>(node)) {
        drawPictureOver(canvas, field->getBackgroundFile(), size, t, tint, opacity);
        const bool typed = !field->getString().empty();
        drawText(canvas, typed ? field->getString() : field->getPlaceHolder(), field->getFontName(), field->getFontSize(),
                 size, TextHAlignment::LEFT, TextVAlignment::CENTER, t,
                 typed ? field->getTextColor() : field->getPlaceHolderColor(), opacity);
    } else if (auto* label = dynamic_cast<Text*>(node)) {
        const Color4B c = label->getTextColor();
        // The text's own colour is multiplied by the node's tint: a channel of 200 under a tint of
        // 128 comes out as 100. Opacity is left out here because drawText() applies it to the
        // alpha.
        const Color4B color(scaled(c.r, tint.r), scaled(c.g, tint.g), scaled(c.b, tint.b), c.a);
        drawText(canvas, label->getString(), label->getFontName(), label->getFontSize(), size,
                 label->getTextHorizontalAlignment(), label->getTextVerticalAlignment(), t, color, opacity);
    } else if (dynamic_cast<LayerColor*>(node)) {
        canvas.fillRect(size, t, Color4B(tint, opacity));
    } else if (auto* shapes = dynamic_cast<DrawNode*>(node)) {
        drawPrimitives(canvas, *shapes, t, opacity);
    } else if (auto* particles = dynamic_cast<ParticleSystem*>(node)) {
        drawParticles(canvas, *particles, opacity);
    }
}

class Walk {
public:
    explicit Walk(Canvas& canvas) : _canvas(canvas) {}

    void run(Node* root, const AffineTransform& parent) {
        visit(root, parent, false);
        // The sort is stable, so nodes with the same global order keep the order in which the tree
        // was walked.
        std::stable_sort(_later.begin(), _later.end(),
                         [](const Deferred& a, const Deferred& b) { return a.z < b.z; });
        // Below-zero nodes belong under the tree; they are rare enough (none in
        // the game's screens) that drawing them after keeps this simple.
        for (const Deferred& d : _later) visit(d.node, d.parent, true);
    }

private:
    // The parent's transform is stored because the walk has long left that branch by the time the
    // node is drawn.
    struct Deferred {
        Node* node;
        AffineTransform parent;
        float z;
    };

    void visit(Node* node, const AffineTransform& parent, bool placed) {
        // A hidden node takes its whole subtree with it.
        if (!node->isVisible()) return;
        // Inside a clip the global order is ignored and the node is drawn in place, since the clip
        // would no longer be on the canvas in the later pass. placed marks a node whose turn has
        // come, so it is not put off again.
        if (!placed && _clipDepth == 0 && node->getGlobalZOrder() != 0.0f) {
            _later.push_back({node, parent, node->getGlobalZOrder()});
            return;
        }
        const AffineTransform t = parent * node->getNodeToParentTransform();
        auto* clip = dynamic_cast<ClippingNode*>(node);
        if (clip) pushStencil(*clip, t);
        const auto& children = node->getChildren();
        size_t i = 0;
        // Children with a negative local order go behind the node's own drawing, the rest in
        // front. This relies on the list being sorted by local order: the first loop stops at the
        // first child that is not negative.
        for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i) visit(children.at(i), t, false);
        drawSelf(_canvas, node, t);
        for (; i < children.size(); ++i) visit(children.at(i), t, false);
        if (clip) {
            // Undoes pushStencil(); the push, the pop and _clipDepth must stay paired, or later
            // nodes would be clipped too.
            _canvas.popClip();
            --_clipDepth;
        }
    }

    // The stencil drawn alone gives the mask.
    void pushStencil(const ClippingNode& clip, const AffineTransform& t) {
        // Same pixel size and scale as the target, so the mask lines up with it pixel for pixel.
        // The stencil gets a Walk of its own, with its own depth and deferred list, so its nodes
        // do not mix with the tree's.
        Canvas stencil(_canvas.image().width(), _canvas.image().height(), _canvas.scale());
        stencil.clear(Color4B(0, 0, 0, 0));
        if (Node* shape = clip.getStencil()) Walk(stencil).run(shape, t);
        const float threshold = clip.getAlphaThreshold();
        // The threshold becomes a byte: 0.5 gives 127. A value of 1 or more gives 0, the same cut
        // as a threshold of 0 or below.
        const uint8_t cut = threshold >= 1.0f ? 0 : static_cast<uint8_t>(std::max(0.0f, threshold) * 255.0f);
        _canvas.pushClip(stencil.maskFromAlpha(cut, clip.isInverted()));
        ++_clipDepth;
    }

    Canvas& _canvas;
    std::vector<Deferred> _later;
    int _clipDepth = 0;
};

}  // namespace

void SceneRenderer::drawTree(Canvas& canvas, Node* root) {
    if (root) Walk(canvas).run(root, AffineTransform::identity());
}

void SceneRenderer::drawFrame(Canvas& canvas) {
    canvas.clear(Color4B(0, 0, 0, 255));
    Director* director = Director::getInstance();
    Scene* incoming = director->getTransitionScene();
    if (!incoming) {
        drawTree(canvas, director->getRunningScene());
        return;
    }
    // Out through the colour, then in from it.
    const float progress = director->getTransitionProgress();
    drawTree(canvas, progress < 0.5f ? director->getRunningScene() : incoming);
    // The veil is thickest in the middle, where the scenes change over, so the swap is hidden.
    // Progress 0.25 shows the running scene under a veil of 0.5, 0.5 shows the incoming scene
    // fully covered, and 0.75 shows it under 0.5 again.
    const float veil = progress < 0.5f ? progress * 2 : (1.0f - progress) * 2;
    const Size design = director->getDesignResolutionSize();
    canvas.fillRect(design, AffineTransform::identity(),
                    Color4B(director->getTransitionColor(), static_cast<uint8_t>(std::clamp(veil, 0.0f, 1.0f) * 255)));
}

Image SceneRenderer::snapshot(float scale) {
    const Size design = Director::getInstance()->getDesignResolutionSize();
    // Sizes are rounded to whole pixels: a width of 480 at scale 0.5 gives 240. The scale goes to
    // the canvas as well, so the tree is drawn in the same design coordinates as on screen.
    Canvas canvas(static_cast<int>(design.width * scale + 0.5f), static_cast<int>(design.height * scale + 0.5f), scale);
    drawFrame(canvas);
    return canvas.image();
}

// Any picture reference still held from the cache is dead after this, so it must not be called in
// the middle of drawing.
void SceneRenderer::purgePictures() { pictures().clear(); }

bool SceneRenderer::loadTextDrawing(std::string& why) { return draw::sdl(&why) != nullptr; }

}  // namespace engine

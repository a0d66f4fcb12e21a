// escape-placeholders: labels the resource pack's placeholder pictures so a
// person playing can tell the tap targets apart. Each picture keeps its size
// and its main colour (code tints some of them, so the colour means something);
// it gains a darker border, its name, and a corner tab whose colour says what
// it is: yellow an item, blue the room's walls, green a close-up, grey a screen.
// Running it again changes nothing more.
//
//   escape-placeholders [--check] RESOURCES_DIR
//
// --check writes nothing and fails when a picture is not labelled yet.
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Layer.h"
#include "engine/SceneRenderer.h"
#include "engine/Text.h"

namespace fs = std::filesystem;
using engine::Color3B;
using engine::Color4B;
using engine::Image;

namespace {

constexpr int BORDER = 2;
constexpr int TAB = 10;
// Below this a picture is a dot on the screen and stays as it is.
constexpr int MIN_LABEL_SIDE = 18;
constexpr float MAX_LABEL_SIZE = 20.0f;

Color4B kindColour(const fs::path& path) {
    const std::string p = path.generic_string();
    const std::string name = path.filename().string();
    if (p.find("/Items/") != std::string::npos) return Color4B(250, 200, 40, 255);
    if (name.rfind("home_", 0) == 0) return Color4B(60, 110, 230, 255);
    if (p.find("/ObjectLayers/") != std::string::npos) return Color4B(40, 180, 80, 255);
    return Color4B(150, 150, 150, 255);
}

bool inFrame(int x, int y, int w, int h) {
    const bool border = x < BORDER || y < BORDER || x >= w - BORDER || y >= h - BORDER;
    const bool tab = x < BORDER + TAB && y >= h - BORDER - TAB;
    return border || tab;
}

// The commonest colour inside the frame: a labelled picture's is still its background.
Color4B mainColour(const Image& image) {
    std::map<uint32_t, int> counts;
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (inFrame(x, y, w, h)) continue;
            const Color4B c = image.at(x, y);
            ++counts[uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a];
        }
    uint32_t best = 0;
    int most = -1;
    for (const auto& [colour, count] : counts)
        if (count > most) most = count, best = colour;
    return Color4B(uint8_t(best >> 24), uint8_t(best >> 16), uint8_t(best >> 8), uint8_t(best));
}

Color4B darker(const Color4B& c) { return Color4B(uint8_t(c.r * 3 / 5), uint8_t(c.g * 3 / 5), uint8_t(c.b * 3 / 5), c.a); }

bool light(const Color4B& c) { return c.r * 299 + c.g * 587 + c.b * 114 > 150000; }

Image labelled(const Image& original, const fs::path& path) {
    const int w = original.width(), h = original.height();
    if (w < MIN_LABEL_SIDE || h < MIN_LABEL_SIDE) return original;
    const Color4B background = mainColour(original);
    Image out(w, h, background);
    const Color4B tab = kindColour(path);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inFrame(x, y, w, h)) out.set(x, y, x >= BORDER && y < h - BORDER ? tab : darker(background));

    // The name along the top, beside the tab, small enough to leave the middle to
    // a button's title; drawn by the engine's own text drawing.
    std::string stem = path.filename().string();
    stem = stem.substr(0, stem.find('.'));
    const float left = float(2 * BORDER + TAB);
    const float room = float(w) - left - float(2 * BORDER);
    const float size = std::max(6.0f, std::min({float(h) * 0.25f, room / (0.6f * float(stem.size())), MAX_LABEL_SIZE}));
    engine::Text* text = engine::Text::create(stem, "", size);
    text->setTextAreaSize(engine::Size(room, size * 1.3f));
    text->setTextHorizontalAlignment(engine::TextHAlignment::LEFT);
    text->setTextVerticalAlignment(engine::TextVAlignment::TOP);
    text->setTextColor(light(background) ? Color4B(30, 30, 30, 255) : Color4B(245, 245, 245, 255));
    text->setAnchorPoint(engine::Vec2(0, 0));
    text->setPosition(left, float(h - 2 * BORDER) - size * 1.3f);
    engine::Canvas canvas(w, h);
    canvas.image() = out;
    engine::SceneRenderer::drawTree(canvas, text);
    return canvas.image();
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::string root;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") check = true;
        else root = arg;
    }
    if (root.empty() || !fs::is_directory(root)) {
        std::cerr << "usage: escape-placeholders [--check] RESOURCES_DIR\n";
        return 2;
    }
    int changed = 0, seen = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".png" && ext != ".jpg")) continue;
        const Image original = Image::decode(engine::FileUtils::getInstance()->getDataFromFile(entry.path().string()));
        if (original.empty()) {
            std::cerr << "escape-placeholders: not a picture: " << entry.path() << "\n";
            continue;
        }
        ++seen;
        if (mainColour(original).a == 0) continue;  // see-through on purpose
        const Image out = labelled(original, entry.path());
        if (out.bytes() == original.bytes()) continue;
        ++changed;
        if (check) {
            std::cerr << "not labelled: " << entry.path().string() << "\n";
        } else if (!out.write(entry.path().string())) {
            return 1;
        }
    }
    std::cout << seen << " pictures, " << changed << (check ? " not labelled\n" : " labelled\n");
    return check && changed ? 1 : 0;
}

// escape-placeholders: makes and labels the resource pack's placeholder pictures
// so a person playing can tell the tap targets apart. A picture that a scene file
// names and the pack lacks is made first: flat, the size of its node, in the
// close-up colour. Each picture then keeps its size and its main colour (code
// tints some of them, so the colour means something); it gains a darker border,
// its name, and a corner tab whose colour says what it is: yellow an item, blue
// the room's walls, green a close-up, grey a screen. Running it again changes
// nothing more.
//
//   escape-placeholders [--check] RESOURCES_DIR
//
// --check writes nothing and fails when a picture is missing or not labelled yet.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
constexpr float MIN_LABEL_SIZE = 6.0f;
// Roughly a glyph's width for its height in the fonts labels are drawn with.
constexpr float GLYPH_WIDTH = 0.6f;
// The smallest a label's letters may shrink to fit before its name loses its start.
constexpr float LEGIBLE_WIDTH = 2.0f;
// A made picture whose node gives no size.
constexpr int MADE_SIDE = 100;
constexpr long long MAX_MADE_SIDE = 4096;
const Color4B CLOSEUP_COLOUR(180, 160, 140, 255);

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
    // a button's title; drawn by the engine's own text drawing. A name too long
    // for the smallest size keeps its end, which tells a part from its neighbours.
    std::string stem = path.filename().string();
    stem = stem.substr(0, stem.find('.'));
    const float left = float(2 * BORDER + TAB);
    const float room = float(w) - left - float(2 * BORDER);
    const size_t fits = size_t(std::max(3.0f, room / LEGIBLE_WIDTH));
    if (stem.size() > fits) stem = ".." + stem.substr(stem.size() - (fits - 2));
    const float size = std::max(MIN_LABEL_SIZE,
                                std::min({float(h) * 0.25f, room / (GLYPH_WIDTH * float(stem.size())), MAX_LABEL_SIZE}));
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

bool isPicture(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".png" || ext == ".jpg";
}

struct Wanted {
    fs::path path;  // where it is made
    int width, height;
};

// A made picture's width (0) or height (1): its node's, or MADE_SIDE.
int side(const nlohmann::json& node, size_t axis) {
    const auto size = node.find("size");
    if (size == node.end() || !size->is_array() || size->size() != 2) return MADE_SIDE;
    const nlohmann::json& value = (*size)[axis];
    return value.is_number_integer() && value.get<long long>() > 0 && value.get<long long>() <= MAX_MADE_SIDE
               ? int(value.get<long long>())
               : MADE_SIDE;
}

// The pictures the pack's scene files name and no folder of the pack holds, each
// once, beside the first scene file that names it.
std::vector<Wanted> missingPictures(const std::string& root) {
    std::set<std::string> held;
    std::vector<fs::path> scenes;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        if (isPicture(entry.path())) held.insert(entry.path().filename().string());
        if (entry.path().extension() == ".csb") scenes.push_back(entry.path());
    }
    std::sort(scenes.begin(), scenes.end());
    std::vector<Wanted> wanted;
    for (const fs::path& scene : scenes) {
        std::ifstream in(scene);
        const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
        if (file.is_discarded()) {
            std::cerr << "escape-placeholders: not a scene file: " << scene << "\n";
            continue;
        }
        const fs::path images = fs::is_directory(scene.parent_path() / "Images") ? scene.parent_path() / "Images"
                                                                                  : scene.parent_path();
        std::vector<const nlohmann::json*> nodes{&file};
        while (!nodes.empty()) {
            const nlohmann::json& node = *nodes.back();
            nodes.pop_back();
            if (!node.is_object()) continue;
            const auto picture = node.find("picture");
            const std::string name = picture != node.end() && picture->is_string() ? picture->get<std::string>() : "";
            if (!name.empty() && fs::path(name).has_parent_path()) {
                std::cerr << "escape-placeholders: " << scene.string() << " names \"" << name
                          << "\" by a path; a picture is found by its name alone\n";
            } else if (!name.empty() && held.insert(name).second) {
                wanted.push_back({images / name, side(node, 0), side(node, 1)});
            }
            const auto children = node.find("children");
            if (children != node.end() && children->is_array())
                for (auto child = children->rbegin(); child != children->rend(); ++child) nodes.push_back(&*child);
        }
    }
    return wanted;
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
    int made = 0;
    for (const Wanted& picture : missingPictures(root)) {
        ++made;
        if (check) {
            std::cerr << "missing: " << picture.path.string() << "\n";
        } else if (!Image(picture.width, picture.height, CLOSEUP_COLOUR).write(picture.path.string())) {
            std::cerr << "escape-placeholders: cannot make " << picture.path.string() << "\n";
            return 1;
        }
    }
    int changed = 0, seen = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !isPicture(entry.path())) continue;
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
    std::cout << seen << " pictures, " << made << (check ? " missing, " : " made, ") << changed
              << (check ? " not labelled\n" : " labelled\n");
    return check && (made || changed) ? 1 : 0;
}

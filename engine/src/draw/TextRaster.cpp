/*
 * Turns a line of UTF-8 text into a picture of white glyphs and remembers the result. The text's
 * script and the requested font name lead to a font file, the file and pixel size lead to an open
 * font, and SDL_ttf draws the line, which is then copied into an engine Image. Lines and fonts sit
 * in two caches inside one process-wide object built on first use. Failures are cached like
 * successes, so a label that cannot be drawn is not tried again while its entry lasts.
 */
#include "TextRaster.h"

#include <map>
#include <tuple>
#include <unistd.h>

#include "Sdl.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine::draw {

namespace {

enum class Script { LATIN, JAPANESE, HANGUL };

// Debian's fonts-nanum and fonts-ipafont-gothic, the packages the build installs.
const char* const HANGUL_FONTS[] = {"/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf",
                                    "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"};
const char* const JAPANESE_FONTS[] = {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                                      "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"};

// Hangul returns at once and so wins over kana or ideographs anywhere in the line. Japanese is
// just noted, since Hangul may still follow. Ideographs without Hangul count as Japanese.
Script scriptOf(const std::string& text) {
    Script script = Script::LATIN;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A sequence cut short by the end of the text is stepped over byte by byte, which keeps
        // the reads of text[i + 1] and text[i + 2] inside the string.
        if (i + length > text.size()) length = 1;
        unsigned cp = lead;
        if (length == 2) cp = ((lead & 0x1Fu) << 6) | (text[i + 1] & 0x3Fu);
        // Bytes EA B0 80 give 0xA000 + 0xC00 + 0 = 0xAC00, the first Hangul syllable. Four-byte
        // sequences are not decoded: cp stays the lead byte, which is in none of the ranges below.
        if (length == 3) cp = ((lead & 0x0Fu) << 12) | ((text[i + 1] & 0x3Fu) << 6) | (text[i + 2] & 0x3Fu);
        if ((cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F))
            return Script::HANGUL;
        if ((cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF))
            script = Script::JAPANESE;
        i += length;
    }
    return script;
}

template <size_t N>
std::string firstReadable(const char* const (&paths)[N]) {
    for (const char* path : paths)
        if (access(path, R_OK) == 0) return path;
    return "";
}

// A file found under the given name wins whatever the script. Latin text shares the Hangul list.
// The result is empty when none of the listed files is readable.
std::string fontFileFor(const std::string& fontName, Script script) {
    if (!fontName.empty()) {
        const std::string packed = FileUtils::getInstance()->fullPathForFilename(fontName);
        if (!packed.empty()) return packed;
    }
    std::string path = script == Script::JAPANESE ? firstReadable(JAPANESE_FONTS) : firstReadable(HANGUL_FONTS);
    // Nanum has Latin glyphs and IPA has them too: either stands in for the other script's neighbour.
    if (path.empty()) path = script == Script::JAPANESE ? firstReadable(HANGUL_FONTS) : firstReadable(JAPANESE_FONTS);
    return path;
}

class Fonts {
public:
    ~Fonts() {
        if (!_ready) return;
        // Fonts have to be closed before TTF_Quit. Null entries stand for files that failed to
        // open.
        for (auto& entry : _fonts)
            if (entry.second) _sdl->TTF_CloseFont(entry.second);
        _sdl->TTF_Quit();
    }

    TTF_Font* open(const std::string& path, int pixelSize) {
        if (!_tried) {
            // Set before the attempt, so a failed start is not repeated for each label.
            _tried = true;
            // Without the libraries the loader has said why, once.
            _sdl = draw::sdl();
            _ready = _sdl && _sdl->TTF_Init() == 0;
            if (_sdl && !_ready) log("draw: text cannot be drawn: %s", _sdl->SDL_GetError());
        }
        if (!_ready || path.empty()) {
            if (_ready && !_warnedNoFont) log("draw: no font found; labels are drawn without text");
            _warnedNoFont = true;
            return nullptr;
        }
        auto key = std::make_pair(path, pixelSize);
        auto found = _fonts.find(key);
        if (found != _fonts.end()) return found->second;
        TTF_Font* font = _sdl->TTF_OpenFont(path.c_str(), pixelSize);
        if (!font) log("draw: cannot open font %s: %s", path.c_str(), _sdl->SDL_GetError());
        // A null is stored too: a file that cannot be opened is logged once per size, not on each
        // call.
        _fonts[key] = font;
        return font;
    }

    std::map<std::tuple<std::string, int, std::string>, Image> lines;

private:
    const Sdl* _sdl = nullptr;
    bool _tried = false;
    bool _ready = false;
    bool _warnedNoFont = false;
    std::map<std::pair<std::string, int>, TTF_Font*> _fonts;
};

Fonts& fonts() {
    static Fonts instance;
    return instance;
}

// Rasterised lines are kept while labels show them; a long run that shows many
// different texts starts the cache over rather than growing without end.
constexpr size_t MAX_CACHED_LINES = 2048;

Image toImage(const Sdl& sdl, SDL_Surface* surface) {
    SDL_Surface* rgba = sdl.SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return Image();
    Image image(rgba->w, rgba->h);
    sdl.SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        // Rows go one at a time because the pitch, the bytes from one row to the next, may be
        // larger than width * 4, while the Image is packed tightly.
        const auto* from = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
        std::copy(from, from + static_cast<size_t>(rgba->w) * 4,
                  image.bytes().begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row) * rgba->w * 4));
    }
    sdl.SDL_UnlockSurface(rgba);
    sdl.SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

// The reference points into the cache and holds until a later call clears it. Copy the image to
// keep it longer.
const Image& rasterLine(const std::string& utf8, int pixelSize, const std::string& fontName) {
    // Drawing happens on the main thread only, so the caches need no lock.
    static const Image none;
    if (utf8.empty() || pixelSize <= 0) return none;
    Fonts& all = fonts();
    const std::string path = fontFileFor(fontName, scriptOf(utf8));
    // Keyed by the resolved path, so two font names that fall back to the same file share one
    // picture.
    auto key = std::make_tuple(path, pixelSize, utf8);
    auto found = all.lines.find(key);
    if (found != all.lines.end()) return found->second;
    if (all.lines.size() >= MAX_CACHED_LINES) all.lines.clear();
    Image image;
    if (TTF_Font* font = all.open(path, pixelSize)) {
        // A font opened: the libraries are bound.
        const Sdl& bound = *sdl();
        if (SDL_Surface* surface = bound.TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
            image = toImage(bound, surface);
            bound.SDL_FreeSurface(surface);
        }
    }
    return all.lines.emplace(key, std::move(image)).first->second;
}

}  // namespace engine::draw

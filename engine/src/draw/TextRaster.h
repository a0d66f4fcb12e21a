#pragma once
// Lines of text as pictures, through the system's TrueType fonts. Labels name
// the game's fonts; where the pack does not hold them, a Debian font with the
// script's glyphs stands in (Hangul, Japanese, else Latin).
#include <string>

#include "engine/Image.h"

namespace engine::draw {

// One line as white glyphs on transparent, `pixelSize` pixels high; an empty
// image for "" or when no font can be opened (logged once).
const Image& rasterLine(const std::string& utf8, int pixelSize, const std::string& fontName);

}  // namespace engine::draw

#pragma once
// A picture in memory: RGBA, eight bits a channel, rows from the top. Drawing
// code addresses it from the bottom (design space has y up); the row order is
// the files'.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height, const Color4B& fill = Color4B(0, 0, 0, 0));

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width == 0 || _height == 0; }

    // (x, y) from the bottom-left pixel; out of bounds reads as transparent black.
    Color4B at(int x, int y) const;
    void set(int x, int y, const Color4B& color);
    // Rows from the top, four bytes a pixel.
    const std::vector<uint8_t>& bytes() const { return _bytes; }
    std::vector<uint8_t>& bytes() { return _bytes; }

    // PNG, JPEG, BMP or GIF bytes; an empty image when they do not decode.
    static Image decode(const std::vector<uint8_t>& fileBytes);
    // As PNG whatever the name says (the pack's ".jpg" pictures are PNG data too);
    // written atomically. False (logged with the path) when it cannot be encoded or written.
    bool write(const std::string& path) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _bytes;
};

}  // namespace engine

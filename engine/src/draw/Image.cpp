// The one place stb is built: picture sizes for the texture cache (headless
// textures keep no pixels), pixels and PNG files for the drawing view.
#include "engine/Image.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Texture.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_GIF
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

// Parses the header only, without decoding pixels. stb takes the length as an int, hence the upper
// limit. On failure the outputs are left untouched, and either pointer may be null.
bool Texture2D::readPictureSize(const std::vector<uint8_t>& bytes, int* width, int* height) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return false;
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels)) return false;
    if (w <= 0 || h <= 0) return false;
    if (width) *width = w;
    if (height) *height = h;
    return true;
}

namespace {

// stb reads the header through these, a little at a time: never the whole file.
int readSome(void* file, char* into, int size) {
    return static_cast<int>(std::fread(into, 1, static_cast<size_t>(size), static_cast<FILE*>(file)));
}

// The seek is relative, so it also serves the negative counts with which stb steps back.
void skipSome(void* file, int count) { std::fseek(static_cast<FILE*>(file), count, SEEK_CUR); }

// A read error counts as the end too, so stb stops asking for more.
int atEnd(void* file) { return std::feof(static_cast<FILE*>(file)) || std::ferror(static_cast<FILE*>(file)); }

}  // namespace

// Works in two stages: first the header is parsed from a block on the stack, then, only if that
// block was filled without an answer, stb reads the file from the start through the callbacks. The
// outputs are set only on success.
bool Texture2D::readPictureSizeFromFile(const std::string& path, int* width, int* height) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // Most headers lie in the first block; a JPEG with long metadata before its frame
    // header is read on from there, a little at a time.
    uint8_t head[4096];
    ssize_t got = 0;
    int w = 0, h = 0, channels = 0;
    bool ok = false;
    // The first read mostly tells the size already; reading on to the end of a small
    // file would only cost another call.
    while (!ok && got < static_cast<ssize_t>(sizeof head)) {
        const ssize_t n = ::read(fd, head + got, sizeof head - static_cast<size_t>(got));
        // A signal interrupted the call before any data came, so it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += n;
        ok = stbi_info_from_memory(head, static_cast<int>(got), &w, &h, &channels);
    }
    FILE* file = nullptr;
    // A shorter file has been seen whole by now, so reading it again could not help. The rewind is
    // needed because the stream would otherwise start where the reads above stopped. If fdopen
    // fails, the descriptor is still ours and is closed in the else branch.
    if (!ok && got == static_cast<ssize_t>(sizeof head) && ::lseek(fd, 0, SEEK_SET) == 0) file = ::fdopen(fd, "rb");
    if (file) {
        const stbi_io_callbacks callbacks{readSome, skipSome, atEnd};
        ok = stbi_info_from_callbacks(&callbacks, file, &w, &h, &channels);
        std::fclose(file);  // and with it the descriptor
    } else {
        ::close(fd);
    }
    if (!ok || w <= 0 || h <= 0) return false;
    if (width) *width = w;
    if (height) *height = h;
    return true;
}

// Negative sizes become zero and give an empty image. The size of _bytes is taken from _width and
// _height, so both must be declared before it in the class. Widening to size_t before multiplying
// avoids int overflow.
Image::Image(int width, int height, const Color4B& fill)
    : _width(width > 0 ? width : 0), _height(height > 0 ? height : 0),
      _bytes(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4) {
    for (size_t i = 0; i < _bytes.size(); i += 4) {
        _bytes[i] = fill.r;
        _bytes[i + 1] = fill.g;
        _bytes[i + 2] = fill.b;
        _bytes[i + 3] = fill.a;
    }
}

// y counts up from the bottom while rows are stored from the top: in an image 4 high, y 0 reads
// stored row 3. Outside the image the answer is transparent black.
Color4B Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color4B(0, 0, 0, 0);
    const size_t i = (static_cast<size_t>(_height - 1 - y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
    return Color4B(_bytes[i], _bytes[i + 1], _bytes[i + 2], _bytes[i + 3]);
}

// Uses the same flipped rows as at(), and ignores a position outside the image.
void Image::set(int x, int y, const Color4B& color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    const size_t i = (static_cast<size_t>(_height - 1 - y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
    _bytes[i] = color.r;
    _bytes[i + 1] = color.g;
    _bytes[i + 2] = color.b;
    _bytes[i + 3] = color.a;
}

// Any failure gives an empty image, which callers must test for.
Image Image::decode(const std::vector<uint8_t>& fileBytes) {
    if (fileBytes.empty() || fileBytes.size() > static_cast<size_t>(INT_MAX)) return Image();
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so the rest of the code can count on four
    // bytes a pixel.
    stbi_uc* pixels = stbi_load_from_memory(fileBytes.data(), static_cast<int>(fileBytes.size()), &w, &h, &channels, 4);
    if (!pixels) return Image();
    Image image;
    image._width = w;
    image._height = h;
    // The pixels are copied out before stb's buffer is released.
    image._bytes.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
    return image;
}

namespace {

// Appends to the vector passed as context, so the encoder may deliver its output in one piece or
// several.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* begin = static_cast<const uint8_t*>(data);
    out->insert(out->end(), begin, begin + size);
}

}  // namespace

bool Image::write(const std::string& path) const {
    if (empty()) {
        log("Image::write: nothing to write to %s", path.c_str());
        return false;
    }
    std::vector<uint8_t> encoded;
    // Rows are packed without padding, so the stride is the width times four. The PNG is built in
    // memory, and only a complete one is handed to the file utilities.
    const int ok = stbi_write_png_to_func(appendBytes, &encoded, _width, _height, 4, _bytes.data(), _width * 4);
    if (!ok || encoded.empty()) {
        log("Image::write: cannot encode %s", path.c_str());
        return false;
    }
    return FileUtils::getInstance()->writeDataToFile(encoded, path);
}

}  // namespace engine

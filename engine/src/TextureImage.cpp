// The one place stb_image is built: only the header readers, for picture sizes.
#include <climits>
#include <cstdio>

#include "engine/Texture.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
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
#pragma GCC diagnostic pop

namespace engine {

bool Texture2D::readPictureSize(const std::vector<uint8_t>& bytes, int* width, int* height) {
    // stb takes the length as an int, so anything larger could not be passed whole.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return false;
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels)) return false;
    if (w <= 0 || h <= 0) return false;
    // Either output may be null, and both stay untouched on failure.
    if (width) *width = w;
    if (height) *height = h;
    return true;
}

namespace {

// stb reads the header through these, a little at a time: never the whole file.
int readSome(void* file, char* into, int size) {
    return static_cast<int>(std::fread(into, 1, static_cast<size_t>(size), static_cast<FILE*>(file)));
}

// stb passes a negative count to step back over bytes it has read; seeking from the current
// position handles both directions.
void skipSome(void* file, int count) { std::fseek(static_cast<FILE*>(file), count, SEEK_CUR); }

// A read error counts as the end, since feof alone would stay false and a reader waiting for the
// end might not stop.
int atEnd(void* file) { return std::feof(static_cast<FILE*>(file)) || std::ferror(static_cast<FILE*>(file)); }

}  // namespace

bool Texture2D::readPictureSizeFromFile(const std::string& path, int* width, int* height) {
    // The e flag is glibc's close-on-exec: child programs do not inherit the open file.
    FILE* file = std::fopen(path.c_str(), "rbe");
    if (!file) return false;
    const stbi_io_callbacks callbacks{readSome, skipSome, atEnd};
    int w = 0, h = 0, channels = 0;
    const bool ok = stbi_info_from_callbacks(&callbacks, file, &w, &h, &channels) && w > 0 && h > 0;
    // Closed before the result is looked at, so success and failure share this one close.
    std::fclose(file);
    if (!ok) return false;
    if (width) *width = w;
    if (height) *height = h;
    return true;
}

}  // namespace engine

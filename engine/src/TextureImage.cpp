// The one place stb_image is built: only the header readers, for picture sizes.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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

void skipSome(void* file, int count) { std::fseek(static_cast<FILE*>(file), count, SEEK_CUR); }

int atEnd(void* file) { return std::feof(static_cast<FILE*>(file)) || std::ferror(static_cast<FILE*>(file)); }

}  // namespace

bool Texture2D::readPictureSizeFromFile(const std::string& path, int* width, int* height) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // Most headers lie in the first block; a JPEG with long metadata before its frame
    // header is read on from there, a little at a time.
    uint8_t head[4096];
    ssize_t got = 0;
    while (got < static_cast<ssize_t>(sizeof head)) {
        const ssize_t n = ::read(fd, head + got, sizeof head - static_cast<size_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += n;
    }
    int w = 0, h = 0, channels = 0;
    bool ok = got > 0 && stbi_info_from_memory(head, static_cast<int>(got), &w, &h, &channels);
    FILE* file = nullptr;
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

}  // namespace engine

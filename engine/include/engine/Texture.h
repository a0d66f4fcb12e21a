#pragma once
// Pictures and the texture cache. Headless: a texture knows its picture's size,
// read from the file, and nothing of its pixels.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

// The cache holds one reference; whoever keeps a texture beyond the cache retains it.
class Texture2D : public Ref {
public:
    // The name it was asked for, and the file it was read from.
    const std::string& getName() const { return _name; }
    const std::string& getPath() const { return _path; }
    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    // One point per pixel.
    Size getContentSize() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }

    // Reads width and height from the bytes of a PNG, JPEG, BMP or GIF file.
    static bool readPictureSize(const std::vector<uint8_t>& bytes, int* width, int* height);
    // The same from a file, reading only as far into it as its header goes.
    static bool readPictureSizeFromFile(const std::string& path, int* width, int* height);

private:
    friend class TextureCache;
    Texture2D(std::string name, std::string path, int width, int height)
        : _name(std::move(name)), _path(std::move(path)), _width(width), _height(height) {}

    std::string _name;
    std::string _path;
    int _width = 0;
    int _height = 0;
};

// Textures by the full path of their picture; names are found through the search
// paths. A picture that cannot be found or read is logged with its name.
class TextureCache {
public:
    static TextureCache* getInstance();
    // Waits for the loader thread, then drops every texture; completions still
    // waiting on the main thread are dropped too, never called (tests).
    static void destroyInstance();

    // Null when the picture is missing or unreadable. The cache keeps a reference.
    Texture2D* addImage(const std::string& name);
    // Reads the picture on the loader thread; the callback runs on the main thread
    // during a later drain (a director step), in the order asked, with the cached
    // texture or null when it could not be loaded. A cached picture also answers
    // at the next drain, never at once.
    void addImageAsync(const std::string& name, std::function<void(Texture2D*)> callback);
    Texture2D* getTextureForKey(const std::string& name) const;
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();
    size_t getTextureCount() const { return _textures.size(); }

    // Has the loader read the size of every picture in the search paths, when it has
    // no picture asked for to read, so a picture first shown later needs no read on the
    // main thread. Nothing is logged nor put in the cache: a picture is still added
    // when asked for, from what was read ahead unless its file may have changed since
    // (then, or when it could not be read, it is read as before).
    void readPictureSizesAhead();

    // Blocks until the loader has read every picture asked for so far, and those to
    // read ahead; their completions then wait for the next drain (tests and the play driver).
    void waitForAsyncLoads();

private:
    TextureCache();
    ~TextureCache();
    std::string keyFor(const std::string& name) const;
    Texture2D* insert(const std::string& name, const std::string& path, int width, int height);

    struct Loader;  // the loader thread and its queue
    friend struct Loader;
    std::map<std::string, Texture2D*> _textures;
    Loader* _loader = nullptr;
};

}  // namespace engine

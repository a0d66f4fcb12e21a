#include "engine/Texture.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

namespace engine {

namespace {

TextureCache* s_instance = nullptr;
std::atomic<unsigned> s_generations{0};

struct Picture {
    enum Status { OK, MISSING, UNREADABLE } status = MISSING;
    int width = 0;
    int height = 0;
};

// Safe on any thread: touches nothing but the file.
Picture readPicture(const std::string& path) {
    Picture picture;
    if (path.empty()) return picture;
    if (Texture2D::readPictureSizeFromFile(path, &picture.width, &picture.height)) {
        picture.status = Picture::OK;
        return picture;
    }
    std::error_code ec;
    picture.status = std::filesystem::exists(path, ec) ? Picture::UNREADABLE : Picture::MISSING;
    return picture;
}

void logFailure(const std::string& name, const Picture& picture) {
    if (picture.status == Picture::MISSING)
        log("TextureCache: picture not found: '%s'", name.c_str());
    else
        log("TextureCache: cannot read picture '%s'", name.c_str());
}

}  // namespace

struct TextureCache::Loader {
    struct Job {
        std::string name;
        std::string path;  // empty: not found through the search paths
        std::function<void(Texture2D*)> callback;
    };

    unsigned generation = ++s_generations;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> queue;
    size_t pending = 0;  // queued or being read
    bool stopping = false;

    void run() {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [&] { return stopping || !queue.empty(); });
                if (stopping) return;
                job = std::move(queue.front());
                queue.pop_front();
            }
            Picture picture = readPicture(job.path);
            unsigned gen = generation;
            // Completions run on the main thread, and only if this cache still exists.
            MainThread::post([gen, picture, job]() mutable {
                if (s_instance && s_instance->_loader->generation == gen) complete(*s_instance, job, picture);
            });
            std::lock_guard<std::mutex> lock(mutex);
            --pending;
            idle.notify_all();
        }
    }

    static void complete(TextureCache& cache, Job& job, const Picture& picture) {
        Texture2D* texture = cache.getTextureForKey(job.path);
        if (!texture && picture.status == Picture::OK)
            texture = cache.insert(job.name, job.path, picture.width, picture.height);
        if (!texture) logFailure(job.name, picture);
        if (job.callback) job.callback(texture);
    }

    void stop() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
            pending -= queue.size();
            queue.clear();
        }
        wake.notify_all();
        if (thread.joinable()) thread.join();
    }
};

TextureCache* TextureCache::getInstance() {
    if (!s_instance) s_instance = new TextureCache();
    return s_instance;
}

void TextureCache::destroyInstance() {
    TextureCache* cache = s_instance;
    s_instance = nullptr;
    delete cache;
}

TextureCache::TextureCache() : _loader(new Loader) {}

TextureCache::~TextureCache() {
    _loader->stop();
    delete _loader;
    removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& name) const {
    if (!name.empty() && name.front() == '/') return name;
    return FileUtils::getInstance()->fullPathForFilename(name);
}

Texture2D* TextureCache::insert(const std::string& name, const std::string& path, int width, int height) {
    Texture2D* texture = new Texture2D(name, path, width, height);
    _textures[path] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    std::string path = keyFor(name);
    if (Texture2D* cached = getTextureForKey(path)) return cached;
    Picture picture = readPicture(path);
    if (picture.status != Picture::OK) {
        logFailure(name, picture);
        return nullptr;
    }
    return insert(name, path, picture.width, picture.height);
}

void TextureCache::addImageAsync(const std::string& name, std::function<void(Texture2D*)> callback) {
    // Names are resolved here, on the main thread, where the search paths live.
    Loader::Job job{name, keyFor(name), std::move(callback)};
    {
        std::lock_guard<std::mutex> lock(_loader->mutex);
        _loader->queue.push_back(std::move(job));
        ++_loader->pending;
        if (!_loader->thread.joinable()) _loader->thread = std::thread([loader = _loader] { loader->run(); });
    }
    _loader->wake.notify_one();
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    std::string key = name.empty() || name.front() == '/' ? name : keyFor(name);
    auto it = _textures.find(key);
    return it == _textures.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& name) {
    auto it = _textures.find(keyFor(name));
    if (it == _textures.end()) return;
    Texture2D* texture = it->second;
    _textures.erase(it);
    texture->release();
}

void TextureCache::removeAllTextures() {
    // Emptied first: a texture's destructor never sees a half-cleared cache.
    std::map<std::string, Texture2D*> dropped;
    dropped.swap(_textures);
    for (auto& [path, texture] : dropped) texture->release();
}

void TextureCache::waitForAsyncLoads() {
    std::unique_lock<std::mutex> lock(_loader->mutex);
    _loader->idle.wait(lock, [&] { return _loader->pending == 0; });
}

}  // namespace engine

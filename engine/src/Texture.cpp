/*
 * Caches textures by resolved file path, reading only each picture's size. addImage reads on the
 * calling thread; addImageAsync queues a job for the Loader's worker, which reads the size and
 * posts the completion to the main thread, where the texture is created and the callback called.
 * With no job waiting, the worker reads ahead the sizes of pictures in the search folders, and
 * addImage uses those still current. The worker never touches the texture map, which therefore has
 * no lock; the Loader's mutex guards the queues they share.
 */
#include "engine/Texture.h"

#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <dirent.h>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

namespace engine {

namespace {

TextureCache* s_instance = nullptr;
// Numbers the loaders, so a completion posted by a destroyed cache is not mistaken for work of the
// cache that replaced it.
std::atomic<unsigned> s_generations{0};

struct Picture {
    enum Status { OK, MISSING, UNREADABLE } status = MISSING;
    int width = 0;
    int height = 0;
};

// Safe on any thread: touches nothing but the file.
Picture readPicture(const std::string& path) {
    Picture picture;
    // A name that was not resolved arrives as an empty path and is reported as missing.
    if (path.empty()) return picture;
    if (Texture2D::readPictureSizeFromFile(path, &picture.width, &picture.height)) {
        picture.status = Picture::OK;
        return picture;
    }
    std::error_code ec;
    // The error_code form does not throw; a path that cannot be checked counts as missing.
    picture.status = std::filesystem::exists(path, ec) ? Picture::UNREADABLE : Picture::MISSING;
    return picture;
}

bool isPictureFile(const std::string& path) {
    const size_t dot = path.rfind('.');
    // A dot before a later slash belongs to a folder name, as in a.b/c, and is no extension.
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
    std::string extension = path.substr(dot);
    // tolower is undefined for negative values, which a plain char can hold for bytes above 127.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg" || extension == ".bmp" ||
           extension == ".gif";
}

void logFailure(const std::string& name, const Picture& picture) {
    if (picture.status == Picture::MISSING)
        log("TextureCache: picture not found: '%s'", name.c_str());
    else
        log("TextureCache: cannot read picture '%s'", name.c_str());
}

}  // namespace

// The worker thread and its work. The mutex guards the queues, counters and flags below and is
// released while files or folders are read, so the main thread never waits for the disk to queue a
// job.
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
    // Pictures to read ahead when no job waits, and the sizes read so, each with the
    // version its file had when asked (see FileUtils::getFileVersion).
    struct Ahead {
        std::string path;
        uint64_t version = 0;
        Picture picture;
    };
    std::vector<std::string> foldersToReadAhead;  // asked for, not listed yet
    uint64_t foldersVersion = 0;
    std::deque<Ahead> toReadAhead;
    std::unordered_map<std::string, Ahead> readAhead;
    bool readingAhead = false;  // folders being listed or a picture read, unlocked

    // Lists the folders asked for, or reads the next picture (lock held, let go meanwhile).
    void readAheadOnce(std::unique_lock<std::mutex>& lock) {
        // Set before the lock is let go: during the read the lists may already be empty, and
        // idleLocked would otherwise report the worker as done.
        readingAhead = true;
        if (toReadAhead.empty()) {
            std::vector<std::string> folders;
            // Taken out under the lock, so a request arriving during the listing fills the emptied
            // member and is handled in a later round.
            folders.swap(foldersToReadAhead);
            const uint64_t version = foldersVersion;
            lock.unlock();
            std::deque<Ahead> pictures = picturesIn(folders, version);
            lock.lock();
            for (Ahead& picture : pictures) toReadAhead.push_back(std::move(picture));
        } else {
            Ahead ahead = std::move(toReadAhead.front());
            toReadAhead.pop_front();
            lock.unlock();
            ahead.picture = readPicture(ahead.path);
            lock.lock();
            // One that failed is read again when asked for, and logged then.
            if (ahead.picture.status == Picture::OK) readAhead[ahead.path] = std::move(ahead);
        }
        readingAhead = false;
        idle.notify_all();
    }
    bool idleLocked() const {
        return pending == 0 && !readingAhead && toReadAhead.empty() && foldersToReadAhead.empty();
    }

    void run() {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [&] {
                    return stopping || !queue.empty() || !toReadAhead.empty() || !foldersToReadAhead.empty();
                });
                // Checked before the queues, so stopping wins over work still waiting.
                if (stopping) return;
                // Jobs go before reading ahead. Each round reads ahead just one picture, or lists
                // the folders once, before looking for jobs again.
                if (queue.empty()) {
                    readAheadOnce(lock);
                    continue;
                }
                job = std::move(queue.front());
                queue.pop_front();
            }
            Picture picture = readPicture(job.path);
            // Copied, because the posted task may run after this Loader has been deleted.
            unsigned gen = generation;
            // Completions run on the main thread, and only if this cache still exists.
            MainThread::post([gen, picture, job]() mutable {
                if (s_instance && s_instance->_loader->generation == gen) complete(*s_instance, job, picture);
            });
            std::lock_guard<std::mutex> lock(mutex);
            // Counted down after posting, so once waitForAsyncLoads returns, the completions have
            // been posted, though they may not have run yet.
            --pending;
            idle.notify_all();
        }
    }

    static void complete(TextureCache& cache, Job& job, const Picture& picture) {
        // Another job or addImage may have added this picture meanwhile; reusing it gives both
        // callers the same texture.
        Texture2D* texture = cache.getTextureForKey(job.path);
        if (!texture && picture.status == Picture::OK)
            texture = cache.insert(job.name, job.path, picture.width, picture.height);
        if (!texture) logFailure(job.name, picture);
        // Also called on failure, with null.
        if (job.callback) job.callback(texture);
    }

    void stop() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
            // Takes off only the jobs still queued; one being read counts itself down when the
            // worker finishes it.
            pending -= queue.size();
            queue.clear();
            toReadAhead.clear();
            foldersToReadAhead.clear();
        }
        wake.notify_all();
        // Waits for the read in progress. The thread does not exist if no work was ever asked for.
        if (thread.joinable()) thread.join();
    }

    // The pictures in the folders, each under the first folder holding its name, as
    // a lookup finds it. Touches nothing but the folders.
    static std::deque<Ahead> picturesIn(const std::vector<std::string>& folders, uint64_t version) {
        std::deque<Ahead> pictures;
        std::unordered_set<std::string> seen;
        for (const std::string& folder : folders) {
            DIR* dir = ::opendir(folder.c_str());
            if (!dir) continue;
            while (const dirent* entry = ::readdir(dir)) {
                // Links and entries of unknown type are let through, since some file systems
                // report no type; reading the picture settles it.
                if (entry->d_type != DT_REG && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) continue;
                const std::string name = entry->d_name;
                if (!isPictureFile(name) || !seen.insert(name).second) continue;
                // An empty folder name does not get this far, as opendir fails on it, so back()
                // has a character to look at.
                pictures.push_back({folder + (folder.back() == '/' ? "" : "/") + name, version, Picture()});
            }
            ::closedir(dir);
        }
        return pictures;
    }

    // The thread starts with the first work for it (lock held).
    void startLocked() {
        if (!thread.joinable()) thread = std::thread([this] { run(); });
    }

    // The picture read ahead for the path, unless its file may have changed since.
    bool takeReadAhead(const std::string& path, Picture* picture) {
        const uint64_t version = FileUtils::getInstance()->getFileVersion(path);
        std::lock_guard<std::mutex> lock(mutex);
        auto it = readAhead.find(path);
        if (it == readAhead.end()) return false;
        const bool current = it->second.version == version;
        if (current) *picture = it->second.picture;
        // Removed in either case: a current size goes into the texture, and an outdated one must
        // be read afresh.
        readAhead.erase(it);
        return current;
    }
};

TextureCache* TextureCache::getInstance() {
    if (!s_instance) s_instance = new TextureCache();
    return s_instance;
}

void TextureCache::destroyInstance() {
    TextureCache* cache = s_instance;
    // Cleared before the delete, so completions that test the pointer find no cache.
    s_instance = nullptr;
    delete cache;
}

TextureCache::TextureCache() : _loader(new Loader) {}

TextureCache::~TextureCache() {
    // The worker uses the Loader's members, so it must have ended before the Loader is deleted.
    _loader->stop();
    delete _loader;
    removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& name) const {
    if (!name.empty() && name.front() == '/') return name;
    return FileUtils::getInstance()->fullPathForFilename(name);
}

// The cache owns the count the new texture starts with and gives it up on removal; a caller that
// keeps the pointer longer must retain it. The path must not be in the map yet, or the earlier
// texture would be lost unreleased, so callers look it up first.
Texture2D* TextureCache::insert(const std::string& name, const std::string& path, int width, int height) {
    Texture2D* texture = new Texture2D(name, path, width, height);
    _textures[path] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    std::string path = keyFor(name);
    if (Texture2D* cached = getTextureForKey(path)) return cached;
    Picture picture;
    if (path.empty() || !_loader->takeReadAhead(path, &picture)) picture = readPicture(path);
    if (picture.status != Picture::OK) {
        logFailure(name, picture);
        return nullptr;
    }
    return insert(name, path, picture.width, picture.height);
}

// A picture already cached takes the same route through the worker, so the callback runs from a
// posted task and not inside this call.
void TextureCache::addImageAsync(const std::string& name, std::function<void(Texture2D*)> callback) {
    // Names are resolved here, on the main thread, where the search paths live.
    Loader::Job job{name, keyFor(name), std::move(callback)};
    {
        std::lock_guard<std::mutex> lock(_loader->mutex);
        _loader->queue.push_back(std::move(job));
        ++_loader->pending;
        _loader->startLocked();
    }
    _loader->wake.notify_one();
}


void TextureCache::readPictureSizesAhead() {
    uint64_t version = 0;
    std::vector<std::string> folders = FileUtils::getInstance()->getSearchFolders(&version);
    {
        std::lock_guard<std::mutex> lock(_loader->mutex);
        // Replaces folders from an earlier request that are not listed yet; pictures already found
        // stay queued.
        _loader->foldersToReadAhead = std::move(folders);
        _loader->foldersVersion = version;
        _loader->startLocked();
    }
    _loader->wake.notify_one();
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    // Absolute paths are already keys and skip the search, which is how addImage and complete pass
    // theirs.
    std::string key = name.empty() || name.front() == '/' ? name : keyFor(name);
    auto it = _textures.find(key);
    return it == _textures.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& name) {
    auto it = _textures.find(keyFor(name));
    if (it == _textures.end()) return;
    Texture2D* texture = it->second;
    // Erased before the release, so a destructor it triggers no longer finds the texture in the
    // map. If others retain the texture, it lives on outside the cache.
    _textures.erase(it);
    texture->release();
}

void TextureCache::removeAllTextures() {
    // Emptied first: a texture's destructor never sees a half-cleared cache.
    std::map<std::string, Texture2D*> dropped;
    dropped.swap(_textures);
    for (auto& [path, texture] : dropped) texture->release();
}

// Waits for reading ahead as well as for queued jobs.
void TextureCache::waitForAsyncLoads() {
    std::unique_lock<std::mutex> lock(_loader->mutex);
    _loader->idle.wait(lock, [&] { return _loader->idleLocked(); });
}

}  // namespace engine

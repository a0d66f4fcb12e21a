#pragma once
// What was made from a resource file (a parsed scene, a particle definition),
// kept by the file's full path so the next use skips the read and the parse. An
// entry holds until the file utilities tell the file may have changed (the search
// paths or the root set, the file written, moved or removed through them); then
// the file is read and parsed anew. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/FileUtils.h"

namespace engine {

template <typename Parsed>
class ParsedFileCache {
public:
    using Pointer = std::shared_ptr<const Parsed>;

    // The kept form of the file, or what make() gives (kept unless null). A maker
    // that logs a problem should give null, so each use logs it again.
    template <typename Make>
    Pointer get(const std::string& fullPath, Make make) {
        // Taken before the read, so a change during it is not kept as current.
        const uint64_t version = FileUtils::getInstance()->getFileVersion(fullPath);
        auto it = _kept.find(fullPath);
        if (it != _kept.end() && it->second.version == version) {
            ++_hits;
            return it->second.parsed;
        }
        ++_misses;
        Pointer parsed = make();
        if (parsed)
            _kept[fullPath] = Kept{version, parsed};
        else
            _kept.erase(fullPath);
        return parsed;
    }

    void clear() { _kept.clear(); }
    size_t size() const { return _kept.size(); }
    // Uses answered from what was kept, and uses that had the file read.
    uint64_t hits() const { return _hits; }
    uint64_t misses() const { return _misses; }

private:
    struct Kept {
        uint64_t version = 0;
        Pointer parsed;
    };
    std::unordered_map<std::string, Kept> _kept;
    uint64_t _hits = 0;
    uint64_t _misses = 0;
};

}  // namespace engine

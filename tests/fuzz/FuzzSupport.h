#pragma once
// What every fuzz target shares: a quiet log, the resource pack as the resource
// root, and one private writable folder for the process.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Log.h"

#ifndef ESCAPE_RESOURCE_ROOT
#error "ESCAPE_RESOURCE_ROOT must name the Resources folder"
#endif

namespace fuzz {

// Ends with '/'; made once, removed at exit (never destroyed before that).
inline const std::string& writableFolder() {
    static const std::string* const folder = new std::string([] {
        std::string pattern = (std::filesystem::temp_directory_path() / "escape-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(writableFolder(), ec);
        });
        return pattern + "/";
    }());
    return *folder;
}

// The engine's files set up once: the pack with `searchPath`, the private folder.
inline void setUp(const char* searchPath) {
    static bool done = false;
    if (done) return;
    done = true;
    engine::setLogEcho(false);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(ESCAPE_RESOURCE_ROOT);
    if (searchPath) files->addSearchPath(searchPath);
    files->setWritablePath(writableFolder());
}

// Empties the private folder: kept-aside copies must not pile up between runs.
inline void clearWritable() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(writableFolder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

inline void writeFile(const std::string& name, const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    FILE* file = std::fopen((writableFolder() + name).c_str(), "wb");
    if (!file) std::abort();
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

}  // namespace fuzz

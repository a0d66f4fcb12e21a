#pragma once
// The key-value settings store, persisted as one file in the writable directory
// with the atomic write. A set that changes a value is written through: at once,
// or inside a frame, touch or application callback once when it ends.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/FileUtils.h"

namespace engine {

class Settings {
public:
    static Settings* getInstance();
    // Drops the instance (tests); the next getInstance() reads the file again. The file
    // is the one in the writable directory at the time getInstance() made the instance.
    static void destroyInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes the store now; false (and a log line) when the write failed. A failed
    // write is made again whole by the next one.
    bool flush();
    // Writes the store again when a set has not reached the file, its write having
    // failed; nothing otherwise, nor when there is no store yet. The game's save
    // rounds call it, so a value lands once space comes back, whether or not a
    // setting changes again.
    static void retryUnsaved();
    // Called with the errno of every write that failed.
    void setWriteFailureHandler(std::function<void(int error)> handler) { _onWriteFailure = std::move(handler); }

    // Set when a settings file stood there and nothing in it could be read: the
    // errno of the read that failed, or 0 when it was read and held no key.
    const std::optional<int>& getLostFile() const { return _lostFile; }

    // File name inside the writable directory.
    static constexpr const char* FILE_NAME = "settings.json";
    // The file is read a line at a time; past this size, or past a line this long,
    // it is damaged: what lies beyond is left out.
    static constexpr size_t MAX_FILE_SIZE = 1 << 20;
    static constexpr size_t MAX_LINE = 64 * 1024;

    // The settings file's text: every key that can still be read, and whether the
    // whole text was sound. A damaged text is read line by line (the store writes one
    // key a line), so it loses only its damaged lines.
    struct Parsed {
        std::map<std::string, std::string> values;
        bool whole = false;
        std::vector<std::string> leftOut;  // what was not read, one entry per piece, for the log
    };
    static Parsed parse(const std::string& text);

private:
    Settings();
    ~Settings();
    void load();
    void setValue(const std::string& key, const std::string& value);
    // Moves the unreadable or damaged file out of the way of later writes; false when it stays.
    bool keepAside(const char* tag);
    std::map<std::string, std::string> _values;
    // A value was set since the file was last written.
    bool _unsaved = false;
    // The file as read whole or written last; empty when it holds less than memory.
    FileUtils::FileStamp _stamp;
    // Where the store was read from; later writes go back there.
    std::string _path;
    // A file there that could not be read nor moved aside: it is never written over.
    bool _fileInTheWay = false;
    std::optional<int> _lostFile;
    std::function<void(int)> _onWriteFailure;
};

}  // namespace engine

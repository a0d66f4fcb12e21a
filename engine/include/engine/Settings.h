#pragma once
// The key-value settings store, persisted as one file in the writable directory
// with the atomic write. A set that changes a value is written through: at once,
// or inside a frame, touch or application callback once when it ends.
#include <map>
#include <string>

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

    // Writes the store now; false (and a log line) when the write failed.
    bool flush();
    // A value was set since the store was last written or read.
    bool hasUnsavedChanges() const { return _unsaved; }

    // File name inside the writable directory.
    static constexpr const char* FILE_NAME = "settings.json";

private:
    Settings();
    ~Settings();
    void load();
    void setValue(const std::string& key, const std::string& value);
    std::map<std::string, std::string> _values;
    // The file does not hold what memory holds (a value set since, or a file read in part).
    bool _unsaved = false;
    // The file as read or written last.
    FileUtils::FileStamp _stamp;
    // Where the store was read from; later writes go back there.
    std::string _path;
};

}  // namespace engine

#include "engine/Settings.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SaveQueue.h"

namespace engine {

namespace {

Settings* s_instance = nullptr;

// Values are kept as text; these read them back strictly (the whole text must parse).
bool parseLong(const std::string& text, long long& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

bool parseFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return errno == 0 && *end == '\0';
}

}  // namespace

Settings* Settings::getInstance() {
    if (!s_instance) {
        s_instance = new Settings();
        s_instance->load();
    }
    return s_instance;
}

void Settings::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

Settings::Settings() = default;

Settings::~Settings() { SaveQueue::cancel(this); }

void Settings::load() {
    FileUtils* files = FileUtils::getInstance();
    _path = files->getWritablePath() + FILE_NAME;
    _values.clear();
    if (!files->isFileExist(_path)) return;
    std::string text = files->getStringFromFile(_path);
    _stamp = files->getFileStamp(_path);
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        log("Settings: %s is corrupt; starting from empty settings", _path.c_str());
        return;
    }
    for (const auto& [key, value] : root.items()) {
        if (value.is_string())
            _values[key] = value.get<std::string>();
        else if (value.is_boolean() || value.is_number())
            _values[key] = value.dump();
        else {
            log("Settings: %s: ignoring key '%s' of unexpected type", _path.c_str(), key.c_str());
            _unsaved = true;  // the next set rewrites the file, even with a value it holds
        }
    }
}

bool Settings::getBoolForKey(const std::string& key, bool defaultValue) {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    if (it->second == "true") return true;
    if (it->second == "false") return false;
    long long number = 0;
    return parseLong(it->second, number) ? number != 0 : defaultValue;
}

int Settings::getIntegerForKey(const std::string& key, int defaultValue) {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    if (it->second == "true") return 1;
    if (it->second == "false") return 0;
    long long number = 0;
    if (parseLong(it->second, number) && number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
    float real = 0;
    if (parseFloat(it->second, real) && real >= static_cast<float>(INT_MIN) && real < static_cast<float>(INT_MAX))
        return static_cast<int>(real);
    return defaultValue;
}

float Settings::getFloatForKey(const std::string& key, float defaultValue) {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    float real = 0;
    return parseFloat(it->second, real) ? real : defaultValue;
}

std::string Settings::getStringForKey(const std::string& key, const std::string& defaultValue) {
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second;
}

void Settings::setBoolForKey(const std::string& key, bool value) { setValue(key, value ? "true" : "false"); }

void Settings::setIntegerForKey(const std::string& key, int value) { setValue(key, std::to_string(value)); }

void Settings::setFloatForKey(const std::string& key, float value) {
    // Nine significant digits give back the same float.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    setValue(key, text);
}

void Settings::setStringForKey(const std::string& key, const std::string& value) { setValue(key, value); }

void Settings::setValue(const std::string& key, const std::string& value) {
    auto it = _values.find(key);
    // The file holds it already, unless it was replaced or removed meanwhile.
    if (it != _values.end() && it->second == value && !_unsaved &&
        FileUtils::getInstance()->getFileStamp(_path) == _stamp)
        return;
    _values[key] = value;
    _unsaved = true;
    SaveQueue::request(this, [this] {
        if (_unsaved) flush();
    });
}

bool Settings::flush() {
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : _values) root[key] = value;
    // Bytes that are not UTF-8 cannot go into JSON as they are; they are replaced, never thrown on.
    std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    FileUtils* files = FileUtils::getInstance();
    if (!files->writeStringToFile(text, _path)) {
        log("Settings: could not save %s", _path.c_str());
        return false;
    }
    _unsaved = false;
    _stamp = files->getFileStamp(_path);
    return true;
}

}  // namespace engine

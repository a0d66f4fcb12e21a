/*
 * Keeps named settings as text in memory and in one JSON file, behind a single shared object. The
 * first getInstance() loads the file, and parse() saves what it can from a damaged one. Getters
 * convert the text on every read and give the caller's default when it does not fit. Setters end
 * in setValue(), which marks the change unsaved and asks SaveQueue for a later flush(). A damaged
 * or unreadable file is first moved aside, and while that fails flush() refuses to write to its
 * path.
 */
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
    // strtoll reads an empty text as 0 without an error, so it is refused here. errno is cleared
    // because strtoll sets it on overflow but never resets it. The end check rejects trailing
    // characters: "12" gives 12, "12px" fails.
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
    // The pointer is set before load() runs, so a call back to getInstance() during the load would
    // get this object and not start a second one.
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

// The queued request holds a lambda that captured this, so it is withdrawn before the object goes.
// Nothing is flushed here: a change that must be kept needs its flush() earlier.
Settings::~Settings() { SaveQueue::cancel(this); }

namespace {

// Values are kept as text; other JSON kinds cannot be set and are left out.
bool takeValue(const std::string& key, const nlohmann::json& value, Settings::Parsed& parsed) {
    // emplace keeps the first value met for a key, so in a file read line by line a later
    // duplicate is ignored. A number or boolean becomes its JSON text: 5 gives "5", true gives
    // "true".
    if (value.is_string())
        parsed.values.emplace(key, value.get<std::string>());
    else if (value.is_boolean() || value.is_number())
        parsed.values.emplace(key, value.dump());
    else
        return false;
    return true;
}

void takeObject(const nlohmann::json& object, Settings::Parsed& parsed) {
    for (const auto& [key, value] : object.items()) {
        if (!takeValue(key, value, parsed)) parsed.leftOut.push_back("key '" + key + "' of unexpected type");
    }
}

std::string trimmed(const std::string& text) {
    const char* space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return "";
    // Both ends are inclusive, hence the + 1: in " ab " the first is 1 and the last is 2, which
    // gives a length of 2.
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

Settings::Parsed Settings::parse(const std::string& text) {
    Parsed parsed;
    // The UTF-8 byte order mark is cut off so that the line reader below finds '{' as the first
    // character of the first line.
    const std::string body = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? text.substr(3) : text;
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object. A
    // sound document with another root, such as an array, takes the line route too.
    nlohmann::json root = nlohmann::json::parse(body, nullptr, false);
    if (root.is_object()) {
        parsed.whole = true;
        takeObject(root, parsed);
        return parsed;
    }
    // Line by line, at line feeds or lone carriage returns; braces and the comma
    // between keys belong to no key.
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find_first_of("\r\n", start);
        if (end == std::string::npos) end = body.size();
        std::string line = trimmed(body.substr(start, end - start));
        start = end + 1;
        if (!line.empty() && line.front() == '{') line = trimmed(line.substr(1));
        if (!line.empty() && line.back() == '}') line = trimmed(line.substr(0, line.size() - 1));
        if (!line.empty() && line.back() == ',') line.pop_back();
        if (line.empty()) continue;
        // Each line is parsed as an object of its own, so one bad line costs only its own keys.
        // From the lines '{', '"a": 1,' and '"b":' the first is empty once its brace is gone, the
        // second becomes {"a": 1} and is kept, and the third is reported as left out.
        nlohmann::json piece = nlohmann::json::parse("{" + line + "}", nullptr, false);
        if (piece.is_object())
            takeObject(piece, parsed);
        else
            parsed.leftOut.push_back("line '" + line.substr(0, 40) + "'");
    }
    return parsed;
}

void Settings::load() {
    FileUtils* files = FileUtils::getInstance();
    _path = files->getWritablePath() + FILE_NAME;
    _values.clear();
    // However long a file of junk, reading stops here.
    constexpr size_t readLimit = 16 * MAX_FILE_SIZE;
    const FileUtils::SavedLines file = files->readSavedLines(_path, MAX_LINE, MAX_FILE_SIZE, readLimit);
    if (file.outcome == FileUtils::SavedRead::MISSING) return;
    if (file.outcome != FileUtils::SavedRead::READ) {
        log("Settings: %s cannot be read (%s); starting from empty settings", _path.c_str(), file.reason.c_str());
        _lostFile = file.error;
        keepAside("unreadable");
        return;
    }
    std::string text;
    for (size_t i = 0; i < file.lines.size(); ++i) text += (i ? "\n" : "") + file.lines[i];
    Parsed parsed = parse(text);
    // Past this many, what a damaged file lost is counted rather than listed.
    constexpr size_t listed = 10;
    for (size_t i = 0; i < parsed.leftOut.size() && i < listed; ++i)
        log("Settings: %s: left out %s", _path.c_str(), parsed.leftOut[i].c_str());
    if (parsed.leftOut.size() > listed)
        log("Settings: %s: %zu more left out", _path.c_str(), parsed.leftOut.size() - listed);
    if (!file.tooLong.empty() || file.cut) {
        const std::string rest = file.cut ? " and all past " + std::to_string(MAX_FILE_SIZE) + " bytes" : "";
        log("Settings: %s: left out %zu lines too long%s", _path.c_str(), file.tooLong.size(), rest.c_str());
        // Even if the remaining lines parse as a full object, something was lost, so the file is
        // treated as damaged and the original is kept aside.
        parsed.whole = false;
    }
    _values = std::move(parsed.values);
    if (parsed.whole) {
        // Sets of the values it holds need no write while the file stays as it is.
        if (parsed.leftOut.empty()) _stamp = files->getFileStamp(_path);
        return;
    }
    log("Settings: %s is damaged; %zu keys kept", _path.c_str(), _values.size());
    if (_values.empty()) _lostFile = 0;
    // The kept keys go to a sound file at once, so the next life reads them too.
    if (keepAside("damaged") && !_values.empty()) flush();
}

bool Settings::keepAside(const char* tag) {
    // An empty result means the file could not be moved. _fileInTheWay remembers that, and flush()
    // tries the move again before it writes.
    const std::string aside = FileUtils::getInstance()->moveAside(_path, tag);
    _fileInTheWay = aside.empty();
    if (_fileInTheWay)
        log("Settings: %s stays where it is and is not written over", _path.c_str());
    else
        log("Settings: %s kept as %s", _path.c_str(), aside.c_str());
    return !_fileInTheWay;
}

bool Settings::getBoolForKey(const std::string& key, bool defaultValue) {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    if (it->second == "true") return true;
    if (it->second == "false") return false;
    long long number = 0;
    // Whole numbers count as booleans too: "0" is false and "2" is true, while "1.5" does not
    // parse as an integer and gives the default.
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
    // Fractions are cut towards zero, so "1.9" gives 1. INT_MAX rounds up to 2147483648 as a
    // float, so the upper comparison is strict; "3000000000" fails both range checks and gives the
    // default.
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
        // A direct flush() may have saved the change since the request was made; then there is
        // nothing left to write.
        if (_unsaved) flush();
    });
}

void Settings::retryUnsaved() {
    // Uses the pointer directly, so a retry never creates and loads the settings just to find
    // nothing unsaved.
    if (s_instance && s_instance->_unsaved) s_instance->flush();
}

bool Settings::flush() {
    FileUtils* files = FileUtils::getInstance();
    if (_fileInTheWay && !keepAside("unreadable")) {
        log("Settings: could not save %s", _path.c_str());
        if (_onWriteFailure) _onWriteFailure(files->getLastWriteError());
        return false;
    }
    nlohmann::json root = nlohmann::json::object();
    // Every value is written as a JSON string, numbers and booleans included; takeValue() reads
    // them back to the same text.
    for (const auto& [key, value] : _values) root[key] = value;
    // Bytes that are not UTF-8 cannot go into JSON as they are; they are replaced, never thrown on.
    std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // A failed write leaves _unsaved set, so retryUnsaved() can try again later.
    if (!files->writeStringToFile(text, _path)) {
        log("Settings: could not save %s", _path.c_str());
        if (_onWriteFailure) _onWriteFailure(files->getLastWriteError());
        return false;
    }
    _unsaved = false;
    _stamp = files->getFileStamp(_path);
    return true;
}

}  // namespace engine

/*
 * Passes the launch, background and foreground events to a delegate and keeps the state that
 * decides whether an event is valid. An event that does not fit the state is logged and dropped.
 * Each handler runs inside a SaveQueue::Batch, so its saves are grouped until it returns. It also
 * derives the language from the environment and records alerts.
 */
#include "engine/Application.h"

#include <cctype>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/SaveQueue.h"

namespace engine {

namespace {

Application* s_instance = nullptr;

}  // namespace

Application* Application::getInstance() {
    if (!s_instance) s_instance = new Application();
    return s_instance;
}

void Application::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

Application::Application() : _language(languageFromEnvironment()) {}

bool Application::launch() {
    if (!_delegate) {
        log("Application: launch without a delegate");
        return false;
    }
    if (_launched) {
        log("Application: already launched");
        return false;
    }
    // Set before the delegate runs, so a launch from inside the handler is refused. It stays set
    // when the handler returns false.
    _launched = true;
    _attributes = _delegate->contextAttributes();
    SaveQueue::Batch saves;
    return _delegate->applicationDidFinishLaunching();
}

// Returns the reason to ignore a switch, or null if it may go ahead. A repeated event is refused,
// so the handlers see background and foreground in turn.
const char* Application::refusal(bool toBackground) const {
    if (!_launched) return "not launched";
    if (!_delegate) return "no delegate";
    if (_inBackground == toBackground) return toBackground ? "already in the background" : "already in the foreground";
    return nullptr;
}

void Application::enterBackground() {
    if (const char* why = refusal(true)) {
        log("Application: background ignored (%s)", why);
        return;
    }
    // Changed before the handler runs, so the handler already sees the new state.
    _inBackground = true;
    // Everything the handler saves is on the disk when it returns.
    SaveQueue::Batch saves;
    _delegate->applicationDidEnterBackground();
}

void Application::enterForeground() {
    if (const char* why = refusal(false)) {
        log("Application: foreground ignored (%s)", why);
        return;
    }
    _inBackground = false;
    SaveQueue::Batch saves;
    _delegate->applicationWillEnterForeground();
}

// Takes the part before the first separator, in lower case: "de_DE.UTF-8" becomes "de", and
// "C.UTF-8" becomes "c" and counts as English. An unlisted code such as "pt_BR" gives OTHER.
LanguageType Application::languageFromCode(const std::string& code) {
    std::string lang;
    for (char c : code) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        // std::tolower is undefined for negative values, which a plain char may hold, hence the
        // cast.
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    static const struct {
        const char* code;
        LanguageType type;
    } table[] = {
        {"", LanguageType::ENGLISH},       {"c", LanguageType::ENGLISH},     {"posix", LanguageType::ENGLISH},
        {"en", LanguageType::ENGLISH},     {"zh", LanguageType::CHINESE},    {"fr", LanguageType::FRENCH},
        {"it", LanguageType::ITALIAN},     {"de", LanguageType::GERMAN},     {"es", LanguageType::SPANISH},
        {"nl", LanguageType::DUTCH},       {"ru", LanguageType::RUSSIAN},    {"ko", LanguageType::KOREAN},
        {"ja", LanguageType::JAPANESE},
    };
    for (const auto& entry : table)
        if (lang == entry.code) return entry.type;
    return LanguageType::OTHER;
}

LanguageType Application::languageFromEnvironment() {
    // ESCAPE_LANG wins over LANG. A variable that is set but empty is passed over.
    for (const char* name : {"ESCAPE_LANG", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return languageFromCode(value);
    return LanguageType::ENGLISH;
}

void Application::showAlert(const std::string& title, const std::string& message) {
    _alerts.push_back({title, message});
    log("Alert: %s: %s", title.c_str(), message.c_str());
}

}  // namespace engine

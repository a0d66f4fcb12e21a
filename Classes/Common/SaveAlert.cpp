#include "Common/SaveAlert.h"

#include <cerrno>
#include <cstring>

#include "Common/DeviceLanguage.h"
#include "Constants/MessageConstants.h"
#include "engine/Application.h"

namespace {

bool s_shown = false;
bool s_unreadableShown = false;

void showOnce(bool& shown, const std::string& title, const std::string& message) {
    if (shown) return;
    shown = true;
    engine::Application::getInstance()->showAlert(title, message);
}

// The texts of one alert: Japanese or English.
const char* inLanguage(const char* japanese, const char* english) {
    return Vantor::isJapaneseDevice() ? japanese : english;
}

std::string withError(const char* japanese, const char* english, int error) {
    return std::string(inLanguage(japanese, english)) + " (" + std::strerror(error) + ")";
}

std::string paragraphs(const std::string& first, const std::string& second, const std::string& third) {
    return first + "\n\n" + second + "\n\n" + third;
}

}  // namespace

void SaveAlert::report(int error) { showOnce(s_shown, title(), message(error)); }

void SaveAlert::reportUnreadable(int error) {
    showOnce(s_unreadableShown, unreadableTitle(), unreadableMessage(error));
}

std::string SaveAlert::title() {
    namespace text = MessageConstants::SaveAlert;
    return inLanguage(text::TITLE, text::EN_TITLE);
}

std::string SaveAlert::message(int error) {
    namespace text = MessageConstants::SaveAlert;
    std::string reason;
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            reason = inLanguage(text::NO_SPACE, text::EN_NO_SPACE);
            break;
        case EACCES:
        case EPERM:
        case EROFS:
            reason = inLanguage(text::NOT_WRITABLE, text::EN_NOT_WRITABLE);
            break;
        default:
            reason = withError(text::WRITE_FAILED, text::EN_WRITE_FAILED, error);
            break;
    }
    return paragraphs(inLanguage(text::NOT_SAVED, text::EN_NOT_SAVED), reason, inLanguage(text::RETRY, text::EN_RETRY));
}

std::string SaveAlert::unreadableTitle() {
    namespace text = MessageConstants::SaveAlert;
    return inLanguage(text::UNREADABLE_TITLE, text::EN_UNREADABLE_TITLE);
}

std::string SaveAlert::unreadableMessage(int error) {
    namespace text = MessageConstants::SaveAlert;
    std::string reason;
    switch (error) {
        case 0:
            reason = inLanguage(text::DAMAGED, text::EN_DAMAGED);
            break;
        case EACCES:
        case EPERM:
            reason = inLanguage(text::NOT_READABLE, text::EN_NOT_READABLE);
            break;
        default:
            reason = withError(text::READ_FAILED, text::EN_READ_FAILED, error);
            break;
    }
    return paragraphs(inLanguage(text::NOT_READ, text::EN_NOT_READ), reason, inLanguage(text::KEPT, text::EN_KEPT));
}

void SaveAlert::resetForTests() {
    s_shown = false;
    s_unreadableShown = false;
}

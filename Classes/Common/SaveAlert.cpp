/*
 * Turns an errno into a title and a three-paragraph text in the device's language and hands them
 * to the native alert box. Failed writes and failed reads take the same path, each with its own
 * list of reasons and its own flag. The text functions show nothing and leave the flags alone.
 */
#include "Common/SaveAlert.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "Common/DeviceLanguage.h"
#include "Constants/MessageConstants.h"
#include "engine/Application.h"

namespace {

// Two flags, so an alert about reading at the start does not use up the one about saving.
bool s_shown = false;
bool s_unreadableShown = false;

void showOnce(bool& shown, const std::string& title, const std::string& message) {
    if (shown) return;
    // Set before the box is shown, so a report arriving while it is being opened adds no second
    // one.
    shown = true;
    engine::Application::getInstance()->showAlert(title, message);
}

// The texts of one alert: Japanese or English.
const char* inLanguage(const char* japanese, const char* english) {
    return Vantor::isJapaneseDevice() ? japanese : english;
}

// One explanation shared by several errno values.
struct Reason {
    std::vector<int> errors;
    const char* japanese;
    const char* english;
};

// The reason told for an errno: the first of `reasons` that lists it, else the
// fallback text with the system's own words.
std::string reasonFor(int error, const std::vector<Reason>& reasons, const char* japanese, const char* english) {
    // List order decides if an errno stands in two reasons.
    for (const Reason& reason : reasons)
        if (std::find(reason.errors.begin(), reason.errors.end(), error) != reason.errors.end())
            return inLanguage(reason.japanese, reason.english);
    // The system's words follow the fallback in brackets: an EIO on writing gives "Writing to the
    // save folder failed." and then strerror's text for EIO.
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
    // A full disk and an exceeded quota read the same to the player: both ENOSPC and EDQUOT give
    // NO_SPACE.
    const std::string reason = reasonFor(error,
                                         {{{ENOSPC, EDQUOT}, text::NO_SPACE, text::EN_NO_SPACE},
                                          {{EACCES, EPERM, EROFS}, text::NOT_WRITABLE, text::EN_NOT_WRITABLE}},
                                         text::WRITE_FAILED, text::EN_WRITE_FAILED);
    return paragraphs(inLanguage(text::NOT_SAVED, text::EN_NOT_SAVED), reason, inLanguage(text::RETRY, text::EN_RETRY));
}

std::string SaveAlert::unreadableTitle() {
    namespace text = MessageConstants::SaveAlert;
    return inLanguage(text::UNREADABLE_TITLE, text::EN_UNREADABLE_TITLE);
}

std::string SaveAlert::unreadableMessage(int error) {
    namespace text = MessageConstants::SaveAlert;
    // 0 is no system error, so it is listed here to get its own text and never reaches strerror.
    const std::string reason = reasonFor(error,
                                         {{{0}, text::DAMAGED, text::EN_DAMAGED},
                                          {{EACCES, EPERM}, text::NOT_READABLE, text::EN_NOT_READABLE}},
                                         text::READ_FAILED, text::EN_READ_FAILED);
    return paragraphs(inLanguage(text::NOT_READ, text::EN_NOT_READ), reason, inLanguage(text::KEPT, text::EN_KEPT));
}

void SaveAlert::resetForTests() {
    s_shown = false;
    s_unreadableShown = false;
}

/*
 * Turns the errno of a failed write into a native alert in Japanese or English, with report
 * showing it once and title and message building its texts.
 */
#include "Common/SaveAlert.h"

#include <cerrno>
#include <cstring>

#include "Common/DeviceLanguage.h"
#include "Constants/MessageConstants.h"
#include "engine/Application.h"

namespace {
bool s_shown = false;
}  // namespace

void SaveAlert::report(int error) {
    if (s_shown) return;
    // Set before the alert is requested, so a report arriving in the meantime is dropped.
    s_shown = true;
    engine::Application::getInstance()->showAlert(title(), message(error));
}

std::string SaveAlert::title() {
    namespace text = MessageConstants::SaveAlert;
    return Vantor::isJapaneseDevice() ? text::TITLE : text::EN_TITLE;
}

std::string SaveAlert::message(int error) {
    namespace text = MessageConstants::SaveAlert;
    const bool japanese = Vantor::isJapaneseDevice();
    std::string reason;
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            reason = japanese ? text::NO_SPACE : text::EN_NO_SPACE;
            break;
        case EACCES:
        case EPERM:
        case EROFS:
            reason = japanese ? text::NOT_WRITABLE : text::EN_NOT_WRITABLE;
            break;
        default:
            // Codes not listed above carry the system's own description in brackets, which does
            // not follow the language choice made here.
            reason = std::string(japanese ? text::WRITE_FAILED : text::EN_WRITE_FAILED) + " (" +
                     std::strerror(error) + ")";
            break;
    }
    // Starting from a std::string makes each + join text.
    return std::string(japanese ? text::NOT_SAVED : text::EN_NOT_SAVED) + "\n\n" + reason + "\n\n" +
           (japanese ? text::RETRY : text::EN_RETRY);
}

void SaveAlert::resetForTests() { s_shown = false; }

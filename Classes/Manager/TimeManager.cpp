/*
 * Converts between epoch seconds and text through the C library, reading calendar fields in local
 * time. The calendar texts end in format(), which fills the shared buffer and copies it out.
 * toUnixTime goes the other way and, like toTime, leaves the buffer alone.
 */
#include "Manager/TimeManager.h"

#include <cstdio>
#include <ctime>

#include "Common/SharedInstance.h"

TimeManager* TimeManager::getInstance() { return SharedInstance<TimeManager>::get(); }

TimeManager* TimeManager::create() { return engine::createAutoreleased<TimeManager>(); }

bool TimeManager::init() { return engine::Node::init(); }

std::string TimeManager::getCurrentTime(const std::string& pattern) {
    return format(getCurrentTimeForInteger(), pattern);
}

std::string TimeManager::toString(long seconds, const std::string& pattern) {
    return format(seconds, pattern);
}

std::string TimeManager::format(long seconds, const std::string& pattern) {
    time_t moment = static_cast<time_t>(seconds);
    struct tm local {};
    if (!localtime_r(&moment, &local)) return "";
    // strftime returns 0 when the text and its terminator do not fit, and the buffer's content is
    // then unspecified. Building the string from the length turns that case into an empty result.
    size_t length = std::strftime(_buffer, BUFFER_SIZE, pattern.c_str(), &local);
    return std::string(_buffer, length);
}

std::string TimeManager::toTime(long seconds) const {
    long hours = seconds / 3600;
    long minutes = seconds % 3600 / 60;
    long rest = seconds % 60;
    char text[64];
    std::snprintf(text, sizeof(text), "%ld:%02ld:%02ld", hours, minutes, rest);
    return text;
}

long TimeManager::toUnixTime(const std::string& text, const std::string& pattern) const {
    struct tm fields {};
    // Let the C library decide daylight saving, so a text written by toString reads back.
    fields.tm_isdst = -1;
    const char* rest = strptime(text.c_str(), pattern.c_str(), &fields);
    // Text left over after the last matched field, such as a trailing space, also counts as a
    // mismatch.
    if (!rest || *rest != '\0') {
        std::printf("文字列からUnixTimeへの変換に失敗しました\n");
        return 0;
    }
    return static_cast<long>(mktime(&fields));
}

long TimeManager::diffCurrentTime(long seconds) const {
    return getCurrentTimeForInteger() - seconds;
}

long TimeManager::getCurrentTimeForInteger() const {
    return static_cast<long>(std::time(nullptr));
}

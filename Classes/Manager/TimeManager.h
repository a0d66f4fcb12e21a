#pragma once
// Times as text and back: play time as h:mm:ss, calendar texts in a few fixed
// formats, and the current moment in seconds. Main thread only (one shared buffer).
#include <string>

#include "engine/Node.h"

class TimeManager : public engine::Node {
public:
    struct formatList {
        static constexpr const char* DEFALUT = "%Y/%m/%d %H:%M:%S";
        static constexpr const char* DATETIME = "%H:%M";
        static constexpr const char* DATETIMECELL = "%m/%d(%w)";
        static constexpr const char* TALKLISTCELL = "%m月%d日 %H:%M:%S";
    };

    static TimeManager* getInstance();
    static TimeManager* create();
    bool init() override;

    // Local time; empty when the result does not fit the 254-byte buffer.
    std::string getCurrentTime(const std::string& format);
    std::string toString(long seconds, const std::string& format);
    // A duration: hours without limit, then two-digit minutes and seconds (3725 -> 1:02:05).
    std::string toTime(long seconds) const;
    // 0 (and a line on stdout) when the text does not match the format.
    long toUnixTime(const std::string& text, const std::string& format) const;
    long diffCurrentTime(long seconds) const;
    long getCurrentTimeForInteger() const;

private:
    std::string format(long seconds, const std::string& format);

    static constexpr size_t BUFFER_SIZE = 255;
    char _buffer[BUFFER_SIZE] = {};
};

/*
 * Checks TimeManager's conversions between Unix seconds, calendar texts and plain durations. The
 * calendar results depend on the process time zone, so the fixture sets TZ to UTC and restores the
 * earlier state afterwards, including the case where TZ was not set at all.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "Manager/TimeManager.h"

namespace {

// Calendar texts depend on the zone: pin it for the test and put it back after.
class TimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        _hadZone = zone != nullptr;
        // Copied into a string because the pointer from getenv may become invalid once setenv
        // changes the variable.
        if (_hadZone) _zone = zone;
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the changed TZ.
        tzset();
    }
    void TearDown() override {
        if (_hadZone) {
            setenv("TZ", _zone.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    TimeManager* time = TimeManager::getInstance();

private:
    bool _hadZone = false;
    std::string _zone;
};

TEST_F(TimeManagerTest, ToTimeWritesHoursMinutesSeconds) {
    // 3725 s is 1 * 3600 + 2 * 60 + 5. Hours have no leading zero and do not wrap at 24, as 360000
    // s shows.
    const std::pair<long, const char*> cases[] = {
        {0, "0:00:00"},       {59, "0:00:59"},      {45, "0:00:45"},
        {3600, "1:00:00"},    {3725, "1:02:05"},    {360000, "100:00:00"},
    };
    for (auto [seconds, expected] : cases) EXPECT_EQ(time->toTime(seconds), expected) << seconds;
}

TEST_F(TimeManagerTest, CalendarTextsAndBack) {
    // 2021-03-04 05:06:07 UTC, a Thursday.
    const long moment = 1614834367;
    // The 4 in brackets is the weekday number of Thursday.
    const std::pair<const char*, const char*> cases[] = {
        {TimeManager::formatList::DEFALUT, "2021/03/04 05:06:07"},
        {TimeManager::formatList::DATETIME, "05:06"},
        {TimeManager::formatList::DATETIMECELL, "03/04(4)"},
        {TimeManager::formatList::TALKLISTCELL, "03月04日 05:06:07"},
    };
    for (auto [format, expected] : cases) EXPECT_EQ(time->toString(moment, format), expected) << format;

    EXPECT_EQ(time->toUnixTime("2021/03/04 05:06:07", TimeManager::formatList::DEFALUT), moment);
}

TEST_F(TimeManagerTest, TextThatDoesNotMatchItsFormatGivesZero) {
    // A text that stops early or runs on after the format is refused just like one that never
    // matches.
    const char* cases[] = {"yesterday", "2021/03/04", "2021/03/04 05:06:07 extra", ""};
    for (const char* text : cases) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(time->toUnixTime(text, TimeManager::formatList::DEFALUT), 0) << text;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "文字列からUnixTimeへの変換に失敗しました\n");
    }
}

TEST_F(TimeManagerTest, ResultTooLongForTheBufferIsEmpty) {
    // The format holds no conversions, so the output is as long as the format itself.
    EXPECT_EQ(time->toString(0, std::string(300, 'x')), "");
    EXPECT_EQ(time->toString(0, std::string(254, 'x')), std::string(254, 'x'));
}

TEST_F(TimeManagerTest, CurrentMomentAndDifference) {
    long before = static_cast<long>(std::time(nullptr));
    long now = time->getCurrentTimeForInteger();
    EXPECT_GE(now, before);
    // At least 100, as the clock may tick between the two calls.
    EXPECT_GE(time->diffCurrentTime(now - 100), 100);
}

}  // namespace

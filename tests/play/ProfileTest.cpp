/*
 * Feeds made-up times to a step profile and checks its ranking and its printed report. Order
 * matters: setLine names the script line for the records that follow it, and carry adds its time
 * to the next record.
 */
#include "Profile.h"

#include <gtest/gtest.h>

#include <sstream>

using play::Profile;
using std::chrono::microseconds;

namespace {

TEST(ProfileTest, ListsTheSlowestStepsWithTheirLines) {
    Profile profile;
    profile.setLine(3, "wait 1");
    for (int us : {10, 500, 20}) profile.record(microseconds(us), 1);
    profile.setLine(7, "tap fade");
    // A touch delivered before a frame counts in that frame.
    profile.carry(microseconds(900), 40);
    // With the carried time this step, the fourth, comes to 900 + 100 = 1000 us and 40 + 2 = 42 us
    // of processor time.
    profile.record(microseconds(100), 2);
    profile.record(microseconds(20), 1);

    const std::vector<Profile::Step> top = profile.slowest(3);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].number, 4u);
    EXPECT_EQ(top[0].line, 7);
    EXPECT_DOUBLE_EQ(top[0].micros, 1000);
    EXPECT_DOUBLE_EQ(top[0].cpuMicros, 42);
    EXPECT_EQ(top[1].number, 2u);
    EXPECT_EQ(top[1].line, 3);
    EXPECT_EQ(top[2].number, 3u) << "equal times: the earlier step first";
    // In order the times are 10, 20, 20, 500 and 1000, so the middle one is 20.
    EXPECT_DOUBLE_EQ(profile.medianMicros(), 20);
    // Asking for more steps than there are gives all five.
    EXPECT_EQ(profile.slowest(10).size(), 5u);

    std::ostringstream out;
    profile.report(out, 12, 40, 3);
    const std::string text = out.str();
    EXPECT_NE(text.find("profile: 5 steps, median 20 us, longest 1000 us"), std::string::npos) << text;
    EXPECT_NE(text.find("file lookups 12, disk probes 40, writes 3"), std::string::npos) << text;
    EXPECT_NE(text.find("step 4, line 7 (tap fade): 1000 us (42 us processor)"), std::string::npos) << text;
}

TEST(ProfileTest, AnEmptyRunReportsNoSteps) {
    Profile profile;
    std::ostringstream out;
    profile.report(out, 0, 0, 0);
    // With no steps the list is left out altogether, heading included.
    EXPECT_EQ(out.str().find("slowest"), std::string::npos);
    EXPECT_NE(out.str().find("profile: 0 steps"), std::string::npos);
}

}  // namespace

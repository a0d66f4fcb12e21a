/*
 * Checks that a capture collects formatted lines and failed assertions, the latter with their
 * message and source file.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"

TEST(Log, CaptureSeesFormattedLinesAndAssertions) {
    engine::LogCapture capture;
    engine::log("%s has %d rows", "Item.csv", 108);
    ENGINE_ASSERT(1 == 2, "error::broken");
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Item.csv has 108 rows");
    EXPECT_NE(lines[1].find("error::broken"), std::string::npos);
    EXPECT_NE(lines[1].find("LogTest.cpp"), std::string::npos);
}

TEST(Log, TextIsNeverAFormat) {
    engine::LogCapture capture;
    // Used as a format, this text would read arguments that were never passed.
    engine::logText("%s%n");
    EXPECT_EQ(capture.lines().at(0), "%s%n");
}

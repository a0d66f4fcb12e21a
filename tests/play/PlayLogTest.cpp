/*
 * Checks a log store that picks up engine::log lines and keeps two sets: distinct lines, which
 * find searches by any part of their text, and the latest few, which tail returns in order.
 */
#include "PlayLog.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

using play::PlayLog;

namespace {

TEST(PlayLogTest, FindsAnyLineWrittenAndKeepsTheLatestForAReport) {
    PlayLog log(3);
    engine::log("Finish");
    engine::log("res/GameScene");
    for (int frame = 0; frame < 1000; ++frame) {
        engine::log("%f default", 0.5);
        engine::log("%f", 0.2);
    }
    engine::log("Item.csv:saved");
    std::string line;
    ASSERT_TRUE(log.find("GameScene", line));
    EXPECT_EQ(line, "res/GameScene");
    ASSERT_TRUE(log.find("default", line));
    EXPECT_FALSE(log.find("nowhere", line));
    EXPECT_EQ(log.tail(), (std::vector<std::string>{"0.500000 default", "0.200000", "Item.csv:saved"}));
    // 2 + 2 * 1000 + 1 lines were written, but only five differ; the tail holds its three besides.
    EXPECT_EQ(log.written(), 2003u);
    EXPECT_EQ(log.held(), 5u + 3u) << "a repeated line is kept once";
}

// A long run of ever new lines stays in bounds: the earliest distinct lines go.
TEST(PlayLogTest, EverNewLinesStayInBounds) {
    PlayLog log(2, 100);
    for (int i = 0; i < 1000; ++i) engine::log("step %d", i);
    std::string line;
    // "step 5" is also part of "step 50", so a hit counts only if the whole line is equal.
    EXPECT_FALSE(log.find("step 5", line) && line == "step 5");
    ASSERT_TRUE(log.find("step 999", line));
    EXPECT_EQ(log.letGo(), 900u);
    EXPECT_EQ(log.held(), 102u);
}

}  // namespace

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SaveQueue.h"
#include "engine/Settings.h"

using engine::FileUtils;
using engine::Settings;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::destroyInstance();
        FileUtils::destroyInstance();
        FileUtils::getInstance()->setWritablePath(dir.path());
    }
    void TearDown() override {
        Settings::destroyInstance();
        FileUtils::destroyInstance();
    }
    Settings* restart() {
        Settings::destroyInstance();
        return Settings::getInstance();
    }
    void writeFile(const std::string& text) { std::ofstream(dir.file(Settings::FILE_NAME), std::ios::binary) << text; }

    TempDir dir;
};

// A frame that sets several values writes the file once, at its end; a value set
// to what the file holds already is not written again.
TEST_F(SettingsTest, ChangesInABatchAreWrittenOnceAndUnchangedValuesNotAtAll) {
    auto writes = [] { return FileUtils::getInstance()->getCounters().writes; };
    Settings* s = Settings::getInstance();
    const uint64_t start = writes();
    {
        engine::SaveQueue::Batch frame;
        s->setIntegerForKey("time", 10);
        s->setIntegerForKey("touch", 3);
        s->setIntegerForKey("touch", 4);
        EXPECT_EQ(writes(), start);
        EXPECT_EQ(s->getIntegerForKey("touch"), 4);
    }
    EXPECT_EQ(writes(), start + 1);
    s = restart();
    EXPECT_EQ(s->getIntegerForKey("time"), 10);
    EXPECT_EQ(s->getIntegerForKey("touch"), 4);

    s->setIntegerForKey("time", 10);
    s->setBoolForKey("isReview", false);
    s->setBoolForKey("isReview", false);
    EXPECT_EQ(writes(), start + 2) << "only the new key is written";

    // A file removed behind the store's back is written again, even for a value it held.
    std::filesystem::remove(dir.file(Settings::FILE_NAME));
    s->setIntegerForKey("time", 10);
    EXPECT_EQ(writes(), start + 3);
    EXPECT_EQ(restart()->getIntegerForKey("touch"), 4);
}

TEST_F(SettingsTest, MissingKeysReadAsTheDefault) {
    Settings* s = Settings::getInstance();
    EXPECT_FALSE(s->getBoolForKey("initialSetting"));
    EXPECT_EQ(s->getIntegerForKey("bgm"), 0);
    EXPECT_EQ(s->getFloatForKey("volume"), 0.0f);
    EXPECT_EQ(s->getStringForKey("name"), "");
    EXPECT_TRUE(s->getBoolForKey("initialSetting", true));
    EXPECT_EQ(s->getIntegerForKey("bgm", 100), 100);
    EXPECT_FALSE(std::filesystem::exists(dir.file(Settings::FILE_NAME)));
}

// No flush is called: every set must already be on disk when the process goes.
TEST_F(SettingsTest, EverySetIsWrittenThroughAndReadBackAfterARestart) {
    Settings* s = Settings::getInstance();
    s->setBoolForKey("initialSetting", true);
    s->setBoolForKey("line", false);
    s->setIntegerForKey("bgm", 0);
    s->setIntegerForKey("min", INT_MIN);
    s->setIntegerForKey("max", INT_MAX);
    s->setFloatForKey("factor", 0.1f);
    s->setStringForKey("text", "say \"hi\"\n\xe3\x81\x82");
    s->setIntegerForKey("se", 100);
    s->setIntegerForKey("se", 80);

    s = restart();
    EXPECT_TRUE(s->getBoolForKey("initialSetting"));
    EXPECT_FALSE(s->getBoolForKey("line", true));
    EXPECT_EQ(s->getIntegerForKey("bgm", 100), 0);
    EXPECT_EQ(s->getIntegerForKey("min"), INT_MIN);
    EXPECT_EQ(s->getIntegerForKey("max"), INT_MAX);
    EXPECT_EQ(s->getFloatForKey("factor"), 0.1f);
    EXPECT_EQ(s->getStringForKey("text"), "say \"hi\"\n\xe3\x81\x82");
    EXPECT_EQ(s->getIntegerForKey("se"), 80);
}

TEST_F(SettingsTest, CorruptFileIsLoggedAndReadAsEmpty) {
    const std::string corrupt[] = {"{\"bgm\": ", "", "[1, 2]", std::string("\0\x01garbage", 9), "42"};
    for (const std::string& text : corrupt) {
        writeFile(text);
        engine::LogCapture capture;
        Settings* s = restart();
        EXPECT_TRUE(capture.contains(Settings::FILE_NAME)) << text;
        EXPECT_EQ(s->getIntegerForKey("bgm"), 0) << text;
        s->setIntegerForKey("bgm", 30);
        EXPECT_EQ(restart()->getIntegerForKey("bgm"), 30) << text;
    }
}

TEST_F(SettingsTest, HandWrittenValuesOfAnyJsonTypeAreRead) {
    writeFile(R"({"bgm": 50, "line": true, "hint": "7", "factor": 0.5, "odd": [1], "word": "abc"})");
    engine::LogCapture capture;
    Settings* s = restart();
    EXPECT_EQ(s->getIntegerForKey("bgm"), 50);
    EXPECT_TRUE(s->getBoolForKey("line"));
    EXPECT_EQ(s->getIntegerForKey("line"), 1);
    EXPECT_EQ(s->getIntegerForKey("hint"), 7);
    EXPECT_EQ(s->getFloatForKey("factor"), 0.5f);
    EXPECT_EQ(s->getIntegerForKey("odd", -1), -1);
    EXPECT_TRUE(capture.contains("odd"));
    // Text that is no number reads as the default, not as 0.
    EXPECT_EQ(s->getIntegerForKey("word", 9), 9);
    EXPECT_TRUE(s->getBoolForKey("word", true));
}

TEST_F(SettingsTest, FailedSaveIsReportedAndTheValueStaysReadable) {
    Settings* s = Settings::getInstance();
    s->setIntegerForKey("time", 12);
    // A folder where the file should be makes every write fail.
    std::filesystem::remove(dir.file(Settings::FILE_NAME));
    std::filesystem::create_directories(dir.file(std::string(Settings::FILE_NAME) + "/blocker"));
    engine::LogCapture capture;
    s->setIntegerForKey("time", 13);
    EXPECT_FALSE(s->flush());
    EXPECT_TRUE(capture.contains(Settings::FILE_NAME));
    EXPECT_EQ(s->getIntegerForKey("time"), 13);
}

}  // namespace

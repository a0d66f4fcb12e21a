/*
 * Checks that TextureManager reads FileName.csv as it is created, asks the texture cache for each
 * row and counts the completions. Each test writes its own table into a temporary resource root
 * before it creates the manager, since the requests go out during creation. Completions arrive
 * only when the engine steps, so finishLoads waits for the loader and then runs one frame. The
 * diagnostic sprites and the clearing of their textures are covered too.
 */
#include "Manager/TextureManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineTest.h"
#include "TempDir.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace {

using Names = std::vector<std::string>;

// Notes what is asked for, then asks the cache as the manager does.
class RecordingTextureManager : public TextureManager {
public:
    void loadResource(const std::string& name) override {
        requested.push_back(name);
        TextureManager::loadResource(name);
    }
    Names requested;
};

class TextureManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(resources.path());
        // One picture under five names: a and b serve the table tests, while 0, 39 and 40 mark the
        // ends of the diagnostic range and the first name beyond it.
        for (const char* name : {"a.png", "b.png", "0.png", "39.png", "40.png"})
            std::filesystem::copy_file(std::string(ESCAPE_TEST_DATA) + "/particles/fountain.png", resources.file(name));
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The manager is a singleton, so it is dropped after each test to make the next
        // getInstance read that test's table.
        TextureManager::destroyInstanceForTests();
    }
    void writeTable(const std::string& text) { std::ofstream(resources.file("FileName.csv")) << text; }
    static void finishLoads() {
        // Waiting only gets the files loaded; the callbacks that raise the count run in the step
        // after it.
        engine::TextureCache::getInstance()->waitForAsyncLoads();
        stepFor(1.0f / 60);
    }
    TempDir resources;
};

TEST_F(TextureManagerTest, EveryRowIsAskedForOnceInOrderAndEachCompletionCountedFailedOnesToo) {
    // The first line is the header. Of the four rows one has no file and one is a repeat, and both
    // still count.
    writeTable("fileName\na.png\nmissing.png\nb.png\na.png");
    engine::LogCapture capture;
    RecordingTextureManager* manager = engine::createAutoreleased<RecordingTextureManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->requested, (Names{"a.png", "missing.png", "b.png", "a.png"}));
    EXPECT_EQ(manager->getCount(), 0);  // nothing arrives before a step
    // The object is autoreleased, so without this reference the step in finishLoads could destroy
    // it before its count is read.
    manager->retain();
    finishLoads();
    EXPECT_EQ(manager->getCount(), 4);
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey("a.png"), nullptr);
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey("b.png"), nullptr);
    EXPECT_TRUE(capture.contains("missing.png"));
    std::vector<std::string> counts;
    // The running count is logged as a bare number; other lines, such as the failure for
    // missing.png, are passed over.
    for (const std::string& line : capture.lines())
        if (line == "1" || line == "2" || line == "3" || line == "4") counts.push_back(line);
    EXPECT_EQ(counts, (Names{"1", "2", "3", "4"}));
    manager->release();
}

TEST_F(TextureManagerTest, ATableWithOnlyItsKeysAsksForNothing) {
    writeTable("fileName");
    TextureManager* manager = TextureManager::getInstance();
    finishLoads();
    EXPECT_EQ(manager->getCount(), 0);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureCount(), 0u);
}

TEST_F(TextureManagerTest, AMissingTableIsLoggedAndAsksForNothing) {
    engine::LogCapture capture;
    RecordingTextureManager* manager = engine::createAutoreleased<RecordingTextureManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->requested.empty());
    EXPECT_TRUE(capture.contains("FileName.csv"));
}

TEST_F(TextureManagerTest, TheDiagnosticPicturesAreLoadedAsSpritesAndThenLeaveTheCache) {
    // With no rows in the table, the textures found below can only come from drawSprite.
    writeTable("fileName");
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    TextureManager* manager = TextureManager::getInstance();
    engine::LogCapture capture;
    manager->drawSprite();
    // Sprites 0 to 39 are all added, though only the first and last have a picture here.
    EXPECT_EQ(manager->getChildrenCount(), 40u);
    const std::vector<std::string> lines = capture.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "START drawSprite --------");
    // rfind with position 0 matches only at the start, so the rest of the line is left open.
    EXPECT_EQ(lines.back().rfind(" END  drawSprite -------- ", 0), 0u);
    EXPECT_NE(cache->getTextureForKey("0.png"), nullptr);
    EXPECT_NE(cache->getTextureForKey("39.png"), nullptr);

    // Put in the cache by hand to show that the clearing stops at 39.
    cache->addImage("40.png");
    manager->removeResourceCache();
    EXPECT_EQ(cache->getTextureForKey("0.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("39.png"), nullptr);
    EXPECT_NE(cache->getTextureForKey("40.png"), nullptr);
}

TEST_F(TextureManagerTest, SecondsCarryTheirMicroseconds) {
    const double first = TextureManager::getSec();
    // The bound is a date in 2017 as Unix time, so a clock counted from program start would fail.
    EXPECT_GT(first, 1.5e9);
    EXPECT_GE(TextureManager::getSec(), first);
}

}  // namespace

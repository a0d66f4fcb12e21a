/*
 * Checks a cache that keeps one made value per file path and makes it again once FileUtils knows
 * of a change. The fixture writes small files into a temporary directory, and text() asks the
 * cache for a file's content with a maker that counts its reads. The tests compare that count and
 * the content after writes and moves through FileUtils, new search paths and a new FileUtils
 * instance.
 */
#include "engine/ParsedFileCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "TempDir.h"
#include "engine/FileUtils.h"

namespace fs = std::filesystem;
using engine::FileUtils;

namespace {

class ParsedFileCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // FileUtils is one shared instance, so starting from a fresh one keeps the search paths
        // and file versions of an earlier test out of this one.
        FileUtils::destroyInstance();
        files = FileUtils::getInstance();
        files->setResourceRoot(dir.path());
        files->setSearchPaths({"res"});
        fs::create_directories(dir.file("res"));
        put("a.txt", "first");
        put("b.txt", "other");
    }
    void TearDown() override { FileUtils::destroyInstance(); }

    // Writes with a plain stream, which FileUtils hears nothing of. A test that wants the write
    // itself noticed uses writeStringToFile instead.
    void put(const std::string& name, const std::string& text) {
        std::ofstream(dir.file("res/" + name), std::ios::binary) << text;
    }
    std::string path(const std::string& name) const { return files->fullPathForFilename(name); }

    // The file's text as the cache gives it; counts the reads.
    std::string text(const std::string& name) {
        const std::string full = path(name);
        auto kept = cache.get(full, [&] {
            ++reads;
            return std::make_shared<const std::string>(files->getStringFromFile(full));
        });
        return kept ? *kept : "(none)";
    }

    TempDir dir;
    FileUtils* files = nullptr;
    engine::ParsedFileCache<std::string> cache;
    int reads = 0;
};

}  // namespace

TEST_F(ParsedFileCacheTest, EachFileIsReadOnceAndKeptByItsPath) {
    EXPECT_EQ(text("a.txt"), "first");
    EXPECT_EQ(text("a.txt"), "first");
    EXPECT_EQ(text("b.txt"), "other");
    EXPECT_EQ(text("a.txt"), "first");
    // Four calls: the first for each of the two files is a miss and a read, the other two are
    // hits.
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.hits(), 2u);
    EXPECT_EQ(cache.misses(), 2u);
}

// What a change through the file utilities may touch is read anew; the rest stays.
TEST_F(ParsedFileCacheTest, AFileChangedHereOrNewSearchPathsHaveTheFileReadAnew) {
    ASSERT_EQ(text("a.txt"), "first");
    ASSERT_EQ(text("b.txt"), "other");

    ASSERT_TRUE(files->writeStringToFile("second", path("a.txt")));
    EXPECT_EQ(text("a.txt"), "second");
    EXPECT_EQ(text("b.txt"), "other");
    EXPECT_EQ(reads, 3) << "only the written file";

    // Moved away, then put back by other means: the move told the file went.
    const std::string full = path("a.txt");
    ASSERT_NE(files->moveAside(full, "old"), "");
    put("a.txt", "third");
    EXPECT_EQ(path("a.txt"), full);
    EXPECT_EQ(text("a.txt"), "third");
    ASSERT_TRUE(files->removeFile(full));
    put("a.txt", "fourth");
    EXPECT_EQ(text("a.txt"), "fourth");

    // The count so far is the base: each setting below must cost exactly one more read of b.txt,
    // though the file itself did not change.
    const int before = reads;
    files->setSearchPaths({"res"});
    EXPECT_EQ(text("b.txt"), "other");
    EXPECT_EQ(reads, before + 1) << "every file may differ once the paths are set";
    files->setResourceRoot(dir.path());
    EXPECT_EQ(text("b.txt"), "other");
    EXPECT_EQ(reads, before + 2);
}

TEST_F(ParsedFileCacheTest, ANewFileUtilsInstanceHasEveryFileReadAnew) {
    ASSERT_EQ(text("a.txt"), "first");
    put("a.txt", "changed while no one looked");
    FileUtils::destroyInstance();
    files = FileUtils::getInstance();
    files->setResourceRoot(dir.path());
    files->setSearchPaths({"res"});
    EXPECT_EQ(text("a.txt"), "changed while no one looked");
}

// A maker that gives nothing (a file that did not parse, and logged it) keeps nothing,
// and drops what was kept before, so the next use tries again.
TEST_F(ParsedFileCacheTest, NothingIsKeptWhenTheMakerGivesNothing) {
    const std::string full = path("a.txt");
    ASSERT_EQ(text("a.txt"), "first");
    // This write puts the kept "first" out of date; without it the cache would answer from what it
    // holds and not call the maker below.
    ASSERT_TRUE(files->writeStringToFile("broken", full));
    int tries = 0;
    auto broken = [&] {
        ++tries;
        return std::shared_ptr<const std::string>();
    };
    EXPECT_EQ(cache.get(full, broken), nullptr);
    EXPECT_EQ(cache.get(full, broken), nullptr);
    EXPECT_EQ(tries, 2);
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(text("a.txt"), "broken");
}

TEST_F(ParsedFileCacheTest, APathSpelledAnotherWayIsTheSameFile) {
    const std::string full = path("a.txt");
    ASSERT_EQ(text("a.txt"), "first");
    // The extra "./" and slash lead to the same file, so the write must count against the path the
    // cache knows it by.
    ASSERT_TRUE(files->writeStringToFile("second", dir.file("res/.//a.txt")));
    EXPECT_EQ(text("a.txt"), "second");
    EXPECT_NE(files->getFileVersion(full), 0u);
}

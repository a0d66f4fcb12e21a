/*
 * Writes small pictures into a temporary folder and loads them through the texture cache, at once
 * and asynchronously. Pictures are found by name along two search folders, and one texture is kept
 * per file. Asynchronous loads do their work first and queue their callbacks, which run later in a
 * director step; waiting for the loads runs no callback. Cache, file utilities and main-thread
 * queue are shared by the whole process, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Texture.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

using engine::Texture2D;
using engine::TextureCache;

namespace {

enum class Format { PNG, JPEG, BMP };

// Builds the bytes of a picture of the given size, filled with one grey at three bytes per pixel.
// The tests look at sizes, so the content does not matter.
std::vector<uint8_t> encode(Format format, int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 3), 0x80);
    std::vector<uint8_t> out;
    // The writer may hand over its output in several pieces, so each call appends. It takes a
    // plain function pointer, hence no captures and the vector passed as context.
    auto sink = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    switch (format) {
        case Format::PNG: stbi_write_png_to_func(sink, &out, width, height, 3, pixels.data(), width * 3); break;
        case Format::JPEG: {
            // The writer's JPEG path trips the undefined-behaviour checker, so this one is
            // made by hand: start, a JFIF segment, a baseline frame header with one component.
            auto hi = [](int v) { return static_cast<uint8_t>(v >> 8); };
            auto lo = [](int v) { return static_cast<uint8_t>(v & 0xff); };
            out = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0,
                   0xFF, 0xC0, 0x00, 0x0B, 8, hi(height), lo(height), hi(width), lo(width), 1, 1, 0x11, 0,
                   0xFF, 0xD9};
            break;
        }
        case Format::BMP: stbi_write_bmp_to_func(sink, &out, width, height, 3, pixels.data()); break;
    }
    return out;
}

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Singletons left by an earlier test go first, so that the cache starts empty and the file
        // utilities take this test's folder. The cache pointer is fetched last, after the old
        // instance is gone.
        TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::MainThread::clear();
        engine::FileUtils::getInstance()->setResourceRoot(dir.path());
        engine::FileUtils::getInstance()->setSearchPaths({"res/Images", "res/Items/Images"});
        cache = TextureCache::getInstance();
    }
    void TearDown() override {
        engine::Director::reset();
        TextureCache::destroyInstance();
        // Cleared after the cache is destroyed, so that completions still queued do not run in a
        // later test.
        engine::MainThread::clear();
        engine::FileUtils::destroyInstance();
    }
    void put(const std::string& name, const std::vector<uint8_t>& bytes, const std::string& folder = "res/Images") {
        std::filesystem::create_directories(dir.file(folder));
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the test reads it.
        std::ofstream(dir.file(folder + "/" + name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    TempDir dir;
    TextureCache* cache = nullptr;
};

TEST_F(TextureCacheTest, PictureSizeIsReadFromTheFile) {
    struct Case {
        const char* name;
        Format format;
        int width, height;
    } cases[] = {
        {"wide.png", Format::PNG, 7, 3}, {"Key.jpg", Format::JPEG, 5, 9}, {"tile.bmp", Format::BMP, 4, 4}};
    // The three formats share this path. Width and height differ in the first two cases, so
    // swapping them would be noticed.
    for (const Case& c : cases) {
        put(c.name, encode(c.format, c.width, c.height));
        Texture2D* texture = cache->addImage(c.name);
        ASSERT_NE(texture, nullptr) << c.name;
        EXPECT_EQ(texture->getPixelsWide(), c.width) << c.name;
        EXPECT_EQ(texture->getPixelsHigh(), c.height) << c.name;
        EXPECT_EQ(texture->getContentSize(), engine::Size(c.width, c.height)) << c.name;
        EXPECT_EQ(texture->getName(), c.name);
        EXPECT_EQ(texture->getPath(), dir.file(std::string("res/Images/") + c.name));
    }

    // Only the header is read: a picture with half a gigabyte after it (a hole on the
    // disk, read as zeros) is sized as quickly as a small one.
    put("huge.png", encode(Format::PNG, 6, 2));
    // Grows the file to 512 MiB without writing the data.
    std::filesystem::resize_file(dir.file("res/Images/huge.png"), 512u << 20);
    int width = 0, height = 0;
    EXPECT_TRUE(Texture2D::readPictureSizeFromFile(dir.file("res/Images/huge.png"), &width, &height));
    EXPECT_EQ(width, 6);
    EXPECT_EQ(height, 2);
    EXPECT_FALSE(Texture2D::readPictureSizeFromFile(dir.file("res/Images/none.png"), &width, &height));

    // A JPEG whose frame header comes after more metadata than the first block holds.
    std::vector<uint8_t> jpeg = encode(Format::JPEG, 11, 13);
    std::vector<uint8_t> comment = {0xFF, 0xFE, 0x7F, 0xFF};
    // The two length bytes count themselves but not the two marker bytes. The segment is therefore
    // 2 + 32767 = 32769 bytes long.
    comment.resize(2 + 0x7FFF, 'c');
    // The start marker (2 bytes) and the JFIF segment (2 + 16) take up 20 bytes, so the comment
    // lands right before the frame header.
    jpeg.insert(jpeg.begin() + 20, comment.begin(), comment.end());
    put("long.jpg", jpeg);
    EXPECT_TRUE(Texture2D::readPictureSizeFromFile(dir.file("res/Images/long.jpg"), &width, &height));
    EXPECT_EQ(width, 11);
    EXPECT_EQ(height, 13);
}

// Sizes read ahead add no texture and log nothing; a picture asked for later takes
// its size from them, unless its file was changed here since.
TEST_F(TextureCacheTest, PictureSizesReadAheadServeLaterAddsUntilTheFileChanges) {
    put("ahead.png", encode(Format::PNG, 4, 5));
    put("later.png", encode(Format::PNG, 6, 7));
    put("ahead.png", encode(Format::PNG, 1, 1), "res/Items/Images");  // hidden behind the first
    put("notes.txt", {'x'});
    put("broken.png", {'n', 'o'});
    // Opened before the read-ahead, which passes over a text file and a broken picture without
    // logging either.
    engine::LogCapture log;
    cache->readPictureSizesAhead();
    cache->waitForAsyncLoads();
    EXPECT_EQ(cache->getTextureCount(), 0u);
    EXPECT_TRUE(log.lines().empty());

    // Replaced by other means: the size read ahead is the one used, so no read was made.
    put("ahead.png", encode(Format::PNG, 8, 8));
    // The file now holds an 8 x 8 picture, but the size read ahead, 4 x 5, is the one reported. It
    // also shows that the first search folder won over the 1 x 1 file of the same name.
    Texture2D* ahead = cache->addImage("ahead.png");
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->getContentSize(), engine::Size(4, 5));

    // Written through the file utilities: read anew.
    const std::vector<uint8_t> png = encode(Format::PNG, 9, 3);
    // Writing through the file utilities makes the remembered 6 x 7 invalid, so the next add reads
    // 9 x 3 from the file.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeDataToFile(png, dir.file("res/Images/later.png")));
    ASSERT_NE(cache->addImage("later.png"), nullptr);
    EXPECT_EQ(cache->addImage("later.png")->getContentSize(), engine::Size(9, 3));

    EXPECT_EQ(cache->addImage("broken.png"), nullptr);
    EXPECT_TRUE(log.contains("cannot read picture 'broken.png'")) << "a failure is read, and logged, when asked for";
}

TEST_F(TextureCacheTest, OneTexturePerFileFoundByNameOrPath) {
    // Lies in the second search folder, so the name has to be resolved before it can match the
    // full path. Name and path then lead to the same texture, counted once.
    put("Key.jpg.png", encode(Format::PNG, 2, 2), "res/Items/Images");
    Texture2D* byName = cache->addImage("Key.jpg.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(cache->addImage("Key.jpg.png"), byName);
    EXPECT_EQ(cache->addImage(dir.file("res/Items/Images/Key.jpg.png")), byName);
    EXPECT_EQ(cache->getTextureForKey("Key.jpg.png"), byName);
    EXPECT_EQ(cache->getTextureForKey(byName->getPath()), byName);
    EXPECT_EQ(cache->getTextureCount(), 1u);
    EXPECT_EQ(cache->getTextureForKey("other.png"), nullptr);
}

TEST_F(TextureCacheTest, MissingOrUnreadablePicturesAreLoggedWithTheirNameAndNotCached) {
    std::vector<uint8_t> png = encode(Format::PNG, 3, 3);
    put("garbage.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    put("empty.png", {});
    // Twelve bytes cover the PNG signature (8) and the length of the first chunk (4), so the file
    // ends before the width and height.
    put("cut.png", std::vector<uint8_t>(png.begin(), png.begin() + 12));
    struct Case {
        const char* name;
        const char* line;
    } cases[] = {
        {"none.png", "picture not found: 'none.png'"},
        {"garbage.png", "cannot read picture 'garbage.png'"},
        {"empty.png", "cannot read picture 'empty.png'"},
        {"cut.png", "cannot read picture 'cut.png'"},
        {"/no/such/abs.png", "picture not found: '/no/such/abs.png'"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a line logged for an earlier name cannot count for this
        // one.
        engine::LogCapture capture;
        EXPECT_EQ(cache->addImage(c.name), nullptr) << c.name;
        EXPECT_TRUE(capture.contains(c.line)) << c.name;
    }
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, AsyncLoadsCompleteOnTheMainThreadDuringAStepInTheOrderAsked) {
    put("0.png", encode(Format::PNG, 10, 20));
    put("1.png", encode(Format::PNG, 30, 40));
    struct Done {
        std::string name;
        Texture2D* texture;
        bool onMain;
    };
    std::vector<Done> done;
    // One name has no file and one is asked for twice. The missing one must still take its turn
    // and answer null, and the repeat must give the texture of the first request.
    for (const char* name : {"0.png", "missing.png", "1.png", "0.png"})
        cache->addImageAsync(name, [&done, name](Texture2D* t) {
            done.push_back({name, t, engine::MainThread::isMainThread()});
        });
    cache->waitForAsyncLoads();
    EXPECT_TRUE(done.empty());  // nothing arrives outside a step

    // Opened after the loads have finished, yet it sees the missing picture: the failure is logged
    // during the step, not by the background work.
    engine::LogCapture capture;
    engine::Director::getInstance()->step();
    ASSERT_EQ(done.size(), 4u);
    EXPECT_EQ(done[0].name, "0.png");
    EXPECT_EQ(done[1].name, "missing.png");
    EXPECT_EQ(done[2].name, "1.png");
    EXPECT_EQ(done[1].texture, nullptr);
    EXPECT_TRUE(capture.contains("missing.png"));
    ASSERT_NE(done[0].texture, nullptr);
    ASSERT_NE(done[2].texture, nullptr);
    EXPECT_EQ(done[0].texture->getContentSize(), engine::Size(10, 20));
    EXPECT_EQ(done[2].texture->getContentSize(), engine::Size(30, 40));
    EXPECT_EQ(done[3].texture, done[0].texture);
    for (const Done& d : done) EXPECT_TRUE(d.onMain) << d.name;
    EXPECT_EQ(cache->getTextureForKey("1.png"), done[2].texture);
    EXPECT_EQ(cache->getTextureCount(), 2u);

    // Already cached: still answered at the next step, not at once, also with the frame loop stopped.
    Texture2D* again = nullptr;
    // A cached picture keeps the same timing as a new one, so callers can count on the callback
    // not running inside their own call.
    cache->addImageAsync("1.png", [&](Texture2D* t) { again = t; });
    cache->waitForAsyncLoads();
    EXPECT_EQ(again, nullptr);
    engine::Director::getInstance()->stopAnimation();
    engine::Director::getInstance()->step();
    EXPECT_EQ(again, done[2].texture);
}

TEST_F(TextureCacheTest, RemovalByNameAndRemoveAll) {
    // The widths are 1, 2 and 3, so a width tells which file a texture came from.
    for (int i = 0; i < 3; ++i) put(std::to_string(i) + ".png", encode(Format::PNG, 1 + i, 1));
    for (int i = 0; i < 3; ++i) ASSERT_NE(cache->addImage(std::to_string(i) + ".png"), nullptr);
    cache->removeTextureForKey("1.png");
    // Removing a name that was never loaded does nothing.
    cache->removeTextureForKey("never-loaded.png");
    EXPECT_EQ(cache->getTextureForKey("1.png"), nullptr);
    EXPECT_NE(cache->getTextureForKey("0.png"), nullptr);
    EXPECT_EQ(cache->getTextureCount(), 2u);
    Texture2D* reloaded = cache->addImage("1.png");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->getPixelsWide(), 2);

    // A texture someone retained outlives its removal from the cache.
    Texture2D* kept = cache->getTextureForKey("2.png");
    kept->retain();
    // One reference is the cache's and one is this test's. Removing all textures drops the first,
    // so the object stays usable until the release at the end.
    EXPECT_EQ(kept->getReferenceCount(), 2u);
    cache->removeAllTextures();
    EXPECT_EQ(cache->getTextureCount(), 0u);
    EXPECT_EQ(cache->getTextureForKey("0.png"), nullptr);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(kept->getPixelsWide(), 3);
    kept->release();
}

TEST_F(TextureCacheTest, CompletionsOfADestroyedCacheAreDropped) {
    put("0.png", encode(Format::PNG, 4, 4));
    int calls = 0;
    for (int i = 0; i < 50; ++i) cache->addImageAsync("0.png", [&](Texture2D*) { ++calls; });
    // The first fifty are finished but not delivered, while the second fifty may still be loading
    // when the cache is destroyed. Both kinds must be dropped.
    cache->waitForAsyncLoads();
    for (int i = 0; i < 50; ++i) cache->addImageAsync("0.png", [&](Texture2D*) { ++calls; });
    TextureCache::destroyInstance();
    // The old pointer is dangling once the instance is destroyed, so it is replaced before its
    // next use.
    cache = TextureCache::getInstance();
    engine::MainThread::drain();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

}  // namespace

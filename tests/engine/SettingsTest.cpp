/*
 * Checks the settings store against real files in a temporary folder: when it writes, what it
 * reads back, and what survives damaged, oversized or unreadable files and failed writes. Most
 * tests set values, drop the store with restart() to imitate a new process, and read the values
 * again from disk. Faults come from an injector in FileUtils, whose write counter also shows
 * whether a save was attempted. Both singletons are shared state, so the fixture drops them around
 * each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <vector>

#include "TempDir.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SaveQueue.h"
#include "engine/Settings.h"

using engine::FileUtils;
using engine::Settings;

namespace {

// The temporary folder is a member, so it is still there when TearDown drops the singletons.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::destroyInstance();
        FileUtils::destroyInstance();
        // The path has to be set before the first Settings::getInstance, because the store reads
        // its file when it is made.
        FileUtils::getInstance()->setWritablePath(dir.path());
    }
    void TearDown() override {
        Settings::destroyInstance();
        FileUtils::destroyInstance();
    }
    // Forgets what was in memory, so later reads show what the file held. Pointers to the earlier
    // store are invalid afterwards; use the one returned.
    Settings* restart() {
        Settings::destroyInstance();
        return Settings::getInstance();
    }
    // The stream is a temporary and closes at the end of the statement, so the file is complete on
    // return. Binary mode keeps the bytes as given.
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
        // The end of this scope ends the batch and brings the write.
        engine::SaveQueue::Batch frame;
        s->setIntegerForKey("time", 10);
        s->setIntegerForKey("touch", 3);
        s->setIntegerForKey("touch", 4);
        EXPECT_EQ(writes(), start);
        // Reads see the new value before it is on disk.
        EXPECT_EQ(s->getIntegerForKey("touch"), 4);
    }
    EXPECT_EQ(writes(), start + 1);
    s = restart();
    EXPECT_EQ(s->getIntegerForKey("time"), 10);
    EXPECT_EQ(s->getIntegerForKey("touch"), 4);

    s->setIntegerForKey("time", 10);
    s->setBoolForKey("isReview", false);
    s->setBoolForKey("isReview", false);
    // "time" is 10 already and costs nothing, the first "isReview" is a new key and is written,
    // the second repeats it: one write in all, although false is also what a missing key reads as.
    EXPECT_EQ(writes(), start + 2) << "only the new key is written";

    // A file removed behind the store's back is written again, even for a value it held.
    std::filesystem::remove(dir.file(Settings::FILE_NAME));
    s->setIntegerForKey("time", 10);
    EXPECT_EQ(writes(), start + 3);
    // The whole store went into the new file, not just the key that was set.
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
    // Reading, with or without a default, creates no file.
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
    // Quotes, a line break and UTF-8 bytes have to come back unchanged through the file's
    // escaping.
    s->setStringForKey("text", "say \"hi\"\n\xe3\x81\x82");
    s->setIntegerForKey("se", 100);
    s->setIntegerForKey("se", 80);

    s = restart();
    EXPECT_TRUE(s->getBoolForKey("initialSetting"));
    // Defaults that differ from the stored values show that false and 0 were really saved and not
    // taken for missing keys.
    EXPECT_FALSE(s->getBoolForKey("line", true));
    EXPECT_EQ(s->getIntegerForKey("bgm", 100), 0);
    EXPECT_EQ(s->getIntegerForKey("min"), INT_MIN);
    EXPECT_EQ(s->getIntegerForKey("max"), INT_MAX);
    // Compared exactly: the text in the file must carry enough digits to give back the same float.
    EXPECT_EQ(s->getFloatForKey("factor"), 0.1f);
    EXPECT_EQ(s->getStringForKey("text"), "say \"hi\"\n\xe3\x81\x82");
    EXPECT_EQ(s->getIntegerForKey("se"), 80);
}

TEST_F(SettingsTest, CorruptFileIsLoggedAndReadAsEmpty) {
    // The list mixes broken JSON with sound JSON that is not an object, such as [1, 2] and 42. The
    // explicit length of 9 keeps the text with a zero byte from ending at that byte.
    const std::string corrupt[] = {"{\"bgm\": ", "", "[1, 2]", std::string("\0\x01garbage", 9), "42"};
    for (const std::string& text : corrupt) {
        writeFile(text);
        engine::LogCapture capture;
        Settings* s = restart();
        EXPECT_TRUE(capture.contains(Settings::FILE_NAME)) << text;
        EXPECT_EQ(s->getIntegerForKey("bgm"), 0) << text;
        s->setIntegerForKey("bgm", 30);
        // A corrupt file must not block later saves: the value set after it is found by the next
        // store.
        EXPECT_EQ(restart()->getIntegerForKey("bgm"), 30) << text;
    }
}

// A file that cannot be opened gives an empty string. It reads past FileUtils, so injected faults
// do not touch it.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The settings file's lines as the store reads a damaged one: at LF or lone CR,
// trimmed, without the comma between keys.
std::vector<std::string> piecesOf(const std::string& text) {
    std::vector<std::string> pieces;
    std::string piece;
    // Turns `  "bgm": "40",` into `"bgm": "40"`. At most one comma is taken off, and a blank line
    // still yields an empty piece.
    auto end = [&] {
        const size_t first = piece.find_first_not_of(" \t");
        piece = first == std::string::npos ? "" : piece.substr(first);
        if (!piece.empty() && piece.back() == ',') piece.pop_back();
        pieces.push_back(piece);
        piece.clear();
    };
    for (char c : text) {
        if (c == '\n' || c == '\r')
            end();
        else
            piece += c;
    }
    // The last piece has no line end after it and would be lost without this call.
    end();
    return pieces;
}

// Puts one kind of damage after another in the file's place and opens the store twice. The first
// life reads the damage and saves one more key; the second reads what the first one wrote. In
// both, a key whose line came through whole must keep its value, and no flag may turn true by
// itself.
TEST_F(SettingsTest, ADamagedFileLosesAtMostItsDamagedKeysOverTwoLives) {
    const char* const flags[] = {"initialSetting", "line", "isReview", "flg"};
    Settings* s = Settings::getInstance();
    s->setBoolForKey("initialSetting", true);
    s->setBoolForKey("line", true);
    s->setBoolForKey("isReview", false);
    s->setBoolForKey("flg", false);
    s->setIntegerForKey("bgm", 40);
    s->setIntegerForKey("se", 0);
    s->setIntegerForKey("touch", 123);
    s->setIntegerForKey("time", 4567);
    s->setIntegerForKey("hint", 3);
    s->setIntegerForKey("backgroundAt", 1700000000);
    const std::string path = dir.file(Settings::FILE_NAME);
    // The file as the store itself writes it; the damaged versions are made from this text.
    const std::string golden = slurp(path);
    const auto goldenValues = Settings::parse(golden).values;

    // TEXT is damage in the bytes; the others are states of the file system, or a size, that the
    // bytes alone do not express.
    enum Kind { TEXT, FOLDER, DANGLING_LINK, NO_READ_PERMISSION, HUGE };
    // `keptAs` is the ending under which the old file must be found set aside. Null asks for no
    // such copy, since some damage, such as a changed digit, can leave a readable file.
    struct Damage {
        std::string name;
        Kind kind;
        std::string text;
        const char* keptAs;
    };
    std::vector<Damage> damages;
    auto text = [&](std::string name, std::string bytes, const char* keptAs = nullptr) {
        damages.push_back({std::move(name), TEXT, std::move(bytes), keptAs});
    };
    for (size_t at = 0; at < golden.size(); at += 9) text("cut at " + std::to_string(at), golden.substr(0, at));
    for (size_t at = 0; at < golden.size(); at += 5)
        for (char bit : {'\x80', '\x01'}) {
            // 0x80 makes a plain character one outside ASCII, while 0x01 gives a believable
            // neighbour: '4' becomes '5', and the file may still be sound JSON with another value.
            std::string flipped = golden;
            flipped[at] = static_cast<char>(flipped[at] ^ bit);
            text("bit flipped at " + std::to_string(at), flipped);
        }
    text("byte-order mark", "\xEF\xBB\xBF" + golden);
    std::string crOnly = golden;
    std::replace(crOnly.begin(), crOnly.end(), '\n', '\r');
    text("CR only", crOnly);
    std::vector<std::string> lines = piecesOf(golden);
    auto joined = [](const std::vector<std::string>& pieces) {
        std::string out;
        for (const std::string& piece : pieces) out += piece + ",\n";
        return out;
    };
    std::vector<std::string> shuffled = lines;
    // A constant seed gives the same order in each run, so a failure can be repeated.
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(3));
    text("lines reordered", joined(shuffled));
    std::vector<std::string> repeated = lines;
    repeated.insert(repeated.begin() + 4, lines[2]);
    text("lines repeated", joined(repeated));
    std::vector<std::string> dropped = lines;
    dropped.erase(dropped.begin() + 3);
    dropped.erase(dropped.begin());
    text("lines dropped", joined(dropped));
    std::mt19937 random(5);
    std::string garbage(golden.size(), '\0');
    for (char& c : garbage) c = static_cast<char>(random() & 0xff);
    text("garbage", garbage, "damaged");
    // Bytes 60 to 89 are replaced and the length stays the same, so there are whole keys before
    // and after the garbage.
    text("garbage inside", golden.substr(0, 60) + garbage.substr(0, 30) + golden.substr(90), "damaged");
    text("empty", "", "damaged");
    damages.push_back({"a folder in its place", FOLDER, "", "unreadable"});
    damages.push_back({"a dangling link in its place", DANGLING_LINK, "", "unreadable"});
    damages.push_back({"no read permission", NO_READ_PERMISSION, golden, "unreadable"});
    damages.push_back({"far too large", HUGE, "", "damaged"});

    // Looks for each line of the golden text in the damaged one. If the line is there unchanged,
    // it is parsed on its own between braces and the store must give the same value; a line that
    // was hit is skipped.
    auto expectNothingLost = [&](const Damage& d, const char* life) {
        Settings* store = Settings::getInstance();
        // Damage of other kinds has no lines to compare, so for it the flags alone are checked.
        const std::vector<std::string> pieces = d.kind == TEXT ? piecesOf(d.text) : std::vector<std::string>{};
        const std::set<std::string> held(pieces.begin(), pieces.end());
        for (const std::string& line : piecesOf(golden)) {
            if (!held.count(line)) continue;
            for (const auto& [key, value] : Settings::parse("{" + line + "}").values)
                EXPECT_EQ(store->getStringForKey(key), value) << d.name << ", " << life << ": " << key;
        }
        // A lost flag reads as false, which is accepted. One that was false must not come back as
        // true.
        for (const char* flag : flags)
            if (store->getBoolForKey(flag)) {
                EXPECT_EQ(goldenValues.at(flag), "true") << d.name << ", " << life;
            }
    };
    engine::setLogEcho(false);
    for (const Damage& d : damages) {
        Settings::destroyInstance();
        FileUtils::destroyInstance();
        FileUtils::getInstance()->setWritablePath(dir.path());
        // Also clears files set aside for the damage before, which the check at the end would
        // otherwise find.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(entry);
        if (d.kind == TEXT || d.kind == NO_READ_PERMISSION) writeFile(d.text);
        if (d.kind == FOLDER) std::filesystem::create_directories(path);
        if (d.kind == DANGLING_LINK) std::filesystem::create_symlink(path + ".gone", path);
        // The comma runs writeFile first, as resize_file needs a file to resize. It is then
        // stretched with zero bytes to one byte past the limit.
        if (d.kind == HUGE) std::filesystem::resize_file((writeFile("{"), path), Settings::MAX_FILE_SIZE + 1);
        if (d.kind == NO_READ_PERMISSION)
            FileUtils::getInstance()->setFaultInjector([&](FileUtils::Operation op, const std::string& p) {
                return op == FileUtils::Operation::READ && p == path ? EACCES : 0;
            });
        expectNothingLost(d, "first life");
        // Makes the first life write, so that the second reads a file the store has made after the
        // damage.
        Settings::getInstance()->setIntegerForKey("extra", 1);
        // Cleared before the restart, or the second life could not read the new file either.
        FileUtils::getInstance()->setFaultInjector(nullptr);
        restart();
        expectNothingLost(d, "second life");
        EXPECT_EQ(Settings::getInstance()->getIntegerForKey("extra"), 1) << d.name;
        const std::string aside = path + "." + (d.keptAs ? d.keptAs : "damaged");
        if (d.keptAs) {
            // symlink_status looks at the link itself; a plain exists() would follow the dangling
            // link and report nothing there.
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside))) << d.name;
        }
        if ((d.kind == TEXT || d.kind == NO_READ_PERMISSION) && std::filesystem::exists(aside)) {
            // The copy set aside must be the old file byte for byte, as it may be the last trace
            // of what was lost.
            EXPECT_EQ(slurp(aside), d.text) << d.name;
        }
    }
    engine::setLogEcho(true);
}

// A settings file past its size limit, from one huge value or from junk after its
// keys: every key on a line of its own is kept; the file is set aside and the kept
// keys written to a sound one.
TEST_F(SettingsTest, AFileTooLargeKeepsEveryKeyItHolds) {
    // Ends without a comma or a closing brace, so that each case can add its own continuation.
    const std::string keys = "{\n  \"bgm\": \"40\",\n  \"initialSetting\": \"true\",\n  \"time\": \"4567\"";
    // Grows to at least 2 << 20 = 2097152 bytes of lines that are not valid JSON.
    std::string junk;
    while (junk.size() < (2 << 20)) junk += "\n  \"junk\" 0,";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"one value of 2 MB", "{\n  \"bgm\": \"40\",\n  \"big\": \"" + std::string(2 << 20, 'x') +
                                  "\",\n  \"initialSetting\": \"true\",\n  \"time\": \"4567\"\n}\n"},
        {"2 MB of junk after its keys", keys + junk + "\n}\n"},
        {"CR only, a line of 1 MB after its keys", keys + ",\r" + std::string(1 << 20, ' ') + "\"x\"\r}\r"},
    };
    for (const auto& c : cases) {
        writeFile(c.text);
        engine::LogCapture capture;
        Settings* s = restart();
        EXPECT_EQ(s->getIntegerForKey("bgm"), 40) << c.name;
        EXPECT_TRUE(s->getBoolForKey("initialSetting")) << c.name;
        EXPECT_EQ(s->getIntegerForKey("time"), 4567) << c.name;
        // The three are bgm, initialSetting and time; the huge value in the first case is not
        // counted among them.
        EXPECT_TRUE(capture.contains("settings.json is damaged; 3 keys kept")) << c.name;
        EXPECT_EQ(slurp(dir.file(std::string(Settings::FILE_NAME) + ".damaged")), c.text) << c.name;
        // A second restart reads the new file, so the kept keys have been written and not just
        // held in memory.
        EXPECT_EQ(restart()->getIntegerForKey("time"), 4567) << c.name;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(entry);
    }
}

// A save round retries a write that failed, and only then.
TEST_F(SettingsTest, RetryUnsavedWritesOnlyWhatAFailedWriteLeft) {
    auto writes = [] { return FileUtils::getInstance()->getCounters().writes; };
    Settings::retryUnsaved();  // no store yet: nothing to write, and none is made
    EXPECT_EQ(writes(), 0u);
    Settings* s = Settings::getInstance();
    s->setIntegerForKey("bgm", 40);
    const uint64_t start = writes();
    Settings::retryUnsaved();
    EXPECT_EQ(writes(), start);

    // The injector refers to this variable, so setting it to 0 later ends the fault without a new
    // injector.
    int fault = ENOSPC;
    FileUtils::getInstance()->setFaultInjector(
        [&](FileUtils::Operation op, const std::string&) { return op == FileUtils::Operation::WRITE ? fault : 0; });
    s->setIntegerForKey("bgm", 30);
    Settings::retryUnsaved();
    // Failed attempts count as writes too: one from the set and one from the retry.
    EXPECT_EQ(writes(), start + 2);
    fault = 0;
    Settings::retryUnsaved();
    Settings::retryUnsaved();
    // The first retry saves the value, the second finds nothing left to do, so the two add one
    // write.
    EXPECT_EQ(writes(), start + 3);
    EXPECT_EQ(restart()->getIntegerForKey("bgm"), 30);
}

// The store writes its values as text, but a file edited by hand may hold real numbers and
// booleans. These are converted on reading, so true reads as 1 for an integer.
TEST_F(SettingsTest, HandWrittenValuesOfAnyJsonTypeAreRead) {
    writeFile(R"({"bgm": 50, "line": true, "hint": "7", "factor": 0.5, "odd": [1], "word": "abc"})");
    engine::LogCapture capture;
    Settings* s = restart();
    EXPECT_EQ(s->getIntegerForKey("bgm"), 50);
    EXPECT_TRUE(s->getBoolForKey("line"));
    EXPECT_EQ(s->getIntegerForKey("line"), 1);
    EXPECT_EQ(s->getIntegerForKey("hint"), 7);
    EXPECT_EQ(s->getFloatForKey("factor"), 0.5f);
    // An array has no reading as a value: the key is named in the log and treated as missing.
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
    // The file inside keeps the folder from being empty, so a new file cannot be renamed over it.
    std::filesystem::create_directories(dir.file(std::string(Settings::FILE_NAME) + "/blocker"));
    engine::LogCapture capture;
    s->setIntegerForKey("time", 13);
    // The value is still unsaved, so a flush tries again and reports the failure.
    EXPECT_FALSE(s->flush());
    EXPECT_TRUE(capture.contains(Settings::FILE_NAME));
    EXPECT_EQ(s->getIntegerForKey("time"), 13);
}

// A full disk, then a folder that refuses renames with an unreadable file in it.
TEST_F(SettingsTest, AFailedWriteIsReportedAndMadeAgainByTheNextOne) {
    // Declared before the handlers that add to it by reference.
    std::vector<int> failures;
    Settings* s = Settings::getInstance();
    s->setWriteFailureHandler([&](int error) { failures.push_back(error); });
    int fault = ENOSPC;
    FileUtils::getInstance()->setFaultInjector(
        [&](FileUtils::Operation op, const std::string&) { return op == FileUtils::Operation::WRITE ? fault : 0; });
    s->setIntegerForKey("bgm", 40);
    EXPECT_EQ(failures, std::vector<int>{ENOSPC});
    // The failed write leaves no partial file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.file(Settings::FILE_NAME)));
    fault = 0;
    s->setIntegerForKey("se", 70);
    // The write that succeeds is not reported, and it carries "bgm" along with "se", as the
    // restart below shows.
    EXPECT_EQ(failures.size(), 1u);
    s = restart();
    EXPECT_EQ(s->getIntegerForKey("bgm"), 40);
    EXPECT_EQ(s->getIntegerForKey("se"), 70);

    const std::string path = dir.file(Settings::FILE_NAME);
    const std::string before = slurp(path);
    bool renames = false;
    FileUtils::getInstance()->setFaultInjector([&](FileUtils::Operation op, const std::string& p) {
        // Reads of this one path fail with EIO, renames with EROFS until `renames` is set. With
        // neither possible, the store can neither learn what the file holds nor move it out of the
        // way.
        if (op == FileUtils::Operation::READ && p == path) return EIO;
        return op == FileUtils::Operation::RENAME && !renames ? EROFS : 0;
    });
    engine::LogCapture capture;
    s = restart();
    EXPECT_TRUE(capture.contains(path + " cannot be read (Input/output error)"));
    EXPECT_TRUE(capture.contains(path + " stays where it is and is not written over"));
    // Set again on the new store, so that its failures are heard as well.
    s->setWriteFailureHandler([&](int error) { failures.push_back(error); });
    s->setIntegerForKey("bgm", 10);
    EXPECT_FALSE(s->flush());
    // ENOSPC is from the full disk above; then the set and the flush each fail once with EROFS.
    EXPECT_EQ(failures, (std::vector<int>{ENOSPC, EROFS, EROFS}));
    // The store would rather stay unsaved than replace a file whose contents it could not read.
    EXPECT_EQ(slurp(path), before);
    EXPECT_EQ(s->getIntegerForKey("bgm"), 10);
    renames = true;
    // Renames work again: the old file moves to the .unreadable name and the pending value is
    // written in its place.
    EXPECT_TRUE(s->flush());
    EXPECT_EQ(slurp(path + ".unreadable"), before);
    // The read fault is still on until here; the last restart needs it gone.
    FileUtils::getInstance()->setFaultInjector(nullptr);
    EXPECT_EQ(restart()->getIntegerForKey("bgm"), 10);
}

}  // namespace

/*
 * Runs FileUtils against real files in a temporary folder: name lookup through search paths and
 * its memory of answers, atomic writes, bounded reads of saved files, moving files aside and
 * batched folder syncs. The tests share one fixture, which makes a new instance for each test, and
 * three helpers that reach the disk without going through FileUtils, so that its answers are
 * checked from outside. Failures come from real obstacles, from child processes that are killed or
 * limited, or from a fault injector that returns an errno, where 0 means no fault.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace fs = std::filesystem;
using engine::FileUtils;

namespace {

// Writes behind FileUtils' back, so it neither updates what lookups remember nor adds to the write
// counter. The stream is a temporary that closes at the end of its statement, so the file is
// complete on return.
void put(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so comparing with non-empty text also
// proves that the file is there.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lists files and folders at every depth by full path, hidden names included, so a temporary left
// behind shows up. Being a set, it compares whatever order the disk lists them in. It throws if
// the folder does not exist.
std::set<std::string> entries(const std::string& folder) {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) out.insert(e.path().string());
    return out;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An instance left from an earlier test would bring its search paths, remembered lookups,
        // counters and fault injector along, so it is dropped before a new one is made.
        FileUtils::destroyInstance();
        fu = FileUtils::getInstance();
        fu->setResourceRoot(dir.path());
        fu->setWritablePath(dir.file("save"));
    }
    // Runs before the fixture's members are destroyed, so the instance goes while dir still
    // exists.
    void TearDown() override { FileUtils::destroyInstance(); }

    TempDir dir;
    // Borrowed from the singleton and valid from SetUp to TearDown; never deleted through this
    // pointer.
    FileUtils* fu = nullptr;
};

TEST_F(FileUtilsTest, FirstSearchPathHoldingTheFileWinsAndDuplicatesAreKept) {
    put(dir.file("res/a/both.txt"), "a");
    put(dir.file("res/b/both.txt"), "b");
    put(dir.file("res/b/only-b.txt"), "b");
    put(dir.file("res/b/sub/deep.txt"), "deep");
    put(dir.file("elsewhere/abs.txt"), "abs");
    put(dir.file("root.txt"), "root");

    fu->addSearchPath("res/a");
    fu->addSearchPath("res/b");
    fu->addSearchPath("res/a");
    fu->addSearchPath(dir.file("elsewhere"));
    // Paths are handed back as they were given, relative ones not joined to the root, and the
    // second "res/a" stays in its place.
    EXPECT_EQ(fu->getSearchPaths(),
              (std::vector<std::string>{"res/a", "res/b", "res/a", dir.file("elsewhere")}));

    struct Case {
        const char* name;
        std::string expected;
    } cases[] = {
        {"both.txt", dir.file("res/a/both.txt")},
        {"only-b.txt", dir.file("res/b/only-b.txt")},
        {"sub/deep.txt", dir.file("res/b/sub/deep.txt")},
        {"abs.txt", dir.file("elsewhere/abs.txt")},
        {"root.txt", ""},  // the root is not searched once paths are set
        {"missing.txt", ""},
        {"sub", ""},  // a folder is not a file
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fu->fullPathForFilename(c.name), c.expected) << c.name;
        // An empty expected path stands for "not found", so one table checks both calls and they
        // cannot disagree.
        EXPECT_EQ(fu->isFileExist(c.name), !c.expected.empty()) << c.name;
    }

    // Replaces the whole list instead of adding to it. With the order turned round, the same name
    // now leads to the copy in res/b.
    fu->setSearchPaths({"res/b", "res/a"});
    EXPECT_EQ(fu->fullPathForFilename("both.txt"), dir.file("res/b/both.txt"));
}

// A list added at once lands after the paths already there, in its order, its
// repeats kept, and is searched as if added one by one.
TEST_F(FileUtilsTest, AListOfSearchPathsAddedAtOnceGoesAtTheEndInOrderWithItsRepeats) {
    put(dir.file("res/a/both.txt"), "a");
    put(dir.file("res/b/both.txt"), "b");
    put(dir.file("res/c/late.txt"), "c");
    fu->addSearchPath("res/b");
    // This lookup has to come before the paths are added: it plants a remembered miss that
    // addSearchPaths must then drop.
    EXPECT_EQ(fu->fullPathForFilename("late.txt"), "") << "a miss, remembered";

    fu->addSearchPaths({"res/a", "res/c", "res/a"});
    EXPECT_EQ(fu->getSearchPaths(), (std::vector<std::string>{"res/b", "res/a", "res/c", "res/a"}));
    EXPECT_EQ(fu->fullPathForFilename("both.txt"), dir.file("res/b/both.txt")) << "the earlier path still wins";
    EXPECT_EQ(fu->fullPathForFilename("late.txt"), dir.file("res/c/late.txt")) << "the miss forgotten";
    // The folders match the paths one to one, the repeat included, now joined to the root: four
    // paths give four folders, and the last is res/a again.
    std::vector<std::string> folders = fu->getSearchFolders(nullptr);
    EXPECT_EQ(folders.size(), 4u);
    EXPECT_EQ(folders.back(), dir.file("res/a"));

    // An empty list is allowed and changes nothing.
    fu->addSearchPaths({});
    EXPECT_EQ(fu->getSearchPaths().size(), 4u);
}

// Each folder is listed once and each name's answer remembered: the answer holds
// until something it depends on changes.
TEST_F(FileUtilsTest, LookupsAreRememberedUntilThePathsOrTheFileChange) {
    put(dir.file("res/a/here.txt"), "a");
    fu->setSearchPaths({"res/a", "res/b", "res/a"});
    // Makes one lookup, checks its answer and returns how many times that lookup went to the disk.
    // Taking the difference keeps the counts independent of what earlier lookups cost.
    auto probesFor = [&](const std::string& name, const std::string& expected) {
        const uint64_t before = fu->getCounters().probes;
        EXPECT_EQ(fu->fullPathForFilename(name), expected) << name;
        return fu->getCounters().probes - before;
    };
    EXPECT_EQ(probesFor("here.txt", dir.file("res/a/here.txt")), 1u) << "res/a listed";
    // The count is 1 + 3: one listing of res/b, which does not exist yet, then one check for each
    // of the three search paths, the repeated res/a counted again.
    EXPECT_EQ(probesFor("also.txt", ""), 4u) << "res/b listed, then each folder checked for late entries";
    EXPECT_EQ(probesFor("here.txt", dir.file("res/a/here.txt")), 0u);
    EXPECT_EQ(probesFor("also.txt", ""), 0u) << "a miss is remembered too";

    // A file written, moved or removed here is seen at once, first folder still winning.
    ASSERT_TRUE(fu->createDirectory(dir.file("res/b")));
    ASSERT_TRUE(fu->writeStringToFile("b", dir.file("res/b/also.txt")));
    // Zero probes means that writing through FileUtils itself corrected the remembered miss,
    // without a new look at the disk.
    EXPECT_EQ(probesFor("also.txt", dir.file("res/b/also.txt")), 0u);
    ASSERT_TRUE(fu->writeStringToFile("a", dir.file("res/a/also.txt")));
    // Replacing a miss is not enough: a hit in res/b must also give way once the same name appears
    // in the earlier res/a.
    EXPECT_EQ(probesFor("also.txt", dir.file("res/a/also.txt")), 0u);
    EXPECT_EQ(fu->moveAside(dir.file("res/a/also.txt"), "old"), dir.file("res/a/also.txt.old"));
    // With the res/a copy moved away, the answer falls back to the later folder's copy, while the
    // moved file can be found under its new name.
    EXPECT_EQ(probesFor("also.txt", dir.file("res/b/also.txt")), 0u);
    EXPECT_EQ(fu->fullPathForFilename("also.txt.old"), dir.file("res/a/also.txt.old"));
    ASSERT_TRUE(fu->removeFile(dir.file("res/a/here.txt")));
    EXPECT_EQ(fu->fullPathForFilename("here.txt"), "");
    // A name with a folder in it depends on a subfolder that was made after res/a was listed, so
    // that has to be noticed as well.
    ASSERT_TRUE(fu->createDirectory(dir.file("res/a/sub")));
    ASSERT_TRUE(fu->writeStringToFile("a", dir.file("res/a/sub/also.txt")));
    EXPECT_EQ(fu->fullPathForFilename("sub/also.txt"), dir.file("res/a/sub/also.txt"));

    // A file put there by other means is found by the first lookup of its name.
    put(dir.file("res/b/put.txt"), "b");
    // This name was never asked for before, so no miss is remembered for it. The check for late
    // entries finds it although res/b was already listed.
    EXPECT_EQ(fu->fullPathForFilename("put.txt"), dir.file("res/b/put.txt"));

    // New paths or a new root are searched afresh.
    put(dir.file("res/c/late.txt"), "c");
    fu->setSearchPaths({"res/a"});
    // Narrowing the list to res/a makes this a miss, and adding res/c must undo it.
    EXPECT_EQ(fu->fullPathForFilename("late.txt"), "");
    fu->addSearchPath("res/c");
    EXPECT_EQ(fu->fullPathForFilename("late.txt"), dir.file("res/c/late.txt"));
    put(dir.file("other/res/a/late.txt"), "other");
    // Relative search paths hang on the root, so "res/a" now means other/res/a, and the remembered
    // answer in the former res/c no longer holds.
    fu->setResourceRoot(dir.file("other"));
    EXPECT_EQ(fu->fullPathForFilename("late.txt"), dir.file("other/res/a/late.txt"));

    // Counts the three writeStringToFile calls above. Making folders, moving aside, removing, and
    // files placed by put() do not add to it.
    EXPECT_EQ(fu->getCounters().writes, 3u);
}

// A listing tells files from folders by itself; a link counts as what it leads to.
TEST_F(FileUtilsTest, ALinkInASearchFolderCountsAsWhatItLeadsTo) {
    put(dir.file("res/a/real.txt"), "a");
    put(dir.file("res/b/beyond.txt"), "b");
    fs::create_directories(dir.file("res/a/folder.txt"));
    // A link to a file is found under the link's own path, not the path it leads to; a link to a
    // folder is no more a file than the folder is.
    fs::create_symlink(dir.file("res/a/real.txt"), dir.file("res/a/link.txt"));
    fs::create_symlink(dir.file("res/a/folder.txt"), dir.file("res/a/folder-link.txt"));
    // The link has the same name as a real file in the later res/b. Taking it for a file would
    // hide that one behind a path that cannot be opened.
    fs::create_symlink(dir.file("res/a/gone.txt"), dir.file("res/a/beyond.txt"));
    fu->setSearchPaths({"res/a", "res/b"});
    EXPECT_EQ(fu->fullPathForFilename("real.txt"), dir.file("res/a/real.txt"));
    EXPECT_EQ(fu->fullPathForFilename("link.txt"), dir.file("res/a/link.txt"));
    EXPECT_EQ(fu->fullPathForFilename("folder.txt"), "");
    EXPECT_EQ(fu->fullPathForFilename("folder-link.txt"), "");
    EXPECT_EQ(fu->fullPathForFilename("beyond.txt"), dir.file("res/b/beyond.txt")) << "a dangling link holds nothing";
}

TEST_F(FileUtilsTest, WithoutSearchPathsTheRootIsSearchedAndAbsoluteNamesAreUsedAsTheyAre) {
    put(dir.file("root.txt"), "root");
    put(dir.file("res/a/nested.txt"), "nested");
    EXPECT_EQ(fu->fullPathForFilename("root.txt"), dir.file("root.txt"));
    // Searching the root does not go down into its subfolders: a nested file needs its relative
    // path, as on the next line.
    EXPECT_EQ(fu->fullPathForFilename("nested.txt"), "");
    EXPECT_EQ(fu->fullPathForFilename("res/a/nested.txt"), dir.file("res/a/nested.txt"));

    fu->addSearchPath("res/a");
    // An absolute name goes past the search paths, but the file must still exist, as the missing
    // one shows.
    EXPECT_EQ(fu->fullPathForFilename(dir.file("root.txt")), dir.file("root.txt"));
    EXPECT_EQ(fu->fullPathForFilename(dir.file("gone.txt")), "");
}

TEST_F(FileUtilsTest, WholeFileReadsKeepEveryByteAndLogMissingFiles) {
    // The length is given because the text holds a zero byte; without it the string would end
    // after "a".
    const std::string bytes("a\0b\r\n\xff", 6);
    put(dir.file("blob.bin"), bytes);
    EXPECT_EQ(fu->getStringFromFile("blob.bin"), bytes);
    EXPECT_EQ(fu->getDataFromFile(dir.file("blob.bin")), std::vector<uint8_t>(bytes.begin(), bytes.end()));

    put(dir.file("empty.txt"), "");
    // An empty file and a missing one both read as "", so the log is what tells them apart:
    // silence for the first, the name for the second.
    engine::LogCapture capture;
    EXPECT_EQ(fu->getStringFromFile("empty.txt"), "");
    EXPECT_TRUE(capture.lines().empty());

    EXPECT_EQ(fu->getStringFromFile("nothing.csv"), "");
    EXPECT_TRUE(fu->getDataFromFile("nothing.png").empty());
    EXPECT_TRUE(capture.contains("nothing.csv"));
    EXPECT_TRUE(capture.contains("nothing.png"));
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlashAndIsCreated) {
    // None of the three nested folders exists yet, and the path is given without its final slash,
    // so that callers may append a file name directly to what they get back.
    fu->setWritablePath(dir.file("deep/er/save"));
    std::string path = fu->getWritablePath();
    EXPECT_EQ(path, dir.file("deep/er/save/"));
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(FileUtilsTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    std::string target = fu->getWritablePath() + "Item.csv";
    // The long text goes first: had the three new bytes been written over it in place, 4997 old
    // ones would follow them.
    ASSERT_TRUE(fu->writeStringToFile(std::string(5000, 'x'), target));
    ASSERT_TRUE(fu->writeDataToFile({'n', 'e', 'w'}, target));
    EXPECT_EQ(slurp(target), "new");
    // The folder must hold the target and nothing else, which rules out a leftover temporary under
    // any name.
    EXPECT_EQ(entries(fu->getWritablePath()), std::set<std::string>{target});
}

TEST_F(FileUtilsTest, FailedWriteReportsFalseLogsTheFileAndLeavesNoTemporary) {
    put(dir.file("folder/inside.txt"), "keep");
    put(dir.file("plain.txt"), "plain");
    const std::string cases[] = {
        dir.file("folder"),            // the target is a folder
        dir.file("missing/new.txt"),   // its folder does not exist
        dir.file("plain.txt/new.txt"), // its "folder" is a file
        dir.file("folder/"),           // no file name at all
        "/proc/escape-cannot-write.txt",
    };
    // Taken before the failing writes and compared after them, so any file or folder they leave
    // behind shows up, wherever in the tree it is.
    auto before = entries(dir.path());
    for (const std::string& target : cases) {
        // A new capture for each target, so that a message about an earlier one cannot satisfy
        // this check.
        engine::LogCapture capture;
        EXPECT_FALSE(fu->writeStringToFile("data", target)) << target;
        EXPECT_TRUE(capture.contains(target)) << target;
    }
    EXPECT_EQ(entries(dir.path()), before);
    EXPECT_EQ(slurp(dir.file("folder/inside.txt")), "keep");
    EXPECT_EQ(slurp(dir.file("plain.txt")), "plain");
}

// A full disk, made with a file-size limit so that it works for every user.
TEST_F(FileUtilsTest, WriteOnAFullDiskFailsAndKeepsTheOldFile) {
    std::string target = fu->getWritablePath() + "Condition.csv";
    ASSERT_TRUE(fu->writeStringToFile("old save", target));
    auto writeWithFullDisk = [&]() -> int {
        // Writing past the limit raises SIGXFSZ, which kills the process by default. Ignored, it
        // lets the write fail with an error, as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit;
        // At 4096 bytes the start of the 100000 fits and the rest does not, so the failure comes
        // when part of the data has been written. The hard limit is lowered too, and an ordinary
        // user could not raise it again.
        limit.rlim_cur = limit.rlim_max = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        engine::LogCapture capture;
        bool wrote = fu->writeStringToFile(std::string(100000, 'n'), target);
        // After the failure the tree may hold just the save folder and the old file, so the
        // half-written temporary must be gone.
        std::set<std::string> expected{dir.file("save"), target};
        bool clean = entries(dir.path()) == expected;
        return !wrote && slurp(target) == "old save" && clean && capture.contains(target) ? 0 : 1;
    };
    // EXPECT_EXIT runs this in a child process, so the limit and the ignored signal do not reach
    // the other tests. The child's exit code carries the result: 0 when every check held.
    EXPECT_EXIT(_exit(writeWithFullDisk()), ::testing::ExitedWithCode(0), "");
}

// A writer killed at any moment leaves either the old or the new content, whole.
TEST_F(FileUtilsTest, WriterKilledMidWriteLeavesAWholeFile) {
    std::string target = fu->getWritablePath() + "Item.csv";
    // The two texts differ in length and in every byte, so a shortened or mixed file equals
    // neither of them.
    const std::string oldText(300000, 'o');
    const std::string newText(200000, 'n');
    // Each round waits 700 microseconds longer before the kill, from 0 to 7700, to strike at
    // different points of the write.
    for (int round = 0; round < 12; ++round) {
        ASSERT_TRUE(fu->writeStringToFile(oldText, target));
        // The child sends one byte when it is about to write, and the parent waits for it, so the
        // delay is not used up by starting the process.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            char go = 1;
            if (write(ready[1], &go, 1) != 1) _exit(2);
            // Loops until killed, taking the new text on even turns and the old one on odd turns,
            // so the file keeps changing.
            for (int i = 0;; ++i) fu->writeStringToFile(i % 2 ? oldText : newText, target);
        }
        char go = 0;
        ASSERT_EQ(read(ready[0], &go, 1), 1);
        usleep(static_cast<useconds_t>(round * 700));
        // SIGKILL cannot be caught, so the writer gets no chance to tidy up. What is on the disk
        // is what a sudden death leaves.
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone before the file is read, so that nothing can still be
        // replacing it.
        waitpid(child, &status, 0);
        close(ready[0]);
        close(ready[1]);
        std::string text = slurp(target);
        EXPECT_TRUE(text == oldText || text == newText) << "round " << round << ": " << text.size() << " bytes";
    }
}

// A writer killed mid-write leaves its temporary behind: the first write into the
// folder removes those of dead processes and leaves those that may still be renamed;
// later writes list the folder no more.
TEST_F(FileUtilsTest, TheFirstWriteIntoAFolderRemovesTemporariesLeftByDeadWriters) {
    pid_t dead = fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) _exit(0);
    // The child must be reaped as well as ended: until then its process id still exists and would
    // pass for a live writer.
    waitpid(dead, nullptr, 0);
    pid_t alive = fork();
    ASSERT_GE(alive, 0);
    if (alive == 0) {
        // Sleeps until the parent kills it, which keeps its process id in use while the folder is
        // being cleaned.
        pause();
        _exit(0);
    }
    const std::string folder = fu->getWritablePath();
    const std::string deadPid = std::to_string(dead), alivePid = std::to_string(alive);
    // A temporary is named by a leading dot, the target's name, ".tmp.", the writer's process id
    // and a number. Whether it goes depends on the process id, not on the number or on which file
    // it was for.
    const struct {
        std::string name;
        bool kept;
    } cases[] = {
        {".Item.csv.tmp." + deadPid + ".0", false},
        {".Item.csv.tmp." + deadPid + ".7", false},
        {".Item.csv.tmp." + alivePid + ".0", true},                   // another writer, still at work
        {".Item.csv.tmp." + std::to_string(getpid()) + ".99", true},  // another thread of ours
        {".Condition.csv.tmp." + deadPid + ".0", false},              // another file's, as dead
        {".Item.csv.tmp.x.0", true},                                  // not ours to judge
        {"Item.csv.tmp." + deadPid + ".0", true},                     // not a hidden temporary
    };
    // Placed by put(), so that the write below is the instance's first into this folder and does
    // the cleaning.
    for (const auto& c : cases) put(folder + c.name, "half");
    ASSERT_TRUE(fu->writeStringToFile("whole", folder + "Item.csv"));
    kill(alive, SIGKILL);
    waitpid(alive, nullptr, 0);
    for (const auto& c : cases) EXPECT_EQ(fs::exists(folder + c.name), c.kept) << c.name;
    EXPECT_EQ(slurp(folder + "Item.csv"), "whole");

    // It belongs to a dead process like those removed above, so its survival shows that the second
    // write did not look through the folder again.
    const std::string late = folder + ".Hint.csv.tmp." + deadPid + ".3";
    put(late, "half");
    ASSERT_TRUE(fu->writeStringToFile("again", folder + "Item.csv"));
    EXPECT_TRUE(fs::exists(late)) << "the folder was cleaned once already";
    // The cleaning is remembered for each folder, not once for the instance: the first write into
    // another folder cleans that one.
    put(dir.file("other/.Item.csv.tmp." + deadPid + ".0"), "half");
    ASSERT_TRUE(fu->writeStringToFile("first", dir.file("other/Item.csv")));
    EXPECT_FALSE(fs::exists(dir.file("other/.Item.csv.tmp." + deadPid + ".0"))) << "each folder once";
}

TEST_F(FileUtilsTest, ASavedFileThatIsThereButCannotBeReadIsToldFromAMissingOne) {
    using Read = FileUtils::SavedRead;
    const std::string folder = fu->getWritablePath();
    put(folder + "plain", "a,b\n1,2");
    put(folder + "empty", "");
    fs::create_directories(folder + "folder");
    // Opening this link fails just like opening a missing file. It must count as unreadable, since
    // something does stand at that path.
    fs::create_symlink(folder + "gone", folder + "dangling");
    put(folder + "locked", "secret");
    // Opening a pipe for reading normally blocks until a writer comes, and there is none here, so
    // it has to be recognised without such a wait.
    ASSERT_EQ(mkfifo((folder + "pipe").c_str(), 0600), 0);
    // Sparse: refused from its size, so it is never read into memory.
    {
        std::ofstream big(folder + "big", std::ios::binary);
        // Seeking to the last offset and writing one byte gives a file of 64 * 1048576 = 67108864
        // bytes, the size quoted in the expected reason, with hardly any disk space used.
        big.seekp((64 << 20) - 1);
        big.put('x');
    }
    // The refusal is injected, as file permissions would not stop a root user from reading. It
    // applies to this one path, and the other files are read normally.
    fu->setFaultInjector([&](FileUtils::Operation op, const std::string& path) {
        return op == FileUtils::Operation::READ && path == folder + "locked" ? EACCES : 0;
    });
    const struct {
        const char* name;
        Read outcome;
        std::string data;
        std::string reason;
    } cases[] = {
        {"missing", Read::MISSING, "", ""},
        {"plain", Read::READ, "a,b\n1,2", ""},
        {"empty", Read::READ, "", ""},
        {"folder", Read::UNREADABLE, "", "a folder"},
        {"dangling", Read::UNREADABLE, "", "a link to nothing"},
        {"locked", Read::UNREADABLE, "", "Permission denied"},
        {"pipe", Read::UNREADABLE, "", "not a plain file"},
        {"big", Read::TOO_LARGE, "", "67108864 bytes, more than 1048576"},
    };
    for (const auto& c : cases) {
        // The bound is 1 << 20 = 1048576 bytes. MISSING comes with no reason, while each refusal
        // explains itself and hands back no data.
        const FileUtils::SavedFile file = fu->readSavedFile(folder + c.name, 1 << 20);
        EXPECT_EQ(file.outcome, c.outcome) << c.name;
        EXPECT_EQ(file.data, c.data) << c.name;
        EXPECT_EQ(file.reason, c.reason) << c.name;
    }
}

// Read a line at a time with a bound on each line and on the whole: a file of any
// size costs bounded memory, and an over-long line only itself.
TEST_F(FileUtilsTest, ASavedFileReadLineByLineKeepsEveryLineWithinItsBounds) {
    using Read = FileUtils::SavedRead;
    using Lines = std::vector<std::string>;
    const std::string folder = fu->getWritablePath();
    // Expected results for a bound of 8 bytes a line, 40 bytes kept and 256 bytes read. A text
    // with n line breaks gives n + 1 lines, so an empty file has one empty line. A line that is
    // too long leaves an empty one in its place and its index in tooLong, so later lines keep
    // their numbers. In these cases plain is true just where joining the lines with LF gives back
    // the file's bytes.
    const struct {
        const char* name;
        std::string text;
        Lines lines;
        std::vector<size_t> tooLong;
        bool cut, plain;
    } cases[] = {
        {"LF", "a,b\n1,2", {"a,b", "1,2"}, {}, false, true},
        {"empty", "", {""}, {}, false, true},
        {"a final line break", "a\n", {"a", ""}, {}, false, true},
        {"CR LF and lone CR", "a\r\nb\rc\r\n", {"a", "b", "c", ""}, {}, false, false},
        {"a line of exactly the bound", "12345678\nx", {"12345678", "x"}, {}, false, true},
        {"a line past the bound", "a\n123456789\nb", {"a", "", "b"}, {1}, false, false},
        {"the last line past the bound", "a\n123456789", {"a", ""}, {1}, false, false},
        // 40 bytes kept with their line ends: the line that passes them is the last.
        {"past the bytes kept", "1234567\n1234567\n1234567\n1234567\n1234567\n1234567\n1234567",
         {"1234567", "1234567", "1234567", "1234567", "1234567", "1234567"}, {}, true, false},
        {"long lines read past up to the bytes read", "a\n" + std::string(300, 'x') + "\nb", {"a"}, {}, true, false},
    };
    for (const auto& c : cases) {
        put(folder + c.name, c.text);
        // Traced for the two cut cases: five lines of 7 characters and a line end make 40 bytes,
        // the sixth passes that and is the last one kept. The 304-byte text stops at 256, inside
        // its long line, which is therefore neither kept nor listed in tooLong.
        const FileUtils::SavedLines file = fu->readSavedLines(folder + c.name, 8, 40, 256);
        EXPECT_EQ(file.outcome, Read::READ) << c.name;
        EXPECT_EQ(file.lines, c.lines) << c.name;
        EXPECT_EQ(file.tooLong, c.tooLong) << c.name;
        EXPECT_EQ(file.cut, c.cut) << c.name;
        EXPECT_EQ(file.plain, c.plain) << c.name;
    }

    fs::create_directories(folder + "folder");
    put(folder + "locked", "secret");
    fu->setFaultInjector([&](FileUtils::Operation op, const std::string& path) {
        return op == FileUtils::Operation::READ && path == folder + "locked" ? EIO : 0;
    });
    // The errno is given beside the text, so a caller can tell the kinds of refusal apart. A
    // missing file is no error: its code is 0 and its reason empty.
    const struct {
        const char* name;
        Read outcome;
        int error;
        const char* reason;
    } refused[] = {
        {"missing", Read::MISSING, 0, ""},
        {"folder", Read::UNREADABLE, EISDIR, "a folder"},
        {"locked", Read::UNREADABLE, EIO, "Input/output error"},
    };
    for (const auto& c : refused) {
        const FileUtils::SavedLines file = fu->readSavedLines(folder + c.name, 8, 40, 256);
        EXPECT_EQ(file.outcome, c.outcome) << c.name;
        EXPECT_EQ(file.error, c.error) << c.name;
        EXPECT_EQ(file.reason, c.reason) << c.name;
        EXPECT_TRUE(file.lines.empty()) << c.name;
    }
}

TEST_F(FileUtilsTest, MovingAsideKeepsEveryByteAndNeverOverwrites) {
    const std::string target = fu->getWritablePath() + "Item.csv";
    const std::string first("id,isGet\n1001,\xff\x00\x01", 16), second = "id,isGet\n1001,1";
    put(target, first);
    // Returns the new path, and the target's name is free again, which is why put() can write it
    // anew on the next line.
    EXPECT_EQ(fu->moveAside(target, "damaged"), target + ".damaged");
    put(target, second);
    // The plain suffix is taken, so numbering starts at 2. Each suffix counts for itself:
    // "unreadable" below gets no number.
    EXPECT_EQ(fu->moveAside(target, "damaged"), target + ".damaged.2");
    // Now a folder stands where the file should be. It is moved with what it holds, under the same
    // rules as a file.
    fs::create_directories(target + "/inside");
    EXPECT_EQ(fu->moveAside(target, "unreadable"), target + ".unreadable");
    EXPECT_EQ(slurp(target + ".damaged"), first);
    EXPECT_EQ(slurp(target + ".damaged.2"), second);
    EXPECT_TRUE(fs::is_directory(target + ".unreadable/inside"));
    EXPECT_FALSE(fs::exists(target));

    // A folder that refuses renames: it stays where it is, said in the log.
    put(target, second);
    // Renames fail from here on; other operations go on working.
    fu->setFaultInjector([](FileUtils::Operation op, const std::string&) {
        return op == FileUtils::Operation::RENAME ? EROFS : 0;
    });
    engine::LogCapture capture;
    // An empty string means that nothing was moved. The error is also kept for getLastWriteError,
    // as for a failed write.
    EXPECT_EQ(fu->moveAside(target, "damaged"), "");
    EXPECT_TRUE(capture.contains("cannot move '" + target + "' aside: Read-only file system"));
    EXPECT_EQ(fu->getLastWriteError(), EROFS);
    EXPECT_EQ(slurp(target), second);
    // With ".damaged" and ".damaged.2" taken, ".3" would be the next name, and the failed move
    // must not leave it behind.
    EXPECT_FALSE(fs::exists(target + ".damaged.3"));
}

// Faults a root user cannot make with permissions: a full disk, a read-only folder,
// a rename that fails.
// Each write syncs its data at once; in a batch the folders' entries are synced
// once each when the outermost batch closes, and not before.
TEST_F(FileUtilsTest, InABatchEachFolderIsSyncedOnceWhenTheOutermostCloses) {
    const std::string folder = fu->getWritablePath();
    // Made before the injector is set, so that no sync from making this folder gets into the list.
    ASSERT_TRUE(fu->createDirectory(folder + "more"));
    std::vector<std::string> synced;
    // Used here as a spy: it notes the folder's name at each folder sync and returns 0, so the
    // operation goes on unharmed.
    fu->setFaultInjector([&](FileUtils::Operation op, const std::string& path) {
        if (op == FileUtils::Operation::SYNC_FOLDER) synced.push_back(fs::path(path).filename().string());
        return 0;
    });
    ASSERT_TRUE(fu->writeStringToFile("alone", folder + "alone.csv"));
    EXPECT_EQ(synced.size(), 1u) << "outside a batch, at once";
    synced.clear();
    {
        FileUtils::FolderSyncBatch outer;
        {
            // The end of this inner scope must not sync anything, because the outer batch is still
            // open.
            FileUtils::FolderSyncBatch inner;
            ASSERT_TRUE(fu->writeStringToFile("a", folder + "a.csv"));
        }
        ASSERT_TRUE(fu->writeStringToFile("b", folder + "b.csv"));
        ASSERT_TRUE(fu->writeStringToFile("c", folder + "more/c.csv"));
        EXPECT_NE(fu->moveAside(folder + "alone.csv", "old"), "");
        // Three writes and a move have been made, yet no folder has been synced. The files can
        // already be read, so what a batch delays is the sync and not the write.
        EXPECT_TRUE(synced.empty());
        EXPECT_EQ(slurp(folder + "b.csv"), "b") << "written and in place already";
    }
    // Sorted because the order in which the folders are synced is not promised.
    std::sort(synced.begin(), synced.end());
    // Two writes and the move touched the save folder and one write touched "more", so four
    // changes cost two syncs. The writable path ends with a slash, so parent_path() first takes
    // that off to leave the folder's own name.
    EXPECT_EQ(synced, (std::vector<std::string>{"more", fs::path(folder).parent_path().filename().string()}));
}

TEST_F(FileUtilsTest, InjectedWriteFaultsFailTheWriteAndKeepTheOldFile) {
    const std::string target = fu->getWritablePath() + "Condition.csv";
    ASSERT_TRUE(fu->writeStringToFile("old save", target));
    // WRITE faults strike while the temporary is being filled, the RENAME fault when it is
    // complete but not yet in place. Both must remove it and leave the target alone.
    const struct {
        FileUtils::Operation op;
        int error;
    } cases[] = {
        {FileUtils::Operation::WRITE, ENOSPC},
        {FileUtils::Operation::WRITE, EROFS},
        {FileUtils::Operation::RENAME, EIO},
    };
    for (const auto& c : cases) {
        // Each case replaces the injector of the one before it, and the last stays active until it
        // is cleared after the loop.
        fu->setFaultInjector([&](FileUtils::Operation op, const std::string&) { return op == c.op ? c.error : 0; });
        engine::LogCapture capture;
        EXPECT_FALSE(fu->writeStringToFile("new save", target)) << c.error;
        EXPECT_EQ(fu->getLastWriteError(), c.error);
        EXPECT_TRUE(capture.contains(std::string("cannot write '") + target + "': " + std::strerror(c.error)));
        EXPECT_EQ(slurp(target), "old save");
        EXPECT_EQ(entries(fu->getWritablePath()), std::set<std::string>{target});
    }
    // With the faults gone the same write succeeds, and that success sets the last error back to
    // 0.
    fu->setFaultInjector(nullptr);
    EXPECT_TRUE(fu->writeStringToFile("new save", target));
    EXPECT_EQ(fu->getLastWriteError(), 0);
    EXPECT_EQ(slurp(target), "new save");
}

TEST_F(FileUtilsTest, RemoveFileAndCreateDirectory) {
    EXPECT_TRUE(fu->createDirectory(dir.file("a/b/c")));
    EXPECT_TRUE(fs::is_directory(dir.file("a/b/c")));
    // A folder that already exists counts as success, so callers need not check for it first.
    EXPECT_TRUE(fu->createDirectory(dir.file("a/b/c")));

    put(dir.file("a/file.txt"), "x");
    engine::LogCapture capture;
    // A plain file in the folder's place is a failure, named in the log; the file itself is still
    // there to be removed below.
    EXPECT_FALSE(fu->createDirectory(dir.file("a/file.txt")));
    EXPECT_TRUE(capture.contains("a/file.txt"));

    EXPECT_TRUE(fu->removeFile(dir.file("a/file.txt")));
    EXPECT_FALSE(fs::exists(dir.file("a/file.txt")));
    // Removing the same file again reports false: the result says whether a file was removed, not
    // whether the path is free.
    EXPECT_FALSE(fu->removeFile(dir.file("a/file.txt")));
}

}  // namespace

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <set>
#include <string>

#include "../Common/TableTestFixture.h"
#include "Common/CsvData.h"
#include "Common/SaveAlert.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "engine/Log.h"
#include "engine/SaveQueue.h"
#include "engine/Settings.h"

namespace {

class CsvManagerTest : public TableTest {
protected:
    CsvManager* tables() { return CsvManager::getInstance(); }
};

TEST_F(CsvManagerTest, HandsOutOneTablePerFileReadOnce) {
    engine::LogCapture log;
    CsvData* first = tables()->getCsvData("Item.csv");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(tables()->getCsvData("Item.csv"), first);
    // Two requests but one log line: the second request got the table already held, without
    // another read.
    EXPECT_EQ(log.count("Item.csv:デフォルトデータ"), 1u);
    EXPECT_EQ(first->getCount(), 108);
}

TEST_F(CsvManagerTest, HintTableFollowsTheDeviceLanguage) {
    struct Case {
        engine::LanguageType language;
        const char* written;
        const char* untouched;
    };
    const Case cases[] = {
        {engine::LanguageType::JAPANESE, "Hint.csv", "Hint_English.csv"},
        {engine::LanguageType::ENGLISH, "Hint_English.csv", "Hint.csv"},
        {engine::LanguageType::KOREAN, "Hint_English.csv", "Hint.csv"},
    };
    for (const Case& c : cases) {
        restart();
        setLanguage(c.language);
        CsvData* hints = tables()->getCsvData("Hint.csv");
        EXPECT_EQ(tables()->getCsvData(c.written), hints);
        EXPECT_EQ(hints->getFileName(), c.written);
        hints->setValue("3001", "isOpen", "1");
        tables()->saveAll();
        EXPECT_TRUE(exists(saveDir.file(c.written)));
        EXPECT_FALSE(exists(saveDir.file(c.untouched)));
        std::remove(saveDir.file(c.written).c_str());
    }
}

TEST_F(CsvManagerTest, SaveAllWritesOnlyTheTablesAskedFor) {
    tables()->saveAll();
    EXPECT_FALSE(exists(saveDir.file("Item.csv")));

    tables()->getCsvData("Condition.csv")->setValue("2002", "isComplate", "1");
    tables()->saveAll();
    EXPECT_FALSE(exists(saveDir.file("Item.csv")));
    EXPECT_EQ(saved("Condition.csv").substr(0, 31), "id,isComplate\n2001,0\n2002,1\n200");

    // A table never asked for is loaded and written back as it was.
    EXPECT_TRUE(tables()->save("Item.csv"));
    // Compared with the whole resource file, so a load and save must not alter even a separator or
    // line end.
    EXPECT_EQ(saved("Item.csv"), readFile(std::string(ESCAPE_RESOURCE_ROOT) + "/res/CsvData/Item.csv"));
}

// Every change of progress asks for saveAll: a frame with two changes writes the
// changed table once, at its end, and the tables it did not change not at all.
TEST_F(CsvManagerTest, AFrameWritesEachChangedTableOnceAndUnchangedOnesNot) {
    auto writes = [] { return engine::FileUtils::getInstance()->getCounters().writes; };
    CsvData* items = tables()->getCsvData("Item.csv");
    tables()->getCsvData("Condition.csv");
    uint64_t start = writes();
    tables()->saveAll();
    EXPECT_EQ(writes(), start) << "the pack's copies, unchanged, hold nothing to keep";

    start = writes();
    {
        engine::SaveQueue::Batch frame;
        items->setValue("1001", "isGet", "1");
        tables()->saveAll();
        items->setValue("1002", "isGet", "1");
        tables()->saveAll();
        EXPECT_EQ(writes(), start);
    }
    EXPECT_EQ(writes(), start + 1);
    EXPECT_EQ(saved("Item.csv").substr(0, 37), "id,isGet,isUse\n1001,1,0\n1002,1,0\n1003");

    // A cell set to the value it holds is no change.
    items->setValue("1001", "isGet", "1");
    tables()->saveAll();
    EXPECT_EQ(writes(), start + 1);

    // The next process life reads its saved copies and has nothing to write.
    restart();
    tables()->getCsvData("Item.csv");
    tables()->getCsvData("Condition.csv");
    tables()->saveAll();
    EXPECT_TRUE(tables()->save("Item.csv"));
    EXPECT_EQ(writes(), 0u);

    // A saved copy gone behind the table's back is written again.
    std::remove(saveDir.file("Item.csv").c_str());
    tables()->saveAll();
    EXPECT_EQ(writes(), 1u);
    EXPECT_EQ(saved("Item.csv").substr(0, 23), "id,isGet,isUse\n1001,1,0");
}

// A table still as the pack has it, with no saved copy, holds nothing of the
// player's: a fresh install's save rounds write no table until progress is made.
// A table once saved is written at each change, back to the pack's values too, as
// when a new game starts over a played save.
TEST_F(CsvManagerTest, AFreshInstallWritesNoTableTillProgressIsMadeAndANewGameOverAPlayedSaveWrites) {
    auto writes = [] { return engine::FileUtils::getInstance()->getCounters().writes; };
    const std::string pack = std::string(ESCAPE_RESOURCE_ROOT) + "/res/CsvData/";
    const char* names[] = {"Item.csv", "Condition.csv", "Hint.csv"};
    // As the play screen's first build does: the tables read, a save round in its frame.
    for (const char* name : names) tables()->getCsvData(name);
    {
        engine::SaveQueue::Batch frame;
        tables()->saveAll();
    }
    tables()->getCsvData("Item.csv")->setValue("1001", "isGet", "0");  // the value it holds: no progress
    tables()->saveAll();
    EXPECT_EQ(writes(), 0u);
    for (const char* name : names) EXPECT_FALSE(exists(saveDir.file(name))) << name;

    tables()->getCsvData("Condition.csv")->setValue("2001", "isComplate", "1");
    tables()->saveAll();
    EXPECT_EQ(writes(), 1u);
    EXPECT_EQ(saved("Condition.csv").substr(0, 26), "id,isComplate\n2001,1\n2002,");
    // A new game in the same life writes the played table back to the pack's values.
    ProgressManager::getInstance()->resetAllData();
    EXPECT_EQ(saved("Condition.csv"), readFile(pack + "Condition.csv"));
    EXPECT_FALSE(exists(saveDir.file("Item.csv")));
    EXPECT_FALSE(exists(saveDir.file("Hint.csv")));

    // A new game in a later life, over a played save.
    writeFile(saveDir.file("Item.csv"), "id,isGet,isUse\n1001,1,1\n1002,1,0");
    restart();
    ASSERT_EQ(tables()->getCsvData("Item.csv")->getValue("1001", "isUse"), "1");
    ProgressManager::getInstance()->resetAllData();
    EXPECT_EQ(saved("Item.csv"), readFile(pack + "Item.csv"));
    EXPECT_FALSE(exists(saveDir.file("Hint.csv")));
}

TEST_F(CsvManagerTest, ForwardedChangesAndAFailedSave) {
    // The cells follow the column order id, isGet, isUse, and the new row goes to the end of the
    // table, where getLastValue() finds it below.
    EXPECT_TRUE(tables()->addValue("Item.csv", {"1109", "1", "0"}));
    EXPECT_TRUE(tables()->setValue("Item.csv", "1001", "isGet", "1"));
    EXPECT_TRUE(tables()->removeValue("Item.csv", "1002"));
    CsvData* items = tables()->getCsvData("Item.csv");
    EXPECT_EQ(items->getValue("1001", "isGet"), "1");
    EXPECT_EQ(items->getIndexByID("1002"), -1);
    EXPECT_EQ(items->getLastValue().at("id"), "1109");

    // The save's folder cannot be made: false, logged, nothing written.
    writeFile(saveDir.file("blocked"), "");
    // The path now names an ordinary empty file, so no folder can exist there and the write has
    // nowhere to go.
    engine::FileUtils::getInstance()->setWritablePath(saveDir.file("blocked"));
    engine::LogCapture log;
    EXPECT_FALSE(tables()->save("Item.csv"));
    EXPECT_TRUE(log.contains("Item.csv: could not be saved"));
}

// A full disk, then a read-only folder: the player hears of it once, plays on, and
// the next save that can land writes what the failed ones could not.
TEST_F(CsvManagerTest, AFailedWriteIsMadeAgainAtTheNextSaveAndThePlayerIsToldOnce) {
    // Whether the player has been told outlives a single save, so it is cleared here and again at
    // the end to keep this test and others from affecting each other.
    SaveAlert::resetForTests();
    const auto& alerts = engine::Application::getInstance()->getAlerts();
    const size_t before = alerts.size();
    int fault = ENOSPC;
    // The lambda holds fault by reference, so assigning to it switches the failure on, off or to
    // another error without installing a new injector. Only writes fail; 0 lets an operation go
    // ahead.
    engine::FileUtils::getInstance()->setFaultInjector(
        [&](engine::FileUtils::Operation op, const std::string&) { return op == engine::FileUtils::Operation::WRITE ? fault : 0; });
    CsvData* items = tables()->getCsvData("Item.csv");
    items->setValue("1001", "isGet", "1");
    engine::LogCapture log;
    tables()->saveAll();
    EXPECT_TRUE(log.contains("Item.csv: could not be saved"));
    EXPECT_FALSE(exists(saveDir.file("Item.csv")));
    ASSERT_EQ(alerts.size(), before + 1);
    EXPECT_EQ(alerts.back().message, SaveAlert::message(ENOSPC));

    fault = 0;
    // No cell has changed since the failed save, so this write happens only if the table still
    // counts as unsaved.
    tables()->saveAll();
    EXPECT_EQ(saved("Item.csv").substr(0, 24), "id,isGet,isUse\n1001,1,0\n");

    fault = EROFS;
    items->setValue("1002", "isGet", "1");
    // The error is a different one now, but the player has already been told, so the alert count
    // below must not grow.
    EXPECT_FALSE(tables()->save("Item.csv"));
    tables()->saveAll();
    EXPECT_EQ(alerts.size(), before + 1);
    // The failed saves must leave the earlier file as it was, with row 1002 still absent from its
    // changed form.
    EXPECT_EQ(saved("Item.csv").substr(0, 24), "id,isGet,isUse\n1001,1,0\n");
    fault = 0;
    tables()->saveAll();
    EXPECT_EQ(saved("Item.csv").substr(0, 33), "id,isGet,isUse\n1001,1,0\n1002,1,0\n");
    SaveAlert::resetForTests();
}

// Saved copies that are there and cannot be read at all (no permission, an I/O
// error, nothing but junk): the player is told once, the game goes on from the
// pack's tables, and each copy stays as it was, aside.
TEST_F(CsvManagerTest, ASavedCopyThatCannotBeReadAtAllIsToldToThePlayerOnce) {
    SaveAlert::resetForTests();
    setLanguage(engine::LanguageType::ENGLISH);
    const auto& alerts = engine::Application::getInstance()->getAlerts();
    const struct {
        const char* name;
        int readError;  // 0: the bytes are read and make no sense
        const char* kept;
        std::string message;
    } cases[] = {
        {"Item.csv", EACCES, "Item.csv.unreadable",
         "Your saved progress could not be read.\n\nThe save file may not be read.\n\n"
         "What it held starts over; the file itself is kept as it was."},
        {"Condition.csv", EIO, "Condition.csv.unreadable",
         "Your saved progress could not be read.\n\nReading from the save folder failed. (Input/output error)\n\n"
         "What it held starts over; the file itself is kept as it was."},
        {"Hint.csv", 0, "Hint_English.csv.damaged",
         "Your saved progress could not be read.\n\nThe save file is damaged.\n\n"
         "What it held starts over; the file itself is kept as it was."},
    };
    for (const auto& c : cases) {
        restart();
        SaveAlert::resetForTests();
        const std::string name = c.readError ? c.name : "Hint_English.csv";
        const std::string path = saveDir.file(name);
        const std::string bytes = c.readError ? "id,isGet\n1001,1" : std::string("\x01\xff\x00junk", 7);
        writeFile(path, bytes);
        engine::FileUtils::getInstance()->setFaultInjector([&](engine::FileUtils::Operation op, const std::string& p) {
            return op == engine::FileUtils::Operation::READ && p == path ? c.readError : 0;
        });
        const size_t before = alerts.size();
        CsvData* table = tables()->getCsvData(c.name);
        ASSERT_NE(table, nullptr) << c.name;
        EXPECT_GT(table->getCount(), 50) << c.name;
        ASSERT_EQ(alerts.size(), before + 1) << c.name;
        EXPECT_EQ(alerts.back().title, "Saved progress cannot be read") << c.name;
        EXPECT_EQ(alerts.back().message, c.message) << c.name;
        EXPECT_EQ(readFile(saveDir.file(c.kept)), bytes) << c.name;
        // Once per process life, whatever else cannot be read.
        writeFile(saveDir.file("Hint.csv"), "");
        setLanguage(engine::LanguageType::JAPANESE);
        tables()->getCsvData("Hint.csv");
        setLanguage(engine::LanguageType::ENGLISH);
        EXPECT_EQ(alerts.size(), before + 1) << c.name;
        // The aside copy stays as it was through later saves.
        tables()->saveAll();
        EXPECT_EQ(readFile(saveDir.file(c.kept)), bytes) << c.name;
    }
    // A copy that cannot be read is told again in the next life only if it still cannot be.
    engine::FileUtils::getInstance()->setFaultInjector(nullptr);
    restart();
    SaveAlert::resetForTests();
    const size_t before = alerts.size();
    for (const char* name : {"Item.csv", "Condition.csv", "Hint.csv"}) tables()->getCsvData(name);
    EXPECT_EQ(alerts.size(), before);
    SaveAlert::resetForTests();
}

// Settings a failed write left unsaved land at the next save round, though no
// setting changes again.
TEST_F(CsvManagerTest, ASaveRoundWritesTheSettingsAFailedWriteLeftUnsaved) {
    SaveAlert::resetForTests();
    DataManager* data = DataManager::getInstance();
    int fault = ENOSPC;
    engine::FileUtils::getInstance()->setFaultInjector(
        [&](engine::FileUtils::Operation op, const std::string&) { return op == engine::FileUtils::Operation::WRITE ? fault : 0; });
    data->saveTime(4321);
    data->saveTouchCount(77);
    EXPECT_EQ(readFile(saveDir.file(engine::Settings::FILE_NAME)).find("4321"), std::string::npos);
    fault = 0;
    tables()->saveAll();
    restart();
    EXPECT_EQ(DataManager::getInstance()->getTime(), 4321);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 77);

    // Nothing unsaved: a save round does not write the settings.
    const uint64_t writes = engine::FileUtils::getInstance()->getCounters().writes;
    DataManager::getInstance();
    tables()->saveAll();
    EXPECT_EQ(engine::FileUtils::getInstance()->getCounters().writes, writes);
    SaveAlert::resetForTests();
}

// A save cut short by the process dying must leave each table whole: the old
// content or the new one, never a mix or a stub.
TEST_F(CsvManagerTest, KilledInTheMiddleOfSavingLeavesEveryTableWhole) {
    const char* names[] = {"Item.csv", "Condition.csv", "Hint.csv"};
    // Sets one flag column to the same value in every row of the three tables, so a file holding
    // both old and new rows is easy to recognise.
    auto setAll = [&](const char* value) {
        CsvData* items = tables()->getCsvData("Item.csv");
        for (const std::string& id : items->getValues("id")) items->setValue(id, "isGet", value);
        CsvData* conditions = tables()->getCsvData("Condition.csv");
        for (const std::string& id : conditions->getValues("id")) conditions->setValue(id, "isComplate", value);
        CsvData* hints = tables()->getCsvData("Hint.csv");
        for (const std::string& id : hints->getValues("id")) hints->setValue(id, "isOpen", value);
    };
    // Collects the two valid contents of each file, one with the flags at 1 and one with them at
    // 0. Any other text found after a kill is a torn write.
    std::set<std::string> whole[3];
    for (const char* value : {"1", "0"}) {
        setAll(value);
        tables()->saveAll();
        for (int i = 0; i < 3; ++i) whole[i].insert(saved(names[i]));
    }

    // The fixed seed repeats the same sequence of pauses in every run; the pauses are 0 to 4000
    // microseconds.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> pause(0, 4000);
    const int rounds = 40;
    for (int round = 0; round < rounds; ++round) {
        int ready[2];
        // The pipe lets the child report that its first saveAll() has returned, so the pause
        // starts when it is already in the saving loop and not while it is still starting up.
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            engine::setLogEcho(false);
            // The loop has no normal end. The child leaves through the kill, or through _exit() if
            // the pipe fails, which skips the exit handlers it inherited from the test process.
            for (long n = 0;; ++n) {
                setAll(n % 2 ? "1" : "0");
                tables()->saveAll();
                if (n == 0) {
                    char byte = 1;
                    if (write(ready[1], &byte, 1) != 1) _exit(2);
                }
            }
        }
        // With the parent's write end closed, a child that dies early makes read() return 0 and
        // fail the assertion, instead of leaving the parent waiting for ever.
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        usleep(static_cast<useconds_t>(pause(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Death by signal shows that the child was still running when the kill came and had not
        // ended by itself.
        ASSERT_TRUE(WIFSIGNALED(status));

        for (int i = 0; i < 3; ++i) {
            // Each file is judged alone: one table may hold the new flags and another the old
            // ones, as the kill can fall between two files.
            EXPECT_EQ(whole[i].count(saved(names[i])), 1u) << names[i] << " after round " << round;
        }
    }

    // A new process life reads full tables.
    restart();
    EXPECT_EQ(tables()->getCsvData("Item.csv")->getCount(), 108);
    EXPECT_EQ(tables()->getCsvData("Condition.csv")->getCount(), 106);
}

}  // namespace

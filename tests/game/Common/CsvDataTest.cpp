/*
 * Checks CsvData from text to table and back: decoding and encoding, lookups, changes in memory,
 * and a player's saved copy laid over the resource copy. Most tests write a small table, load it,
 * and compare both its cells and the captured log; changes stay in memory until save(). The damage
 * tests start from a sound save made by play(), let damagesOf() derive many broken forms of it,
 * put each in place with damage(), and have expectNothingLost() compare the loaded table with the
 * sound save and the pack. restart() separates one life from the next, so that the second life
 * reads what the first one saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "TableTestFixture.h"
#include "engine/Log.h"

namespace {

using Lines = std::vector<std::string>;
using Row = CsvData::Row;

// The caller owns what create() returns.
struct Release {
    // With this deleter a Table gives up its reference by release() and not by delete, also when a
    // failed ASSERT leaves the test early. unique_ptr does not call it for a null table.
    void operator()(CsvData* table) const { table->release(); }
};
using Table = std::unique_ptr<CsvData, Release>;

class CsvDataTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        useOwnResources();
    }
    Table load(const std::string& name) { return Table(CsvData::create(name)); }
};

TEST_F(CsvDataTest, DecodeLines) {
    struct Case {
        const char* name;
        std::string text;
        Lines lines;
    };
    // The order of the steps shows here. Splitting comes before unescaping, so "1,one\ntwo"
    // written with a backslash stays one line that contains a line feed. A backslash followed by a
    // real line break is no escape and survives at the end of its line. Empty text still gives one
    // empty line, so the result has a first line to read the column names from.
    const std::vector<Case> cases = {
        {"LF", "id,a\n1,x\n2,y", {"id,a", "1,x", "2,y"}},
        {"CR LF reads as LF", "id,a\r\n1,x\r\n2,y", {"id,a", "1,x", "2,y"}},
        {"stray CR dropped", "id,a\n1,x\ry", {"id,a", "1,xy"}},
        {"backslash-n is a line feed", "id,text\n1,one\\ntwo", {"id,text", "1,one\ntwo"}},
        {"CR removed before unescaping", "id,text\n1,a\\\r\nb", {"id,text", "1,a\\", "b"}},
        {"final line break gives an empty line", "id\n1\n", {"id", "1", ""}},
        {"empty line kept", "id\n\n1", {"id", "", "1"}},
        {"empty text", "", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(CsvData::decodeLines(c.text), c.lines) << c.name;
}

TEST_F(CsvDataTest, EncodeTable) {
    struct Case {
        const char* name;
        Row keys;
        std::vector<Row> rows;
        std::string text;
    };
    // The line break stands between lines and never after the last one. A final break would come
    // back from decodeLines() as an extra empty line, and so as a row with an empty id.
    const std::vector<Case> cases = {
        {"no final line break", {"id", "isGet"}, {{"1001", "0"}, {"1002", "1"}}, "id,isGet\n1001,0\n1002,1"},
        {"line feed written as backslash-n", {"id", "text"}, {{"1", "a\nb"}}, "id,text\n1,a\\nb"},
        {"empty cells", {"id", "a", "b"}, {{"1", "", ""}}, "id,a,b\n1,,"},
        {"keys only", {"id"}, {}, "id"},
    };
    for (const Case& c : cases) EXPECT_EQ(CsvData::encodeTable(c.keys, c.rows), c.text) << c.name;
}

TEST_F(CsvDataTest, ReadsTheResourceCopyUntilOneIsSaved) {
    writeResource("T.csv", "id,isGet,text\r\n1,0,a\\nb\r\n2,,c");
    engine::LogCapture log;
    Table table = load("T.csv");
    ASSERT_TRUE(table);
    EXPECT_TRUE(log.contains("T.csv:デフォルトデータ"));
    EXPECT_EQ(table->getKeys(), (Row{"id", "isGet", "text"}));
    EXPECT_EQ(table->getCount(), 2);
    EXPECT_EQ(table->getValue("1", "text"), "a\nb");
    EXPECT_EQ(table->getValue("2", "isGet"), "");

    // Filling an empty cell and saving also settles the format: the CR LF of the resource copy
    // becomes LF, and the line feed in row 1 is written as backslash-n again.
    table->setValue("2", "isGet", "1");
    ASSERT_TRUE(table->save());
    EXPECT_EQ(saved("T.csv"), "id,isGet,text\n1,0,a\\nb\n2,1,c");

    // The resource copy changes; the saved copy's progress cells win from now on,
    // and every other cell, and a row only the resource copy has, come from it.
    writeResource("T.csv", "id,isGet,text\n1,9,z\n2,9,y\n3,9,x");
    log.clear();
    Table again = load("T.csv");
    EXPECT_TRUE(log.contains("T.csv:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)"));
    EXPECT_FALSE(log.contains("デフォルトデータ"));
    // Row 2 shows the mix: isGet is 1 from the saved copy although the resource copy now says 9,
    // and the text is y from the resource copy. Row 3 was never saved, so its 9 stands.
    const std::vector<CsvData::ValueMap> expected = {{{"id", "1"}, {"isGet", "0"}, {"text", "z"}},
                                                     {{"id", "2"}, {"isGet", "1"}, {"text", "y"}},
                                                     {{"id", "3"}, {"isGet", "9"}, {"text", "x"}}};
    EXPECT_EQ(again->getAllValues(), expected);
    EXPECT_EQ(again->getKeys(), table->getKeys());
}

TEST_F(CsvDataTest, MissingEverywhereGivesAnEmptyTable) {
    engine::LogCapture log;
    Table table = load("Nothing.csv");
    ASSERT_TRUE(table);
    EXPECT_TRUE(log.contains("Nothing.csv: no saved copy and no resource file"));
    // The keys are one empty name and not an empty list, just as empty text decodes to one empty
    // line.
    EXPECT_EQ(table->getKeys(), Row{""});
    EXPECT_EQ(table->getCount(), 0);
    EXPECT_TRUE(table->getLastValue().empty());
    EXPECT_EQ(table->getValue("1", "id"), "");
}

// The empty line after the final break counts as a row whose id is the empty string. It holds one
// cell only, so its map has "id" but no "v".
TEST_F(CsvDataTest, AFileEndingInALineBreakHasAnEmptyLastRow) {
    writeResource("T.csv", "id,v\n1,a\n");
    Table table = load("T.csv");
    EXPECT_EQ(table->getCount(), 2);
    EXPECT_EQ(table->getIndexByID(""), 1);
    EXPECT_EQ(table->getValue("", "id"), "");
    EXPECT_EQ(table->getLastValue(), (CsvData::ValueMap{{"id", ""}}));
}

TEST_F(CsvDataTest, LookupsByIdAndKey) {
    // This table repeats both a column name and an id, and its last row is short. The first of two
    // equals wins: k of row 1 is a and not b, and v of id 2 is y and not w.
    writeResource("T.csv", "id,k,v,k\n1,a,x,b\n2,a,y,c\n2,z,w,d\n3,short");
    Table table = load("T.csv");
    engine::LogCapture log;

    EXPECT_EQ(table->getIndexByID("2"), 1);
    EXPECT_EQ(table->getIndexByID("4"), -1);
    EXPECT_EQ(table->getByID("1"), (CsvData::ValueMap{{"id", "1"}, {"k", "a"}, {"v", "x"}}));
    EXPECT_EQ(table->getValue("2", "v"), "y");
    EXPECT_EQ(table->getValueCount("2", "v"), 1);
    EXPECT_EQ(table->getValue("3", "v"), "");
    // The short row still adds an empty string, so the list keeps one entry per row and its
    // positions match the row indexes. In getLastValue() the same missing cell is left out of the
    // map.
    EXPECT_EQ(table->getValues("v"), (Row{"x", "y", "w", ""}));
    EXPECT_EQ(table->getValues("k", "a").size(), 2u);
    EXPECT_EQ(table->getLastValue(), (CsvData::ValueMap{{"id", "3"}, {"k", "short"}}));
    // Neither the short row nor getIndexByID() returning -1 is logged. Only getting a value by an
    // unknown id, as below, writes the message.
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(table->getValue("9", "v"), "");
    EXPECT_TRUE(log.contains("該当のIDが存在しません\ngetByID:9file :T.csv"));

    log.clear();
    EXPECT_TRUE(table->getValues("missing").empty());
    EXPECT_TRUE(log.contains("key = missing"));
    EXPECT_TRUE(log.contains("key is not found"));

    // Nested data is split at each bar. A text without a bar gives one part, even when it is
    // empty, and joining keeps empty parts, so an empty middle part shows as two bars.
    EXPECT_EQ(table->getNestData("2003|1005"), (Row{"2003", "1005"}));
    EXPECT_EQ(table->getNestData("2003"), Row{"2003"});
    EXPECT_EQ(table->getNestData(""), Row{""});
    EXPECT_EQ(table->convertNestDataToString({"a", "", "b"}), "a||b");
}

// Each id answers with the first row holding it, whatever way the rows came or
// changed; an id no row holds answers as a missing row, logged.
TEST_F(CsvDataTest, LookupsByIdFollowEveryChangeOfTheRows) {
    writeResource("T.csv", "id,isGet,text\n1,0,a\n2,0,b\n3,0,c");
    writeFile(saveDir.file("T.csv"), "id,isGet,text\n3,1,z\n1,1,x");
    Table table = load("T.csv");
    using Found = std::map<std::string, int>;  // id -> row, -1 for none
    // Takes the expected row for each id, -1 for none. Reading the id back through the lookup
    // catches an index that still points at another row. Each id gets its own log capture, so a
    // message about one id cannot count for the next.
    const auto expectRows = [&](const Found& rows, const char* after) {
        for (const auto& [id, row] : rows) {
            engine::LogCapture log;
            EXPECT_EQ(table->getIndexByID(id), row) << after << ": id " << id;
            EXPECT_EQ(table->getValue(id, "id"), row < 0 ? "" : id) << after << ": id " << id;
            EXPECT_EQ(log.contains("該当のIDが存在しません\ngetByID:" + id + "file :T.csv"), row < 0) << after << ": id " << id;
        }
    };
    // The saved copy's rows, reordered and one short, take the pack's places.
    expectRows({{"1", 0}, {"2", 1}, {"3", 2}, {"4", -1}}, "read and laid over");
    // Rows 1 and 3 take their flags from the saved copy. Row 2, which that copy lacks, keeps the 0
    // of the resource copy.
    EXPECT_EQ(table->getValues("isGet"), (Row{"1", "0", "1"}));

    table->setValue("2", "isGet", "1");
    expectRows({{"1", 0}, {"2", 1}, {"3", 2}}, "a cell set");
    EXPECT_EQ(table->getValue("2", "isGet"), "1");

    // Writing the id cell renames the row, so the old id must stop answering at once. Setting the
    // whole row next, found by its new id, renames it back.
    table->setValue("2", "id", "4");
    expectRows({{"2", -1}, {"4", 1}}, "a row given another id");
    table->setValue("4", Row{"2", "1", "b"});
    expectRows({{"2", 1}, {"4", -1}}, "a row set whole with another id");

    table->addValue({"5", "0", "e"});
    // The rows are now 1, 2, 3, 5, 1. The lookup still answers with index 0, and the second 1
    // waits at index 4.
    table->addValue({"1", "0", "again"});
    expectRows({{"1", 0}, {"5", 3}}, "rows added, one with an id already there");
    EXPECT_EQ(table->getValue("1", "text"), "a");

    // Only the first row with that id goes. The rest move up to 2, 3, 5, 1, so id 1 now answers
    // from index 3 with the text "again".
    table->removeValue("1");
    expectRows({{"1", 3}, {"2", 0}, {"3", 1}, {"5", 2}}, "a row removed");
    EXPECT_EQ(table->getValue("1", "text"), "again");

    // Rows 2 and 3 both hold 1 by now, one set above and one from the saved copy, so both go. Row
    // 5 and the remaining row 1 hold 0 and stay.
    table->removeValue("isGet", "1");
    expectRows({{"1", 1}, {"2", -1}, {"3", -1}, {"5", 0}}, "rows removed by a cell");

    engine::LogCapture log;
    // Setting a cell by an id that is gone logs the miss and adds no row.
    table->setValue("3", "isGet", "1");
    EXPECT_TRUE(log.contains("not found ID =3"));
    EXPECT_EQ(table->getValues("id"), (Row{"5", "1"}));

    table->resetValue();
    expectRows({{"1", -1}, {"5", -1}}, "every row removed");
    table->addValue({"7", "1", "g"});
    expectRows({{"7", 0}}, "a row added to an empty table");
}

TEST_F(CsvDataTest, ChangesThatFindNoRowOrKeyChangeNothing) {
    writeResource("T.csv", "id,v\n1,a\n2,b");
    Table table = load("T.csv");
    // `auto` makes this a copy, so later changes to the table cannot reach the rows it is compared
    // with.
    const auto before = table->getAllValues();
    engine::LogCapture log;

    table->setValue("9", "v", "x");
    EXPECT_TRUE(log.contains("not found ID =9"));
    table->setValue("1", "nope", "x");
    EXPECT_TRUE(log.contains("key is not found"));
    // Setting a whole row is no way to add one: with an unknown id it does nothing, even though
    // the row given carries that id.
    table->setValue("9", Row{"9", "x"});
    table->removeValue("9");
    table->removeValue("v", "none");
    EXPECT_EQ(table->getAllValues(), before);
}

TEST_F(CsvDataTest, ChangesInMemory) {
    writeResource("T.csv", "id,v\n1,a\n2,b\n3,a\n4,7\n5");
    Table table = load("T.csv");
    // Row 5 was read with an id only. Setting a cell beyond its end lengthens the row instead of
    // failing.
    table->setValue("5", "v", "grown");
    EXPECT_EQ(table->getValue("5", "v"), "grown");
    table->setValue("4", "v", 8);
    EXPECT_EQ(table->getValue("4", "v"), "8");
    // Removing by a cell takes out every row that matches, here 1 and 3.
    table->removeValue("v", "a");
    EXPECT_EQ(table->getValues("id"), (Row{"2", "4", "5"}));
    // A number is compared as its text, so 8 finds the "8" set above. That leaves 2 and 5; adding
    // 6 and removing 2 gives 5 and 6.
    table->removeValue("v", 8);
    table->addValue({"6", "new"});
    table->removeValue("2");
    EXPECT_EQ(table->getValues("id"), (Row{"5", "6"}));
    // Nothing reached the disk.
    EXPECT_FALSE(exists(saveDir.file("T.csv")));
    // Resetting drops the rows but keeps the column names, so rows can be added again.
    table->resetValue();
    EXPECT_EQ(table->getCount(), 0);
    EXPECT_EQ(table->getKeys(), (Row{"id", "v"}));
}

TEST_F(CsvDataTest, OutputDumpsTheTableToTheLog) {
    writeResource("T.csv", "id,text\n1,a\\nb");
    Table table = load("T.csv");
    engine::LogCapture log;
    table->output();
    // The dump shows cells as they are held in memory: the last entry is one log line with a real
    // line feed in it, not the escaped form that a save writes.
    EXPECT_EQ(log.lines(), (Lines{"T.csv", "id,text", "1,a\nb"}));
}

// Every kind of damage a saved copy meets, on one small table: only the damaged
// lines and cells are lost, and a lost cell reads as the resource copy's.
// Every kind of damage a saved copy meets, on one small table: only the damaged
// lines and cells are lost, a lost cell reads as the resource copy's, and only the
// progress column is ever the saved copy's.
TEST_F(CsvDataTest, ASavedCopyIsLaidOverTheResourceCopyByIdAndColumn) {
    const Row keys{"id", "isGet", "text"};
    const std::vector<Row> resource{{"1", "0", "a"}, {"2", "0", "b"}, {"3", "0", "c"}};
    const std::string all = "id,isGet,text\n1,1,x\n2,0,y\n3,1,z";
    // The saved progress; the texts stay the pack's.
    const std::string taken = "id,isGet,text\n1,1,a\n2,0,b\n3,1,c";
    struct Case {
        const char* name;
        std::string saved;
        std::string table;  // as a save would write it
        // In the cases below it is false only where the text gives neither whole column names nor
        // a usable row. Column names alone are enough for true.
        bool parsed;
        // Counts the entries reported as left out. Missing column names make one entry and an
        // unusable line makes another, so empty text gives 1 and garbage 2.
        size_t leftOut;
    };
    // A row with the wrong number of cells is dropped whole, as in "1,1-x", and its flag falls
    // back to the resource copy's 0. A cell with bad bytes is lost alone: in "text that is no
    // text" row 1 keeps its flag of 1. The broken name is written as two literals because the
    // letter e after the hex escape would be read as part of it. The garbage is given with its
    // length because it starts with a zero byte, at which a plain literal would end.
    const std::vector<Case> cases = {
        {"sound", all, taken, true, 0},
        {"byte-order mark", "\xEF\xBB\xBF" + all, taken, true, 0},
        {"CR LF", "id,isGet,text\r\n1,1,x\r\n2,0,y\r\n3,1,z", taken, true, 0},
        {"CR only", "id,isGet,text\r1,1,x\r2,0,y\r3,1,z", taken, true, 0},
        {"a final line break and an empty line", "id,isGet,text\n1,1,x\n\n2,0,y\n3,1,z\n", taken, true, 0},
        {"column names moved", "1,1,x\n2,0,y\nid,isGet,text\n3,1,z", taken, true, 0},
        {"columns in another order", "id,text,isGet\n1,x,1\n2,y,0\n3,z,1", taken, true, 0},
        {"column names lost", "1,1,x\n2,0,y\n3,1,z", taken, true, 1},
        {"column names damaged", "id,is\xC7" "et,text\n1,1,x\n2,0,y\n3,1,z", taken, true, 2},
        {"an old save without a column", "id,isGet\n1,1\n2,0\n3,1", taken, true, 0},
        {"cut in a row", "id,isGet,text\n1,1,x\n2,0", "id,isGet,text\n1,1,a\n2,0,b\n3,0,c", true, 1},
        {"cut in the column names", "id,isG", "id,isGet,text\n1,0,a\n2,0,b\n3,0,c", false, 2},
        {"row dropped", "id,isGet,text\n1,1,x\n3,1,z", taken, true, 0},
        {"rows reordered", "id,isGet,text\n3,1,z\n1,1,x\n2,0,y", taken, true, 0},
        {"row repeated", "id,isGet,text\n1,1,x\n1,1,x\n2,0,y\n3,1,z", taken, true, 0},
        // Row 2's id damaged into 3: the 3 where a save puts it wins.
        {"an id turned into another", "id,isGet,text\n1,1,x\n3,1,y\n3,0,z", "id,isGet,text\n1,1,a\n2,0,b\n3,0,c", true, 1},
        {"an id the table lacks", "id,isGet,text\n1,1,x\n9,1,q\n2,0,y\n3,1,z", taken, true, 1},
        {"a flag that is no flag", "id,isGet,text\n1,\xCE,x\n2,0,y\n3,1,z", "id,isGet,text\n1,0,a\n2,0,b\n3,1,c", true, 1},
        {"text that is no text", "id,isGet,text\n1,1,x\xFF\n2,0,y\n3,1,z", taken, true, 1},
        {"a comma turned", "id,isGet,text\n1,1-x\n2,0,y\n3,1,z", "id,isGet,text\n1,0,a\n2,0,b\n3,1,c", true, 1},
        {"two lines run together", "id,isGet,text\n1,1,x\v2,0,y\n3,1,z", "id,isGet,text\n1,0,a\n2,0,b\n3,1,c", true, 1},
        {"garbage", std::string("\x00\x9f\x12garbage\x01", 12), "id,isGet,text\n1,0,a\n2,0,b\n3,0,c", false, 2},
        {"empty", "", "id,isGet,text\n1,0,a\n2,0,b\n3,0,c", false, 1},
        {"column names only", "id,isGet,text", "id,isGet,text\n1,0,a\n2,0,b\n3,0,c", true, 0},
    };
    for (const Case& c : cases) {
        // layOver() works on the text alone, so no case here touches a file.
        const CsvData::Overlay overlay = CsvData::layOver(keys, resource, c.saved);
        EXPECT_EQ(CsvData::encodeTable(keys, overlay.rows), c.table) << c.name;
        EXPECT_EQ(overlay.parsed, c.parsed) << c.name;
        EXPECT_EQ(overlay.leftOut.size(), c.leftOut) << c.name << ": " << ::testing::PrintToString(overlay.leftOut);
    }
}

// A save made before a hint's text and conditions were mended gets the mended ones:
// the saved copy keeps only what the player did.
TEST_F(CsvDataTest, TheTextsAndConditionsOfThePackReachASavedGame) {
    usePack();
    setLanguage(engine::LanguageType::ENGLISH);
    // The old save is made from the pack's own file, so every row that is not edited below is
    // exactly as the pack has it.
    std::string old = readFile(std::string(ESCAPE_RESOURCE_ROOT) + "/res/CsvData/Hint_English.csv");
    const std::string mended = "3047,The door is open.\\nTap it to escape!,,2002,isComplate,0";
    const size_t at = old.find(mended);
    // Stops the test when the pack no longer holds this row, as the replacement below needs its
    // position.
    ASSERT_NE(at, std::string::npos);
    // Row 3047 gets an old text, file name and conditions, which must not survive, and an open
    // flag of 1, which must.
    old.replace(at, mended.size(), "3047,Look at the door.,door.png,2001|1003,isComplate|isGet,1");
    old = Vantor::Common::replaceString(old, "3001,The room is dark.", "3001,It is dark.");
    // Opens hint 3001. Its flag is the last cell before the line of 3002, so that line's start is
    // what singles it out.
    old = Vantor::Common::replaceString(old, "isComplate,0\n3002,", "isComplate,1\n3002,");
    writeFile(saveDir.file("Hint_English.csv"), old);

    // The table is asked for by its plain name, and with the language set to English it is
    // Hint_English.csv that is read and saved.
    CsvData* hints = CsvManager::getInstance()->getCsvData("Hint.csv");
    EXPECT_EQ(hints->getValue("3047", "text"), "The door is open.\nTap it to escape!");
    EXPECT_EQ(hints->getValue("3047", "fileName"), "");
    EXPECT_EQ(hints->getValue("3047", "conditionId"), "2002");
    EXPECT_EQ(hints->getValue("3047", "conditionKey"), "isComplate");
    EXPECT_EQ(hints->getValue("3001", "text"),
              "The room is dark.\nTap the socket beside the rocket to switch the light on.");
    // What the player opened stays open, and nothing else is.
    EXPECT_EQ(hints->getValue("3047", "isOpen"), "1");
    EXPECT_EQ(hints->getValue("3001", "isOpen"), "1");
    EXPECT_EQ(hints->getValue("3002", "isOpen"), "0");

    // The next save writes the mended texts; the next life reads them as saved.
    CsvManager::getInstance()->saveAll();
    EXPECT_NE(saved("Hint_English.csv").find("3047,The door is open.\\nTap it to escape!,,2002,isComplate,1"),
              std::string::npos);
    restart();
    EXPECT_EQ(CsvManager::getInstance()->getCsvData("Hint.csv")->getValue("3047", "isOpen"), "1");
}

// A saved copy past its size limit, from one huge cell or from junk after its rows:
// every row it holds whole is read, and only the over-long line and the junk are
// left out. The next save writes a sound copy.
TEST_F(CsvDataTest, ASavedCopyTooLargeKeepsEveryRowItHoldsWhole) {
    writeResource("T.csv", "id,isGet,isUse\n1,0,0\n2,0,0\n3,0,0\n4,0,0");
    const std::string rows = "id,isGet,isUse\n1,1,0\n2,1,1\n3,0,1\n4,1,0";
    // Each junk id is a 9 followed by the length so far, starting with 90. The length always
    // grows, so no id repeats, and none of them is in the table.
    std::string junk;
    while (junk.size() < (2 << 20)) junk += "\n9" + std::to_string(junk.size()) + ",1,1";
    // For the junk rows the expected message stops before the line number, so the test does not
    // fix where reading ends. In the last case the long line is number 6, after the column names
    // and four rows.
    const struct {
        const char* name;
        std::string saved;
        std::string table;
        const char* logged;
    } cases[] = {
        {"one cell of 1 MB", "id,isGet,isUse\n1,1,0\n2,1," + std::string(1 << 20, '1') + "\n3,0,1\n4,1,0",
         "id,isGet,isUse\n1,1,0\n2,0,0\n3,0,1\n4,1,0", "T.csv: saved copy, line 3: too long to be a row: left out"},
        {"one cell of 1 MB, CR LF", "id,isGet,isUse\r\n1,1,0\r\n2,1,1\r\n3,0," + std::string(1 << 20, 'x') + "\r\n4,1,0",
         "id,isGet,isUse\n1,1,0\n2,1,1\n3,0,0\n4,1,0", "T.csv: saved copy, line 4: too long to be a row: left out"},
        {"2 MB of junk rows after its own", rows + junk, rows, "T.csv: saved copy: not read past line "},
        {"a line of 3 MB after its own rows", rows + "\n" + std::string(3 << 20, ','), rows,
         "T.csv: saved copy, line 6: too long to be a row: left out"},
    };
    for (const auto& c : cases) {
        restart();
        writeFile(saveDir.file("T.csv"), c.saved);
        engine::LogCapture log;
        Table table = load("T.csv");
        EXPECT_TRUE(log.contains(c.logged)) << c.name;
        EXPECT_TRUE(log.contains("T.csv:保存済みデータ")) << c.name;
        ASSERT_TRUE(table->save());
        // Where row 2 was over-long it reads 0,0 from the resource copy, while the rows on both
        // sides keep their saved flags.
        EXPECT_EQ(saved("T.csv"), c.table) << c.name;
        // A copy that still yields rows is used and then replaced by the save; it is not set aside
        // under the damaged tag.
        EXPECT_FALSE(exists(saveDir.file("T.csv.damaged"))) << c.name;
    }
}

// How a player's save folder meets damage: what the file then holds, or what
// stands in its place.
struct Damage {
    // TEXT and NO_READ_PERMISSION both write `text` as an ordinary file; the refusal to read comes
    // from a fault injector in the test. The other kinds ignore `text`.
    enum Kind { TEXT, EMPTY_FOLDER, DANGLING_LINK, NO_READ_PERMISSION, HUGE };
    std::string name;
    Kind kind = TEXT;
    std::string text;              // the damaged bytes, for TEXT
    // Null means that nothing is checked about a copy kept aside, not that there must be none.
    const char* keptAs = nullptr;  // the tag of the copy kept aside, when one must be
};

// Brings each form of line break down to LF so that lines can be compared. CR LF has to be
// replaced before the lone CR, or each pair would turn into two breaks. Unlike
// CsvData::decodeLines(), it leaves backslash-n as written, which keeps the lines equal to those
// in the file.
std::vector<std::string> linesOf(const std::string& text) {
    std::string plain = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? text.substr(3) : text;
    plain = Vantor::Common::replaceString(Vantor::Common::replaceString(plain, "\r\n", "\n"), "\r", "\n");
    return Vantor::Common::splitString(plain, "\n");
}

std::string joinLines(const std::vector<std::string>& lines) { return Vantor::Common::joinStrings(lines, "\n"); }

// Every kind of damage over one saved file's text.
std::vector<Damage> damagesOf(const std::string& golden) {
    // The saved text must have at least 340 bytes and 20 lines: substr(340) throws past the end,
    // and the repeated row goes in at position 20.
    std::vector<Damage> out;
    auto text = [&](std::string name, std::string bytes, const char* keptAs = nullptr) {
        out.push_back({std::move(name), Damage::TEXT, std::move(bytes), keptAs});
    };
    const std::vector<std::string> lines = linesOf(golden);
    const size_t header = lines.front().size();
    // The cuts around `header` fall one byte before the end of the column names, right at their
    // end, and just after their line break. The others fall inside the names, among the rows, and
    // in the last row.
    for (size_t at : {size_t(1), size_t(5), header - 1, header, header + 1, size_t(200), golden.size() / 2,
                      golden.size() - 3, golden.size() - 1})
        text("cut at " + std::to_string(at), golden.substr(0, at));
    text("first line cut short", golden.substr(4));
    std::vector<std::string> moved(lines.begin() + 1, lines.end());
    moved.insert(moved.begin() + static_cast<long>(moved.size() / 2), lines.front());
    text("first line moved", joinLines(moved));
    // The text is kept from the first line break on, so only the column names are lost and every
    // row stays whole.
    text("first line garbage", "\x93\xfa,\x01\x7fq" + golden.substr(header));
    text("byte-order mark", "\xEF\xBB\xBF" + golden);
    text("CR only", Vantor::Common::replaceString(golden, "\n", "\r"));
    text("CR LF", Vantor::Common::replaceString(golden, "\n", "\r\n"));
    // Flips: high bit anywhere; low bit anywhere but a flag's digit, where it would be
    // a real change no reader can tell.
    const size_t stride = std::max<size_t>(golden.size() / 40, 1);
    for (size_t at = 0; at < golden.size(); at += stride) {
        std::string flipped = golden;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x80);
        text("high bit flipped at " + std::to_string(at), flipped);
        // True for a 0 or 1 that fills a whole cell after a comma. Its low bit turns one into the
        // other, which is a valid flag again.
        const bool flagDigit = (golden[at] == '0' || golden[at] == '1') && at > 0 && golden[at - 1] == ',' &&
                               (at + 1 == golden.size() || golden[at + 1] == ',' || golden[at + 1] == '\n');
        if (flagDigit) continue;
        flipped = golden;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x01);
        text("low bit flipped at " + std::to_string(at), flipped);
    }
    std::vector<std::string> dropped = lines;
    // Erases from the back, so an earlier removal does not shift the positions still to come.
    // Position 0, the column names, is not among them.
    for (size_t at : {size_t(30), size_t(11), size_t(10), size_t(3)})
        if (at < dropped.size()) dropped.erase(dropped.begin() + static_cast<long>(at));
    text("rows dropped", joinLines(dropped));
    std::vector<std::string> repeated = lines;
    repeated.insert(repeated.begin() + 20, lines[5]);
    repeated.push_back(lines.back());
    text("rows repeated", joinLines(repeated));
    std::vector<std::string> shuffled = lines;
    // The column names stay first and only the rows are shuffled. The fixed seeds here and below
    // let a failing case come back on the next run.
    std::shuffle(shuffled.begin() + 1, shuffled.end(), std::mt19937(7));
    text("rows reordered", joinLines(shuffled));
    std::mt19937 random(11);
    std::string garbage(golden.size(), '\0');
    for (char& c : garbage) c = static_cast<char>(random() & 0xff);
    text("garbage", garbage, "damaged");
    // Overwrites bytes 300 to 339 with 40 random ones, so the length and everything around them
    // stay as they were.
    text("garbage inside", golden.substr(0, 300) + garbage.substr(0, 40) + golden.substr(340));
    text("empty", "", "damaged");
    out.push_back({"a folder in its place", Damage::EMPTY_FOLDER, "", "unreadable"});
    out.push_back({"a dangling link in its place", Damage::DANGLING_LINK, "", "unreadable"});
    out.push_back({"no read permission", Damage::NO_READ_PERMISSION, golden, "unreadable"});
    out.push_back({"many times a save's size", Damage::HUGE, "", "damaged"});
    return out;
}

class SavedTableDamageTest : public TableTest {
protected:
    using Rows = std::map<std::string, CsvData::ValueMap>;

    // Reads a sound text into maps by id, independently of the table under test. decodeLines()
    // gives at least one line, so front() is valid. emplace() keeps the first row of a repeated
    // id, as the table's own lookup does.
    static Rows rowsOf(const std::string& text) {
        const std::vector<std::string> lines = CsvData::decodeLines(text);
        const Row keys = Vantor::Common::splitString(lines.front(), ",");
        Rows rows;
        for (size_t i = 1; i < lines.size(); ++i) {
            const Row cells = Vantor::Common::splitString(lines[i], ",");
            CsvData::ValueMap map;
            for (size_t k = 0; k < keys.size() && k < cells.size(); ++k) map.emplace(keys[k], cells[k]);
            rows.emplace(cells.front(), map);
        }
        return rows;
    }

    // A player part-way through: a pattern of flags set in every flag column.
    std::string play(const std::string& name, const std::vector<std::string>& flags) {
        CsvData* table = CsvManager::getInstance()->getCsvData(name);
        const Row ids = table->getValues("id");
        // Two of three rows are set, shifted by one for each further flag. With two flags, row 0
        // sets the first only, row 1 the second only and row 2 both, so a mix-up of rows or
        // columns shows. A flag that is not set keeps the pack's value.
        for (size_t i = 0; i < ids.size(); ++i)
            for (size_t f = 0; f < flags.size(); ++f)
                if ((i + f) % 3 != 1) table->setValue(ids[i], flags[f], "1");
        EXPECT_TRUE(CsvManager::getInstance()->save(name));
        return saved(name);
    }

    void damage(const Damage& d, const std::string& path) {
        // Clears the place first, because neither a folder nor a link can be created where a file
        // stands. When nothing is there, remove() does no harm.
        std::filesystem::remove(path);
        switch (d.kind) {
            case Damage::TEXT:
            case Damage::NO_READ_PERMISSION:
                writeFile(path, d.text);
                break;
            case Damage::EMPTY_FOLDER:
                std::filesystem::create_directories(path);
                break;
            case Damage::DANGLING_LINK:
                // The target is never created, so the link exists while the file it names does
                // not.
                std::filesystem::create_symlink(path + ".gone", path);
                break;
            case Damage::HUGE:
                // The comma expression first writes a tiny file, since resize_file() needs one to
                // exist, then passes its path on. Growing it to 32 MB fills the rest with zero
                // bytes.
                std::filesystem::resize_file((writeFile(path, "id"), path), 32 << 20);
                break;
        }
    }

    // No row the damaged file still held whole is lost, nothing not done reads as
    // done, and every row of the pack is there, in its place.
    void expectNothingLost(const std::string& name, const std::vector<std::string>& flags, const std::string& golden,
                           const Damage& d, const char* life) {
        const std::string where = name + ", " + d.name + ", " + life;
        CsvData* table = CsvManager::getInstance()->getCsvData(name);
        const Rows goldenRows = rowsOf(golden);
        const Rows pack = rowsOf(readFile(std::string(ESCAPE_RESOURCE_ROOT) + "/res/CsvData/" + name));
        // Damage must neither shrink the table nor add rows to it. A failed ASSERT leaves only
        // this function, so the calling test goes on with its next step.
        ASSERT_EQ(table->getCount(), static_cast<int>(pack.size())) << where;
        // Only TEXT damage leaves rows that can be demanded back. For the other kinds the set is
        // empty, and what remains is the row count and the check that no flag is set wrongly.
        const std::vector<std::string> damagedLines = d.kind == Damage::TEXT ? linesOf(d.text) : std::vector<std::string>{};
        const std::set<std::string> held(damagedLines.begin(), damagedLines.end());
        const std::vector<std::string> goldenLines = CsvData::decodeLines(golden);
        // Split without unescaping, since the lines are looked up in `held` by their exact bytes.
        // A decoded hint text with a real line feed would never match.
        const std::vector<std::string> rawLines = Vantor::Common::splitString(golden, "\n");
        for (size_t i = 1; i < rawLines.size(); ++i) {
            const std::string id = Vantor::Common::splitString(rawLines[i], ",").front();
            // A row counts as held when its whole line is found anywhere in the damaged text, so
            // rows that moved or were repeated must survive too.
            if (held.count(rawLines[i])) {
                EXPECT_EQ(table->getByID(id), goldenRows.at(id)) << where << ": row " << id;
            }
        }
        // The opposite check: whatever reads as other than 0 must have been 1 in the sound save. A
        // damaged byte taken over as a flag fails here as well.
        for (const auto& [id, row] : goldenRows)
            for (const std::string& flag : flags)
                if (table->getValue(id, flag) != "0") {
                    EXPECT_EQ(row.at(flag), "1") << where << ": " << id << " " << flag;
                }
    }
};

// The first life loads the damaged file and saves over it; the second loads what that save wrote.
// Loss that shows only after saving is caught in the second.
TEST_F(SavedTableDamageTest, ADamagedSaveLosesAtMostItsDamagedRowsOverTwoLives) {
    const struct {
        const char* name;
        std::vector<std::string> flags;
    } tables[] = {
        {"Item.csv", {"isGet", "isUse"}},
        {"Condition.csv", {"isComplate"}},
        {"Hint.csv", {"isOpen"}},
        {"Hint_English.csv", {"isOpen"}},
    };
    engine::setLogEcho(false);
    for (const auto& t : tables) {
        restart();
        // Removes any earlier save of this table, so play() starts from the pack's values.
        std::filesystem::remove(saveDir.file(t.name));
        const std::string golden = play(t.name, t.flags);
        const std::string path = saveDir.file(t.name);
        for (const Damage& d : damagesOf(golden)) {
            restart();
            // Empties the whole folder, so a copy set aside for an earlier case cannot satisfy the
            // check for this one.
            for (const auto& entry : std::filesystem::directory_iterator(saveDir.path())) std::filesystem::remove_all(entry);
            damage(d, path);
            if (d.kind == Damage::NO_READ_PERMISSION)
                engine::FileUtils::getInstance()->setFaultInjector([&](engine::FileUtils::Operation op, const std::string& p) {
                    return op == engine::FileUtils::Operation::READ && p == path ? EACCES : 0;
                });
            expectNothingLost(t.name, t.flags, golden, d, "first life");
            CsvManager::getInstance()->saveAll();
            restart();
            expectNothingLost(t.name, t.flags, golden, d, "second life");
            if (d.keptAs) {
                const std::string aside = path + "." + d.keptAs;
                // symlink_status() looks at the link itself. Following it would report the
                // dangling link as missing although it was moved aside correctly.
                EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside))) << t.name << ", " << d.name;
                if (d.kind == Damage::TEXT || d.kind == Damage::NO_READ_PERMISSION) {
                    // What is set aside must be the player's bytes unchanged.
                    EXPECT_EQ(readFile(aside), d.text) << t.name << ", " << d.name;
                }
            }
        }
    }
    engine::setLogEcho(true);
}

// The folder refuses renames: an unreadable saved copy cannot be moved aside, so it
// is never written over, until a later save can move it.
TEST_F(CsvDataTest, AnUnreadableSavedCopyThatCannotBeMovedAsideIsNeverWrittenOver) {
    writeResource("T.csv", "id,v\n1,0\n2,0");
    const std::string path = saveDir.file("T.csv");
    writeFile(path, "id,v\n1,1\n2,1");
    bool renames = false;
    // The injector holds `renames` by reference, so setting it later lets renames through without
    // a new injector. Reads of the saved copy fail to the end of the test.
    engine::FileUtils::getInstance()->setFaultInjector([&](engine::FileUtils::Operation op, const std::string& p) {
        if (op == engine::FileUtils::Operation::READ && p == path) return EACCES;
        return op == engine::FileUtils::Operation::RENAME && !renames ? EPERM : 0;
    });
    engine::LogCapture log;
    Table table = load("T.csv");
    EXPECT_TRUE(log.contains("T.csv: the saved copy cannot be read (Permission denied)"));
    EXPECT_TRUE(log.contains("T.csv: the saved copy stays where it is and is not written over"));
    EXPECT_TRUE(log.contains("T.csv:デフォルトデータ"));
    // The value comes from the resource copy: the 1 in the saved copy is still on disk but could
    // not be read.
    EXPECT_EQ(table->getValue("1", "v"), "0");

    table->setValue("1", "v", "1");
    // The save tries again to move the unreadable copy aside. While that fails it gives up before
    // touching the file, and the error it leaves is the one from the refused rename.
    EXPECT_FALSE(table->save());
    EXPECT_TRUE(log.contains("T.csv: could not be saved"));
    EXPECT_EQ(engine::FileUtils::getInstance()->getLastWriteError(), EPERM);
    EXPECT_EQ(readFile(path), "id,v\n1,1\n2,1");

    renames = true;
    log.clear();
    EXPECT_TRUE(table->save());
    EXPECT_TRUE(log.contains("T.csv: the saved copy is kept as " + path + ".unreadable"));
    EXPECT_EQ(readFile(path + ".unreadable"), "id,v\n1,1\n2,1");
    // The new file holds what was in memory: the 1 set above and the resource copy's 0 for row 2.
    // The old copy's 1 for row 2 is not merged in; it survives only in the file kept aside.
    EXPECT_EQ(readFile(path), "id,v\n1,1\n2,0");
}

TEST_F(CsvDataTest, AFailedSaveIsReportedAndKeepsTheOldCopy) {
    writeResource("T.csv", "id,v\n1,a");
    Table table = load("T.csv");
    ASSERT_TRUE(table->save());
    const std::string before = saved("T.csv");

    // The writable folder goes away: the save cannot land.
    engine::FileUtils::getInstance()->setWritablePath(saveDir.path() + "gone/file-in-the-way");
    writeFile(saveDir.file("gone"), "not a folder");
    table->setValue("1", "v", "b");
    engine::LogCapture log;
    EXPECT_FALSE(table->save());
    EXPECT_TRUE(log.contains("T.csv: could not be saved"));
    EXPECT_EQ(saved("T.csv"), before);
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Common/CsvData.h"
#include "TableTestFixture.h"
#include "engine/Log.h"

namespace {

using Lines = std::vector<std::string>;
using Row = CsvData::Row;

// The caller owns what create() returns.
struct Release {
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
    const std::vector<Case> cases = {
        {"no final line break", {"id", "isGet"}, {{"1001", "0"}, {"1002", "1"}}, "id,isGet\n1001,0\n1002,1"},
        {"line feed written as backslash-n", {"id", "text"}, {{"1", "a\nb"}}, "id,text\n1,a\\nb"},
        {"empty cells", {"id", "a", "b"}, {{"1", "", ""}}, "id,a,b\n1,,"},
        {"keys only", {"id"}, {}, "id"},
    };
    for (const Case& c : cases) EXPECT_EQ(CsvData::encodeTable(c.keys, c.rows), c.text) << c.name;
}

TEST_F(CsvDataTest, ReadsTheResourceCopyUntilOneIsSaved) {
    writeResource("T.csv", "id,flag,text\r\n1,0,a\\nb\r\n2,,c");
    engine::LogCapture log;
    Table table = load("T.csv");
    ASSERT_TRUE(table);
    EXPECT_TRUE(log.contains("T.csv:デフォルトデータ"));
    EXPECT_EQ(table->getKeys(), (Row{"id", "flag", "text"}));
    EXPECT_EQ(table->getCount(), 2);
    EXPECT_EQ(table->getValue("1", "text"), "a\nb");
    EXPECT_EQ(table->getValue("2", "flag"), "");

    table->setValue("2", "flag", "1");
    ASSERT_TRUE(table->save());
    EXPECT_EQ(saved("T.csv"), "id,flag,text\n1,0,a\\nb\n2,1,c");

    // The resource copy changes; the saved copy wins from now on.
    writeResource("T.csv", "id,flag,text\n1,9,z\n2,9,z\n3,9,z");
    log.clear();
    Table again = load("T.csv");
    EXPECT_TRUE(log.contains("T.csv:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)"));
    EXPECT_FALSE(log.contains("デフォルトデータ"));
    EXPECT_EQ(again->getAllValues(), table->getAllValues());
    EXPECT_EQ(again->getKeys(), table->getKeys());
}

TEST_F(CsvDataTest, MissingEverywhereGivesAnEmptyTable) {
    engine::LogCapture log;
    Table table = load("Nothing.csv");
    ASSERT_TRUE(table);
    EXPECT_TRUE(log.contains("Nothing.csv: no saved copy and no resource file"));
    EXPECT_EQ(table->getKeys(), Row{""});
    EXPECT_EQ(table->getCount(), 0);
    EXPECT_TRUE(table->getLastValue().empty());
    EXPECT_EQ(table->getValue("1", "id"), "");
}

TEST_F(CsvDataTest, AFileEndingInALineBreakHasAnEmptyLastRow) {
    writeResource("T.csv", "id,v\n1,a\n");
    Table table = load("T.csv");
    EXPECT_EQ(table->getCount(), 2);
    EXPECT_EQ(table->getIndexByID(""), 1);
    EXPECT_EQ(table->getValue("", "id"), "");
    EXPECT_EQ(table->getLastValue(), (CsvData::ValueMap{{"id", ""}}));
}

TEST_F(CsvDataTest, LookupsByIdAndKey) {
    writeResource("T.csv", "id,k,v,k\n1,a,x,b\n2,a,y,c\n2,z,w,d\n3,short");
    Table table = load("T.csv");
    engine::LogCapture log;

    EXPECT_EQ(table->getIndexByID("2"), 1);
    EXPECT_EQ(table->getIndexByID("4"), -1);
    EXPECT_EQ(table->getByID("1"), (CsvData::ValueMap{{"id", "1"}, {"k", "a"}, {"v", "x"}}));
    EXPECT_EQ(table->getValue("2", "v"), "y");
    EXPECT_EQ(table->getValueCount("2", "v"), 1);
    EXPECT_EQ(table->getValue("3", "v"), "");
    EXPECT_EQ(table->getValues("v"), (Row{"x", "y", "w", ""}));
    EXPECT_EQ(table->getValues("k", "a").size(), 2u);
    EXPECT_EQ(table->getLastValue(), (CsvData::ValueMap{{"id", "3"}, {"k", "short"}}));
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(table->getValue("9", "v"), "");
    EXPECT_TRUE(log.contains("該当のIDが存在しません\ngetByID:9file :T.csv"));

    log.clear();
    EXPECT_TRUE(table->getValues("missing").empty());
    EXPECT_TRUE(log.contains("key = missing"));
    EXPECT_TRUE(log.contains("key is not found"));

    EXPECT_EQ(table->getNestData("2003|1005"), (Row{"2003", "1005"}));
    EXPECT_EQ(table->getNestData("2003"), Row{"2003"});
    EXPECT_EQ(table->getNestData(""), Row{""});
    EXPECT_EQ(table->convertNestDataToString({"a", "", "b"}), "a||b");
}

TEST_F(CsvDataTest, ChangesThatFindNoRowOrKeyChangeNothing) {
    writeResource("T.csv", "id,v\n1,a\n2,b");
    Table table = load("T.csv");
    const auto before = table->getAllValues();
    engine::LogCapture log;

    table->setValue("9", "v", "x");
    EXPECT_TRUE(log.contains("not found ID =9"));
    table->setValue("1", "nope", "x");
    EXPECT_TRUE(log.contains("key is not found"));
    table->setValue("9", Row{"9", "x"});
    table->removeValue("9");
    table->removeValue("v", "none");
    EXPECT_EQ(table->getAllValues(), before);
}

TEST_F(CsvDataTest, ChangesInMemory) {
    writeResource("T.csv", "id,v\n1,a\n2,b\n3,a\n4,7\n5");
    Table table = load("T.csv");
    table->setValue("5", "v", "grown");
    EXPECT_EQ(table->getValue("5", "v"), "grown");
    table->setValue("4", "v", 8);
    EXPECT_EQ(table->getValue("4", "v"), "8");
    table->removeValue("v", "a");
    EXPECT_EQ(table->getValues("id"), (Row{"2", "4", "5"}));
    table->removeValue("v", 8);
    table->addValue({"6", "new"});
    table->removeValue("2");
    EXPECT_EQ(table->getValues("id"), (Row{"5", "6"}));
    // Nothing reached the disk.
    EXPECT_FALSE(exists(saveDir.file("T.csv")));
    table->resetValue();
    EXPECT_EQ(table->getCount(), 0);
    EXPECT_EQ(table->getKeys(), (Row{"id", "v"}));
}

TEST_F(CsvDataTest, OutputDumpsTheTableToTheLog) {
    writeResource("T.csv", "id,text\n1,a\\nb");
    Table table = load("T.csv");
    engine::LogCapture log;
    table->output();
    EXPECT_EQ(log.lines(), (Lines{"T.csv", "id,text", "1,a\nb"}));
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

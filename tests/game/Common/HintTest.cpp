/*
 * Checks hint records made by id from the hint table: how their cells are split and decoded, and
 * which language's file a save writes. The opened flag lives in the table and not in the record,
 * so a flag set through one record is seen by the next one made with the same id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/CsvData.h"
#include "Common/Hint.h"
#include "TableTestFixture.h"

namespace {

using Pieces = std::vector<std::string>;

class HintTest : public TableTest {};

TEST_F(HintTest, ReadsItsRow) {
    useOwnResources();
    // The first text holds a backslash and an n in the file, which the record must give back as a
    // real line break.
    writeResource("Hint.csv",
                  "id,text,fileName,conditionId,conditionKey,isOpen\n"
                  "3001,first\\nline,,2003|1005,isComplate|isGet,0\n"
                  "3002,second,,,,1");
    Hint* first = Hint::createWithId("3001");
    EXPECT_EQ(first->getHintId(), 3001);
    EXPECT_EQ(first->getHintText(), "first\nline");
    EXPECT_EQ(first->getConditionIds(), (Pieces{"2003", "1005"}));
    EXPECT_EQ(first->getConditionKeys(), (Pieces{"isComplate", "isGet"}));
    EXPECT_FALSE(first->isOpen());
    first->releaseHint();
    EXPECT_TRUE(Hint::createWithId("3001")->isOpen());

    Hint* second = Hint::createWithId("3002");
    // An empty cell gives one empty piece, so the list has size 1 and not 0.
    EXPECT_EQ(second->getConditionIds(), Pieces{""});
    EXPECT_TRUE(second->isOpen());
}

TEST_F(HintTest, OpeningOnAnEnglishDeviceLeavesTheJapaneseTableAlone) {
    setLanguage(engine::LanguageType::ENGLISH);
    Hint::createWithId("3001")->releaseHint();
    CsvManager::getInstance()->saveAll();
    EXPECT_EQ(CsvManager::getInstance()->getCsvData("Hint_English.csv")->getValue("3001", "isOpen"), "1");
    EXPECT_TRUE(exists(saveDir.file("Hint_English.csv")));
    EXPECT_FALSE(exists(saveDir.file("Hint.csv")));

    restart();
    setLanguage(engine::LanguageType::JAPANESE);
    EXPECT_FALSE(Hint::createWithId("3001")->isOpen());
}

}  // namespace

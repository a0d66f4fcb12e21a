/*
 * Checks that a Condition keeps its state in the shared Condition.csv table, so that completing
 * one shows in another made from the same id, and that an id without a row counts as complete.
 */
#include <gtest/gtest.h>

#include "Common/Condition.h"
#include "Common/CsvData.h"
#include "TableTestFixture.h"
#include "engine/Log.h"

namespace {

class ConditionTest : public TableTest {};

TEST_F(ConditionTest, CompleteInTheTableInMemory) {
    Condition* cleared = Condition::createWithId("2002");
    EXPECT_FALSE(cleared->isComplate());
    cleared->complate();
    EXPECT_TRUE(Condition::createWithId("2002")->isComplate());
    EXPECT_EQ(CsvManager::getInstance()->getCsvData("Condition.csv")->getValue("2002", "isComplate"), "1");
    // Completing changes memory only; no saved copy is written.
    EXPECT_FALSE(exists(saveDir.file("Condition.csv")));
}

TEST_F(ConditionTest, AnIdWithoutARowReadsAsCompleteAndIsLogged) {
    engine::LogCapture log;
    EXPECT_TRUE(Condition::createWithId("2999")->isComplate());
    EXPECT_TRUE(log.contains("該当のIDが存在しません\ngetByID:2999file :Condition.csv"));
}

}  // namespace

/*
 * Checks that Records reads and writes the same condition and item state as Condition and Item,
 * and that its answers change with the playthrough. The first tests change state through one class
 * and read it through another, also across a restart. The parameterised test sets up to three
 * conditions and compares the answers with its table.
 */
#include "Common/Records.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "Common/Condition.h"
#include "Common/Item.h"
#include "TableTestFixture.h"

namespace {

class RecordsTest : public TableTest {};

TEST_F(RecordsTest, ACompletionIsSavedAtOnceAndReadByEveryAsker) {
    EXPECT_FALSE(Records::done(2031));
    Records::complete(2031);
    EXPECT_TRUE(Records::done(2031));
    EXPECT_TRUE(Condition::createWithId("2031")->isComplate());
    // The row is in the saved file without any separate save call, which is what lets the
    // completion survive the restart below.
    EXPECT_NE(saved("Condition.csv").find("2031,1"), std::string::npos);

    restart();
    EXPECT_TRUE(Records::done(2031));
    EXPECT_FALSE(Records::done(2032));
}

TEST_F(RecordsTest, GotAndUsedReadTheItemTableAsItIsNow) {
    Item* key = Item::createWithId("1001");
    EXPECT_FALSE(Records::got(1001));
    // The change goes through the Item object, so Records must look at the table on each call and
    // not keep an earlier answer.
    key->obtainItem();
    EXPECT_TRUE(Records::got(1001));
    EXPECT_FALSE(Records::used(1001));
    key->use();
    EXPECT_TRUE(Records::used(1001));
    EXPECT_FALSE(Records::got(1002));
}

struct PlaythroughCase {
    const char* name;
    bool cleared, firstDone, againDone;
    int twin;
    bool toDo;
};

class RecordsPlaythrough : public TableTest, public ::testing::WithParamInterface<PlaythroughCase> {};

TEST_P(RecordsPlaythrough, TheSecondPlaythroughPicksTwinsAndStepsStillToDo) {
    const PlaythroughCase& c = GetParam();
    // Condition 2002 alone switches to the second playthrough, where twin(1020, 1028) gives 1028
    // instead of 1020.
    if (c.cleared) Records::complete(2002);
    if (c.firstDone) Records::complete(2030);
    if (c.againDone) Records::complete(2102);
    EXPECT_EQ(Records::isSecondPlaythrough(), c.cleared);
    EXPECT_EQ(Records::twin(1020, 1028), c.twin);
    // With 2002 and 2030 complete but 2102 not, the step is still to do; without 2002, completing
    // 2030 is enough to settle it.
    EXPECT_EQ(Records::toDo(2030, 2102), c.toDo);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordsPlaythrough,
                         ::testing::Values(PlaythroughCase{"first play, not yet", false, false, false, 1020, true},
                                           PlaythroughCase{"first play, done", false, true, false, 1020, false},
                                           // The twin done alone leaves the first playthrough's step to do.
                                           PlaythroughCase{"first play, only the twin done", false, false, true, 1020,
                                                           true},
                                           PlaythroughCase{"second play, neither", true, false, false, 1028, true},
                                           PlaythroughCase{"second play, first done", true, true, false, 1028, true},
                                           PlaythroughCase{"second play, both done", true, true, true, 1028, false}),
                         [](const ::testing::TestParamInfo<PlaythroughCase>& info) {
                             std::string name = info.param.name;
                             // Test names may hold only letters, digits and underscores, so "first
                             // play, done" becomes "first_play__done".
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace

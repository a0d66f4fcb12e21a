/*
 * Plays one close-up in two playthroughs within a single test: before the clear "obj" gives the
 * match stick, afterwards "obj" is hidden and "bonus" gives the cat.
 */
#include "Room/Closeup/BedTrain.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Scene/BonusListLayer.h"

namespace {

constexpr int MATCH_STICK = 1002;
constexpr int CAT = 1107;

class BedTrainTest : public CornerTest {};

TEST_F(BedTrainTest, TheMatchStickShowsUntilTakenAndTheCatOnlyAfterTheClear) {
    BedTrain* train = push(BedTrain::create());
    expectLooks(train, {{"obj", "shown"}, {"bonus", "hidden"}}, "first playthrough");
    tapPart(train, "obj");
    stepFor(0.3f);
    EXPECT_TRUE(got(MATCH_STICK));
    ItemManager::closeItemViewLayer();
    stepFor(1.1f);
    pop();

    complete(CLEARED);
    train = push(BedTrain::create());
    expectLooks(train, {{"obj", "hidden"}, {"bonus", "shown"}}, "cleared");
    tapPart(train, "bonus");
    stepFor(0.3f);
    EXPECT_TRUE(got(CAT));
    // Only the cat counts here: the match stick taken earlier adds nothing to the total of 1.
    EXPECT_EQ(BonusListLayer::getGingerCount(), 1);
}

}  // namespace

/*
 * Takes the blue remote in two playthroughs: once the first is got the object is hidden, and
 * recording CLEARED shows it again, bound to a second item id.
 */
#include "Room/Closeup/RemoconBlue.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"

namespace {

constexpr int BLUE_REMOTE = 1023;
constexpr int SECOND_BLUE_REMOTE = 1029;

class RemoconBlueTest : public CornerTest {};

TEST_F(RemoconBlueTest, EachPlaythroughPicksUpItsOwnRemote) {
    RemoconBlue* remote = push(RemoconBlue::create());
    tapPart(remote, "obj");
    stepFor(0.3f);
    EXPECT_TRUE(got(BLUE_REMOTE));
    ItemManager::closeItemViewLayer();
    stepFor(1.1f);
    pop();
    remote = push(RemoconBlue::create());
    expectLooks(remote, {{"obj", "hidden"}}, "taken");
    pop();

    // Nothing removes the first remote, so "obj" can show again here only because CLEARED changes
    // which id counts.
    complete(CLEARED);
    remote = push(RemoconBlue::create());
    expectLooks(remote, {{"obj", "shown"}}, "cleared");
    tapPart(remote, "obj");
    stepFor(0.3f);
    EXPECT_TRUE(got(SECOND_BLUE_REMOTE));
}

}  // namespace

/*
 * Checks that after the clear the squirrel, nested under the one node that rocks, can still be
 * tapped in motion and is counted as found.
 */
#include "Room/Closeup/WindowSquirrel.h"

#include <gtest/gtest.h>

#include "CornerRulesFixture.h"

namespace {

constexpr int SQUIRREL = 1103;

class WindowSquirrelTest : public CornerRulesTest {};

TEST_F(WindowSquirrelTest, TheSquirrelRocksWithTheMoonAndGoesToTheCounter) {
    complete(CLEARED);
    WindowSquirrel* view = push(WindowSquirrel::create());
    EXPECT_EQ(node(view, "obj")->getNumberOfRunningActions(), 1u);
    stepFor(0.5f);
    tapAt(view, "obj/bonus");
    stepFor(0.3f);
    EXPECT_EQ(counter(), 1);
    EXPECT_TRUE(got(SQUIRREL));
}

}  // namespace

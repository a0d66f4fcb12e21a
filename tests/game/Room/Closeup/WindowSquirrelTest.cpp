#include "Room/Closeup/WindowSquirrel.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"

namespace {

constexpr int SQUIRREL = 1103;

class WindowSquirrelTest : public CornerTest {};

TEST_F(WindowSquirrelTest, TheSquirrelRocksWithTheMoonAndGoesToTheCounter) {
    complete(CLEARED);
    WindowSquirrel* view = push(WindowSquirrel::create());
    EXPECT_EQ(part(view, "obj")->getNumberOfRunningActions(), 1u);
    stepFor(0.5f);
    tapPart(view, "obj/bonus");
    stepFor(0.3f);
    EXPECT_EQ(counter(), 1);
    EXPECT_TRUE(got(SQUIRREL));
}

}  // namespace

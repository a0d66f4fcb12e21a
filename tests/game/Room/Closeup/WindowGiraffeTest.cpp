/*
 * Checks that the giraffe is there only after the clear, and that a tap finds it where its running
 * actions have moved it. Time is stepped between the push and the tap, so that its drawn place and
 * its starting place differ.
 */
#include "Room/Closeup/WindowGiraffe.h"

#include <gtest/gtest.h>

#include "CornerRulesFixture.h"

namespace {

constexpr int GIRAFFE = 1105;

class WindowGiraffeTest : public CornerRulesTest {};

TEST_F(WindowGiraffeTest, TheGiraffeDriftsAndSwaysAndIsCaughtWhereItIsDrawnAtTheMoment) {
    complete(CLEARED);
    WindowGiraffe* view = push(WindowGiraffe::create());
    engine::Node* giraffe = node(view, "obj");
    EXPECT_EQ(seen(giraffe), "shown");
    const float startY = giraffe->getPositionY();
    stepFor(2.0f);
    EXPECT_LT(giraffe->getPositionY(), startY);
    EXPECT_NE(giraffe->getRotation(), 0.0f);
    // A tap where it started no longer finds it.
    tapViewPoint(view, engine::Vec2(256, startY + 40));
    EXPECT_EQ(counter(), 0);
    tapOn(giraffe);
    // Gives the catch time to finish before the counter and the taken items are read.
    stepFor(0.3f);
    EXPECT_EQ(counter(), 1);
    EXPECT_TRUE(got(GIRAFFE));
    // Caught: it stops where it was.
    EXPECT_EQ(giraffe->getNumberOfRunningActions(), 0u);
}

TEST_F(WindowGiraffeTest, BeforeTheClearTheGiraffeIsNotThere) {
    WindowGiraffe* view = push(WindowGiraffe::create());
    EXPECT_EQ(seen(node(view, "obj")), "hidden");
}

}  // namespace

/*
 * Checks that the launch record alone makes the robot appear on the moon, and that two taps then
 * lead through the robot's view to its close-up.
 */
#include "Room/Closeup/Moon.h"

#include <gtest/gtest.h>

#include "../CloseUpFixture.h"
#include "Room/Closeup/MoonRobot.h"
#include "Room/Closeup/MoonRobotView.h"
#include "engine/Widget.h"

namespace {

constexpr int LAUNCHED = 2032;

class MoonTest : public CloseUpTest {};

TEST_F(MoonTest, BeforeTheLaunchTheMoonIsEmptyAndTheRobotCannotBeReached) {
    Moon* moon = push(Moon::create());
    EXPECT_FALSE(part(moon, "robot")->isVisible());
    EXPECT_FALSE(part(moon, "obj")->isVisible());
}

TEST_F(MoonTest, AfterTheLaunchTheRobotLeadsCloserTwice) {
    complete(LAUNCHED);
    Moon* moon = push(Moon::create());
    stepFor(0.3f);
    EXPECT_TRUE(part(moon, "robot")->isVisible());
    tapOn(part(moon, "obj"));
    auto* view = dynamic_cast<MoonRobotView*>(top());
    // An assert, because the view is used right after and a null one would crash the test.
    ASSERT_NE(view, nullptr);
    stepFor(0.3f);
    tapOn(part(view, "obj"));
    EXPECT_NE(dynamic_cast<MoonRobot*>(top()), nullptr);
}

}  // namespace

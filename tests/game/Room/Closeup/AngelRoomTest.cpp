#include "Room/Closeup/AngelRoom.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/Angel.h"
#include "Room/Closeup/Cloud.h"
#include "Room/Closeup/Heaven.h"
#include "Room/Closeup/Table.h"
#include "Room/Closeup/WindowSquirrel.h"

namespace {

constexpr int BINOCULARS = 1018;
constexpr int SECOND_BINOCULARS = 1027;
constexpr int SECOND_CONE = 1033;
constexpr int TOOTHBRUSH = 1031;
constexpr int SQUIRREL = 1103;

class AngelRoomTest : public CornerTest {};

using Case = LookCase;
class AngelRoomRules : public LookRules {};

TEST_P(AngelRoomRules, TheViewOutsideIsTheMoonWithTheSquirrelInTheSecondPlaythrough) {
    expectCaseLooks(push(AngelRoom::create()));
}

INSTANTIATE_TEST_SUITE_P(
    Records, AngelRoomRules,
    ::testing::Values(
        Case{"first playthrough", {}, {{"^obj", "opaque deaf"}, {"^moon", "hidden"}}},
        Case{"cleared", {{CLEARED}}, {{"^obj", "hidden"}, {"^moon", "opaque deaf"}, {"^moon/bonus", "opaque deaf"}}},
        Case{"squirrel found", {{CLEARED}, {SQUIRREL}}, {{"^moon", "opaque deaf"}, {"^moon/bonus", "hidden"}}}),
    caseName<Case>);

TEST_F(AngelRoomTest, TheMoonRocksFromTheFirstRefreshAndOnlyOnce) {
    complete(CLEARED);
    AngelRoom* room = push(AngelRoom::create());
    room->loadLayer();
    EXPECT_EQ(part(room, "^moon")->getNumberOfRunningActions(), 1u);
}

TEST_F(AngelRoomTest, TheWindowShowsTheCloudsOrTheSquirrelByTheBinocularsHeld) {
    AngelRoom* room = push(AngelRoom::create());
    tapPart(room, "window");
    EXPECT_EQ(top(), room);
    select(BINOCULARS);
    tapPart(room, "window");
    ASSERT_NE(dynamic_cast<Cloud*>(top()), nullptr);
    tapOn(top()->getPoints().at(0));
    EXPECT_NE(dynamic_cast<Heaven*>(top()), nullptr);
    pop();
    pop();
    select(SECOND_BINOCULARS);
    tapPart(room, "window");
    EXPECT_NE(dynamic_cast<WindowSquirrel*>(top()), nullptr);
    pop();
    tapPart(room, "obj");
    EXPECT_NE(dynamic_cast<Table*>(top()), nullptr);
}

TEST_F(AngelRoomTest, TheAngelSeenFromHereIsMirroredAndItsBrushIsTappedWhereItIsDrawn) {
    complete(CLEARED);
    AngelRoom* room = push(AngelRoom::create());
    tapPart(room, "angel");
    auto* angel = dynamic_cast<Angel*>(top());
    ASSERT_NE(angel, nullptr);
    EXPECT_EQ(angel->getScaleX(), -1.0f);
    EXPECT_EQ(angel->getPosition(), engine::Vec2(0, 0));
    // The brush is drawn mirrored about the view's centre line.
    engine::Node* brush = part(angel, "brush");
    const engine::Vec2 inFile = brush->getPosition();
    const engine::Vec2 drawn = centreOf(brush);
    const engine::Vec2 unmirrored = angel->getPoints().at(0)->convertToWorldSpace(inFile);
    EXPECT_NEAR(drawn.x, 640.0f - inFile.x, 1.0f);
    EXPECT_NEAR(unmirrored.x, 640.0f - inFile.x, 1.0f);

    select(SECOND_CONE);
    // Where the brush would be unmirrored, nothing.
    tap(engine::Vec2(inFile.x, drawn.y));
    EXPECT_EQ(blockers(), 0u);
    tap(drawn);
    stepFor(2.0f);
    EXPECT_TRUE(got(TOOTHBRUSH));
    EXPECT_TRUE(used(SECOND_CONE));
}

}  // namespace

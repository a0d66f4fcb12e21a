/*
 * Checks what the angel's room shows for given records and which close-up each tap opens. The
 * window is decided by the item in hand, while the moon and its bonus follow the records. The last
 * test crosses into the angel's own view, which this room shows mirrored, and makes sure that
 * touches land where things are drawn.
 */
#include "Room/Closeup/AngelRoom.h"

#include <gtest/gtest.h>

#include "CornerRulesFixture.h"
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

class AngelRoomTest : public CornerRulesTest {};

TEST_F(AngelRoomTest, TheViewOutsideIsTheMoonWithTheSquirrelInTheSecondPlaythrough) {
    // A row gives the records, steps first and items second, and then the looks they must lead to.
    // The squirrel once found hides the bonus but leaves the moon.
    checkRules({
        {{}, {{"^obj", "shown untouchable"}, {"^moon", "hidden"}}},
        {{{CLEARED}}, {{"^obj", "hidden"}, {"^moon", "shown untouchable"}, {"^moon/bonus", "shown untouchable"}}},
        {{{CLEARED}, {SQUIRREL}}, {{"^moon", "shown untouchable"}, {"^moon/bonus", "hidden"}}},
    }, [] { return AngelRoom::create(); });
}

TEST_F(AngelRoomTest, TheMoonRocksFromTheFirstRefreshAndOnlyOnce) {
    complete(CLEARED);
    AngelRoom* room = push(AngelRoom::create());
    // A second refresh on top of the one made at creation. A count of 2 would mean that the
    // rocking had been started again over itself.
    room->loadLayer();
    EXPECT_EQ(node(room, "^moon")->getNumberOfRunningActions(), 1u);
}

TEST_F(AngelRoomTest, TheWindowShowsTheCloudsOrTheSquirrelByTheBinocularsHeld) {
    AngelRoom* room = push(AngelRoom::create());
    tapAt(room, "window");
    EXPECT_EQ(top(), room);
    select(BINOCULARS);
    tapAt(room, "window");
    ASSERT_NE(dynamic_cast<Cloud*>(top()), nullptr);
    tapOn(top()->getPoints().at(0));
    EXPECT_NE(dynamic_cast<Heaven*>(top()), nullptr);
    // Two pops, one for Heaven and one for the Cloud below it, lead back to the room.
    pop();
    pop();
    // Nothing has been cleared in this test, so the item held is enough to open the squirrel.
    select(SECOND_BINOCULARS);
    tapAt(room, "window");
    EXPECT_NE(dynamic_cast<WindowSquirrel*>(top()), nullptr);
    pop();
    tapAt(room, "obj");
    EXPECT_NE(dynamic_cast<Table*>(top()), nullptr);
}

TEST_F(AngelRoomTest, TheAngelSeenFromHereIsMirroredAndItsBrushIsTappedWhereItIsDrawn) {
    complete(CLEARED);
    AngelRoom* room = push(AngelRoom::create());
    tapAt(room, "angel");
    auto* angel = dynamic_cast<Angel*>(top());
    ASSERT_NE(angel, nullptr);
    EXPECT_EQ(angel->getScaleX(), -1.0f);
    EXPECT_EQ(angel->getPosition(), engine::Vec2(0, 0));
    // The brush is drawn mirrored about the view's centre line.
    engine::Node* brush = node(angel, "brush");
    const engine::Vec2 inFile = brush->getPosition();
    const engine::Vec2 drawn = centreOf(brush);
    // The conversion goes through the view's scale of -1, so a file x of 200 comes out at 440 on
    // the 640 wide view.
    const engine::Vec2 unmirrored = angel->getPoints().at(0)->convertToWorldSpace(inFile);
    EXPECT_NEAR(drawn.x, 640.0f - inFile.x, 1.0f);
    EXPECT_NEAR(unmirrored.x, 640.0f - inFile.x, 1.0f);

    // Selected before the first tap, so that only the place of that tap can be the reason why
    // nothing happens.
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

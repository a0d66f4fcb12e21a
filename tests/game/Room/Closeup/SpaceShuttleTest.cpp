/*
 * Checks the shuttle's close-up, whose pictures, pad area and window change with the launch, the
 * light and the items used. Two table tests start a new game for each row and compare the pictures
 * or the view that a tap opens. Others try the window with different selected items and follow the
 * launch through its timed fades while input is blocked. The last one watches the whale that
 * floats past in the second playthrough. The fixture keeps the current shuttle in a member, so its
 * helpers read nodes only after pushShuttle().
 */
#include "Room/Closeup/SpaceShuttle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../CloseUpFixture.h"
#include "Room/Closeup/Blocks.h"
#include "Room/Closeup/Concent.h"
#include "Room/Closeup/FuseFloor.h"
#include "Room/Closeup/Moon.h"
#include "Room/Closeup/Phone.h"
#include "Room/Closeup/WindowWhale.h"
#include "engine/Widget.h"

namespace {

constexpr int MATCH = 1004;
constexpr int CABLE = 1006;
constexpr int PHONE = 1007;
constexpr int PHONE_CABLE = 1008;
constexpr int BINOCULARS = 1018;
constexpr int SECOND_BINOCULARS = 1027;
constexpr int WHALE = 1104;
constexpr int LIGHT_ON = 2031;
constexpr int LAUNCHED = 2032;

class SpaceShuttleTest : public CloseUpTest {
protected:
    // Stores the new view as well as returning it. The helpers below use this pointer, so a test
    // has to push again after popping the shuttle.
    SpaceShuttle* pushShuttle() { return shuttle = push(SpaceShuttle::create()); }
    // Hides the base class's part() and ties the lookup to the current shuttle.
    engine::Node* part(const char* name) const { return CloseUpTest::part(shuttle, name); }
    // The parent of the first point, which also holds the whale and the flight overlay as siblings
    // of the ordinary picture.
    engine::Node* root() const { return shuttle->getPoints().at(0)->getParent(); }
    // The root's "obj" is the whale, while part("obj") is the pad area that the tests tap. The two
    // share a name but are different nodes.
    engine::Widget* whale() const { return root()->getChildByName<engine::Widget*>("obj"); }
    engine::Widget* overlay() const { return root()->getChildByName<engine::Widget*>("action_"); }
    bool shown(const char* name) const { return part(name)->isVisible(); }
    template <class View>
    bool topIs() const { return dynamic_cast<View*>(top()) != nullptr; }

    SpaceShuttle* shuttle = nullptr;
};

TEST_F(SpaceShuttleTest, ThePicturesFollowTheLaunchTheLightTheCableAndThePhone) {
    struct Case {
        Seed records;
        // rocket, fuse, black, white, phone
        std::vector<bool> shown;
    };
    // Using the match with the launch recorded hides both rocket and fuse. The light swaps "black"
    // for "white" while the cable is in place.
    const Case cases[] = {
        {{}, {true, true, true, false, false}},
        {{{LAUNCHED}, {}, {MATCH}}, {false, false, true, false, false}},
        {{{LAUNCHED, LIGHT_ON}, {}, {MATCH, CABLE}}, {false, false, false, true, false}},
        // The cable and the phone joined, then plugged in: both show.
        {{{LAUNCHED, LIGHT_ON}, {}, {MATCH, CABLE, PHONE, PHONE_CABLE}}, {false, false, false, true, true}},
        // Joined but still held: neither shows although each half is used up.
        {{{LAUNCHED, LIGHT_ON}, {PHONE_CABLE}, {MATCH, CABLE, PHONE}}, {false, false, false, false, false}},
        // The cable plugged in, the phone placed by hand.
        {{{LAUNCHED, LIGHT_ON}, {}, {MATCH, CABLE, PHONE}}, {false, false, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.records.done) + " " + testing::PrintToString(c.records.used));
        // Starts each row from its own records, so that nothing carries over from the row before.
        newGame(c.records);
        pushShuttle();
        const char* names[] = {"rocket", "fuse", "black", "white", "phone"};
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(shown(names[i]), c.shown[i]) << names[i];
        // None of the rows records CLEARED, so the whale stays hidden in all of them.
        EXPECT_FALSE(whale()->isVisible());
        pop();
        stepFor(0.3f);
    }
}

TEST_F(SpaceShuttleTest, ThePadAreaOpensTheFuseThenTheSocketThenThePhone) {
    struct Case {
        Seed records;
        const char* opens;
    };
    // The phone needs both the light on and the cable used. The two rows before the last each lack
    // one of these and still open the socket.
    const Case cases[] = {
        {{}, "FuseFloor"},
        {{{LAUNCHED}, {}, {MATCH}}, "Concent"},
        {{{LAUNCHED}, {}, {MATCH, CABLE}}, "Concent"},
        {{{LAUNCHED, LIGHT_ON}, {}, {MATCH}}, "Concent"},
        {{{LAUNCHED, LIGHT_ON}, {}, {MATCH, CABLE}}, "Phone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opens);
        newGame(c.records);
        pushShuttle();
        stepFor(0.3f);
        tapOn(part("obj"));
        // Compares the type by name, which lets one table cover three different view classes.
        EXPECT_EQ(top()->getTypeName(), c.opens);
        pop();
        pop();
        stepFor(0.3f);
    }
}

TEST_F(SpaceShuttleTest, TheWindowOpensTheMoonOrTheWhaleByTheBinocularsAndNothingElse) {
    pushShuttle();
    stepFor(0.3f);
    tapOn(part("window"));
    EXPECT_EQ(top(), shuttle);
    // Some other item is selected here, to show that having a selection is not enough to open the
    // window.
    select(1001);
    tapOn(part("window"));
    EXPECT_EQ(top(), shuttle);
    select(BINOCULARS);
    tapOn(part("window"));
    ASSERT_TRUE(topIs<Moon>());
    // Before the launch the moon has no robot.
    EXPECT_FALSE(top()->getPoints().at(0)->getChildByName("robot")->isVisible());
    pop();
    stepFor(0.3f);
    select(SECOND_BINOCULARS);
    tapOn(part("window"));
    EXPECT_TRUE(topIs<WindowWhale>());
    pop();
    stepFor(0.3f);
    tapOn(part("block"));
    EXPECT_TRUE(topIs<Blocks>());
}

TEST_F(SpaceShuttleTest, TheLaunchBlocksInputTenSecondsAndSwapsThePictureForTheFlight) {
    // A used match without the LAUNCHED record is what makes the next push start the launch.
    useUp(MATCH);
    pushShuttle();
    // Recorded before the reveal's wait, so it plays once.
    EXPECT_TRUE(done(LAUNCHED));
    EXPECT_TRUE(savedComplete(LAUNCHED));
    EXPECT_TRUE(shown("rocket"));
    // The launch begins about one second after the push, and the blocker marks its start. The
    // times in the table below count from here.
    stepFor(1.05f);
    ASSERT_NE(GameManager::getInstance()->getInteractionBlocker(), nullptr);
    engine::Node* front = shuttle->getPoints().at(0);
    engine::Widget* flying = overlay()->getChildByName<engine::Widget*>("action_");
    struct Point {
        float at;  // from the launch
        int front;
        int overlay;
        bool rocketShown;
    };
    // With the binoculars selected a tap on the window would open the moon, so the taps in the
    // loop would notice any gap in the block.
    select(BINOCULARS);
    float now = 0;
    // The picture gives way to the overlay between 1.95 s and 3.05 s. The rocket disappears while
    // the picture is covered, and at 9.5 s both stand near 128, halfway through the change back.
    for (const Point& p : {Point{1.95f, 255, 0, true}, Point{3.05f, 0, 255, true}, Point{4.1f, 0, 255, false},
                           Point{8.95f, 0, 255, false}, Point{9.5f, 128, 128, false}}) {
        SCOPED_TRACE(p.at);
        // Table times are absolute, so only the difference is stepped, for example 3.05 - 1.95 =
        // 1.1 s for the second point.
        stepFor(p.at - now);
        now = p.at;
        EXPECT_NEAR(front->getOpacity(), p.front, 20);
        EXPECT_NEAR(overlay()->getOpacity(), p.overlay, 20);
        EXPECT_EQ(shown("rocket"), p.rocketShown);
        // No tap gets through: the window with the binoculars opens nothing.
        tapOn(part("window"));
        EXPECT_EQ(top(), shuttle);
    }
    // Read at 9.5 s, when the rocket is already hidden, so these are the places and the scale at
    // which the flight ended.
    EXPECT_EQ(part("rocket")->getPosition(), engine::Vec2(250, 900));
    EXPECT_FLOAT_EQ(flying->getScale(), 0.0f);
    EXPECT_EQ(flying->getPosition(), engine::Vec2(320, 600));
    EXPECT_GT(effectVolume("propeller-aircraft-pass1.mp3"), 0.0f);
    // Steps the remaining 0.6 s to 10.1 s, by which time the picture is back at full opacity and
    // input is free.
    stepFor(10.1f - now);
    EXPECT_EQ(front->getOpacity(), 255);
    EXPECT_EQ(overlay()->getOpacity(), 0);
    EXPECT_EQ(GameManager::getInstance()->getInteractionBlocker(), nullptr);
    tapOn(part("window"));
    ASSERT_TRUE(topIs<Moon>());
    EXPECT_TRUE(top()->getPoints().at(0)->getChildByName("robot")->isVisible());
    // Seen again, the shuttle stands without its rocket and launches nothing.
    pop();
    // The first pop closed the moon and this one closes the shuttle, so the next push builds it
    // from the saved launch.
    pop();
    stepFor(0.3f);
    takeEffects();
    pushShuttle();
    EXPECT_FALSE(shown("rocket"));
    stepFor(2.0f);
    EXPECT_EQ(GameManager::getInstance()->getInteractionBlocker(), nullptr);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{});
}

TEST_F(SpaceShuttleTest, InTheSecondPlaythroughTheWhaleFloatsPastUntilItIsFound) {
    complete(CLEARED);
    pushShuttle();
    ASSERT_TRUE(whale()->isVisible());
    // One running action is the baseline for the refresh check further down.
    EXPECT_EQ(whale()->getNumberOfRunningActions(), 1u);
    stepFor(1.5f);
    EXPECT_NEAR(whale()->getPositionX(), 320, 5);
    EXPECT_NEAR(whale()->getPositionY(), 580, 5);
    stepFor(2.0f);
    // At 3.5 s the whale has reached the right end of its path, and 0.6 s later it is back near
    // the left, so the float repeats.
    EXPECT_EQ(whale()->getPosition(), engine::Vec2(640, 660));
    stepFor(0.6f);
    EXPECT_LT(whale()->getPositionX(), 100);
    // A refresh starts no second float.
    shuttle->loadLayer();
    EXPECT_EQ(whale()->getNumberOfRunningActions(), 1u);
    pop();
    stepFor(0.3f);
    // Getting the whale matters at the next push, where it is hidden although CLEARED is still
    // recorded.
    give(WHALE);
    pushShuttle();
    EXPECT_FALSE(whale()->isVisible());
}

}  // namespace

/*
 * Checks a socket whose taps depend on the light and on the selected item. Until LIGHT_ON is
 * recorded a tap only lights the scene; after that a selected cable is used up and the "white"
 * picture fades in. The last test skips the taps and reads the same pictures straight from seeded
 * records.
 */
#include "Room/Closeup/Concent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../CloseUpFixture.h"
#include "engine/Widget.h"

namespace {

constexpr int CABLE = 1006;
constexpr int PHONE = 1007;
constexpr int PHONE_CABLE = 1008;
constexpr int LIGHT_ON = 2031;

class ConcentTest : public CloseUpTest {
protected:
    // Keeps the view in `socket`, which front() and opacity() read, so it has to run before either
    // of them.
    Concent* pushSocket() {
        socket = push(Concent::create());
        stepFor(0.3f);
        return socket;
    }
    engine::Node* front() const { return socket->getPoints().at(0); }
    int opacity(const char* name) const { return front()->getChildByName(name)->getOpacity(); }

    Concent* socket = nullptr;
};

TEST_F(ConcentTest, InTheDarkTheFirstTapOnlySwitchesTheLightOn) {
    give(CABLE);
    pushSocket();
    select(CABLE);
    takeEffects();
    tapOn(front());
    EXPECT_TRUE(done(LIGHT_ON));
    // The cable was selected for this tap too, yet it must not be spent on switching the light on.
    EXPECT_FALSE(used(CABLE));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"greate.mp3"});
    stepFor(1.05f);
    EXPECT_EQ(opacity("black"), 0);
    EXPECT_EQ(opacity("white"), 0);
    // The cable goes in with the next tap.
    tapOn(front());
    EXPECT_TRUE(used(CABLE));
    stepFor(1.05f);
    EXPECT_EQ(opacity("white"), 255);
}

TEST_F(ConcentTest, ThePhoneWithItsCablePlugsInAndNothingElseDoes) {
    complete(LIGHT_ON);
    give(PHONE_CABLE);
    pushSocket();
    EXPECT_EQ(opacity("black"), 0);
    // The first tap is made with nothing selected and the second with the wrong item; the later
    // use of PHONE_CABLE shows that neither of them blocks the right one.
    tapOn(front());
    select(PHONE);
    takeEffects();
    tapOn(front());
    EXPECT_EQ(takeEffects(), std::vector<std::string>{});
    select(PHONE_CABLE);
    takeEffects();
    tapOn(front());
    EXPECT_TRUE(used(PHONE_CABLE));
    EXPECT_FALSE(used(PHONE));
    stepFor(1.05f);
    EXPECT_EQ(opacity("white"), 255);
}

TEST_F(ConcentTest, TheCableShowsPluggedInByTheRecords) {
    struct Case {
        Seed records;
        int white;
    };
    // Seed lists conditions, taken items and used items in that order. Taking PHONE_CABLE after
    // CABLE was used empties the socket (0), and using PHONE_CABLE fills it again (255).
    for (const Case& c : {Case{{}, 0}, Case{{{}, {}, {CABLE}}, 255}, Case{{{}, {PHONE_CABLE}, {CABLE}}, 0},
                          Case{{{}, {}, {CABLE, PHONE_CABLE}}, 255}}) {
        SCOPED_TRACE(testing::PrintToString(c.records.used));
        newGame(c.records);
        pushSocket();
        EXPECT_EQ(opacity("white"), c.white);
        EXPECT_EQ(opacity("black"), 255);
        pop();
        stepFor(0.3f);
    }
}

}  // namespace

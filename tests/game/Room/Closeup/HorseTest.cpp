/*
 * Feeds the horse a carrot or a cone, or nothing, and checks the items used and got, the sounds
 * and the pictures. The parameterised rules cover how a newly built view looks for given records,
 * and the plain tests cover what a tap changes over time.
 */
#include "Room/Closeup/Horse.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"

namespace {

constexpr int CARROT = 1005;
constexpr int PHONE = 1007;
constexpr int CONE = 1015;
constexpr const char* NIGHT = "night.mp3";
constexpr const char* DHUKUSHI = "dhukushi.mp3";

class HorseTest : public CornerTest {};

using Case = LookCase;
class HorseRules : public LookRules {};

TEST_P(HorseRules, TheCarrotAndTheIceCreamShowOnceFedInTheFirstPlaythrough) {
    expectCaseLooks(push(Horse::create()));
}

// "fed" and "cleared" have the same used items and differ only in CLEARED, which alone turns both
// pictures clear again.
INSTANTIATE_TEST_SUITE_P(
    Records, HorseRules,
    ::testing::Values(
        Case{"hungry", {}, {{"carrot", "clear deaf"}, {"ice", "clear deaf"}}},
        Case{"fed", {{}, {}, {CARROT, CONE}}, {{"carrot", "opaque deaf"}, {"ice", "opaque deaf"}}},
        Case{"cleared", {{CLEARED}, {}, {CARROT, CONE}}, {{"carrot", "clear deaf"}, {"ice", "clear deaf"}}}),
    caseName<Case>);

TEST_F(HorseTest, TheCarrotBuysThePhoneOnePointFiveSecondsLater) {
    Horse* horse = push(Horse::create());
    select(CARROT);
    tapOn(horse->getPoints().at(0));
    EXPECT_EQ(blockers(), 1u);
    // Steps to 1.45 s and then 1.55 s, on either side of the exchange, so the carrot must not be
    // used up at the tap.
    stepFor(1.45f);
    EXPECT_FALSE(used(CARROT));
    stepFor(0.1f);
    EXPECT_TRUE(used(CARROT));
    EXPECT_TRUE(got(PHONE));
}

TEST_F(HorseTest, TheConeIsTakenAtOnce) {
    Horse* horse = push(Horse::create());
    select(CONE);
    takeEffects();
    tapOn(horse->getPoints().at(0));
    EXPECT_TRUE(used(CONE));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{DHUKUSHI});
    // The cone counts as used at the tap, but its picture is given a second to become opaque.
    stepFor(1.0f);
    EXPECT_TRUE(looksLike(horse, "ice", "opaque deaf"));
}

TEST_F(HorseTest, WithNeitherTheHorseNeighsAndTakesNoTapForTwoSecondsInTheFirstPlaythroughOnly) {
    Horse* horse = push(Horse::create());
    takeEffects();
    tapOn(horse->getPoints().at(0));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{NIGHT});
    EXPECT_FALSE(horse->getPoints().at(0)->isTouchEnabled());
    // Tapped while touch is off, so no second neigh may sound.
    tapOn(horse->getPoints().at(0));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{});
    stepFor(2.05f);
    EXPECT_TRUE(horse->getPoints().at(0)->isTouchEnabled());
    pop();

    complete(CLEARED);
    horse = push(Horse::create());
    tapOn(horse->getPoints().at(0));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{});
}

}  // namespace

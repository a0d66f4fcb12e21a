/*
 * Checks the screws that the bed and sheep views share through one behaviour. A tap with the right
 * screwdriver completes that screw's record, fades it and closes the view, while input stays
 * blocked for longer. Each playthrough has two screws and one screwdriver, which is used up at
 * whichever screw comes second.
 */
#include "Room/Closeup/BoltLayer.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/BedBolt.h"
#include "Room/Closeup/SheepBolt.h"

namespace {

constexpr int SCREWDRIVER = 1016;
constexpr int SECOND_SCREWDRIVER = 1034;

class BoltLayerTest : public CornerTest {
protected:
    // Takes the screw of `View` out with `tool` selected and lets the view go.
    template <class View>
    void unscrew(int tool) {
        auto* bolt = push(View::create());
        // On the second screw the tool is still selected from the first, so it is used as it
        // stands in the bar.
        if (ItemManager::getCurrentItemType() != tool) select(tool);
        takeEffects();
        tapPart(bolt, "obj");
        // Read before takeEffects(), which empties the list of played effects.
        EXPECT_FLOAT_EQ(effectVolume("screw.m4a"), 0.7f);
        EXPECT_EQ(takeEffects(), std::vector<std::string>{"screw.m4a"});
        stepFor(1.05f);
        // The view closes itself 1 s after the tap.
        EXPECT_NE(top(), bolt);
        // Brings the total to 3.05 s, past the 3 s of blocked input, so the next screw's tap gets
        // through.
        stepFor(2.0f);
    }
    // Got but not yet used, which is how an item still in the bar is told from a spent one.
    bool held(int item) const { return got(item) && !used(item); }
};

TEST_F(BoltLayerTest, WithNoneOrAnotherItemSelectedTheScrewStays) {
    auto* bolt = push(BedBolt::create());
    tapPart(bolt, "obj");
    select(1001);
    tapPart(bolt, "obj");
    stepFor(1.5f);
    EXPECT_EQ(top(), bolt);
    EXPECT_FALSE(done(BedBolt::SCREW_OUT));
    EXPECT_EQ(part(bolt, "obj")->getOpacity(), 255);
    EXPECT_EQ(blockers(), 0u);
}

TEST_F(BoltLayerTest, TheScrewdriverLeavesTheBarOnlyAtTheSecondScrewWhicheverItIs) {
    unscrew<BedBolt>(SCREWDRIVER);
    EXPECT_TRUE(done(BedBolt::SCREW_OUT));
    EXPECT_FALSE(done(BedBolt::SCREW_OUT_AGAIN));
    EXPECT_TRUE(held(SCREWDRIVER));
    unscrew<SheepBolt>(SCREWDRIVER);
    EXPECT_TRUE(done(SheepBolt::SCREW_OUT));
    EXPECT_TRUE(used(SCREWDRIVER));
}

TEST_F(BoltLayerTest, ThePenFirstAndTheBedSecondLikewise) {
    unscrew<SheepBolt>(SCREWDRIVER);
    EXPECT_TRUE(held(SCREWDRIVER));
    unscrew<BedBolt>(SCREWDRIVER);
    EXPECT_TRUE(used(SCREWDRIVER));
}

TEST_F(BoltLayerTest, TheSecondPlaythroughsScrewsTakeTheSecondScrewdriverAtTheirSecond) {
    // Lists completed records, items got and items used: both first screws are out and the first
    // screwdriver is spent.
    seed({{CLEARED, BedBolt::SCREW_OUT, SheepBolt::SCREW_OUT}, {}, {SCREWDRIVER}});
    unscrew<SheepBolt>(SECOND_SCREWDRIVER);
    EXPECT_TRUE(done(SheepBolt::SCREW_OUT_AGAIN));
    EXPECT_TRUE(held(SECOND_SCREWDRIVER));
    unscrew<BedBolt>(SECOND_SCREWDRIVER);
    EXPECT_TRUE(done(BedBolt::SCREW_OUT_AGAIN));
    EXPECT_TRUE(used(SECOND_SCREWDRIVER));
}

TEST_F(BoltLayerTest, TheScrewFadesAndInputStaysBlockedThreeSeconds) {
    auto* bolt = push(SheepBolt::create());
    select(SCREWDRIVER);
    tapPart(bolt, "obj");
    // Half of a 0.5 s fade, so the opacity is near 128 of 255.
    stepFor(0.25f);
    EXPECT_NEAR(part(bolt, "obj")->getOpacity(), 128, 8);
    // At 2.95 s input is still blocked although the view closed at about 1 s; at 3.05 s it is
    // free.
    stepFor(2.7f);
    EXPECT_GT(blockers(), 0u);
    stepFor(0.1f);
    EXPECT_EQ(blockers(), 0u);
}

}  // namespace

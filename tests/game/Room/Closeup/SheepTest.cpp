/*
 * Follows the shearing of the sheep, a timed sequence started by tapping its first point with a
 * clipper selected. The clipper is used up at once, input is blocked while the wool fades, and a
 * success sound ends the block. The first playthrough fades "obj" and the second fades "escape",
 * each with its own clipper id. After the second shearing a tap collects the sheep.
 */
#include "Room/Closeup/Sheep.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Scene/BonusListLayer.h"

namespace {

constexpr int HAIR_CLIPPER = 1020;
constexpr int SECOND_HAIR_CLIPPER = 1028;
constexpr int SHEEP = 1101;

class SheepTest : public CornerTest {
protected:
    // A non-null interaction blocker is what the tests take as input being ignored.
    bool ignoringInput() const { return GameManager::getInstance()->getInteractionBlocker() != nullptr; }
};

TEST_F(SheepTest, TheWoolShowsForThePlaythroughThatHasNotShornIt) {
    Sheep* sheep = push(Sheep::create());
    expectLooks(sheep, {{"obj", "shown opaque"}, {"escape", "clear"}, {"action_", "clear"}}, "first");
    pop();
    useUp(HAIR_CLIPPER);
    sheep = push(Sheep::create());
    // Shorn wool stays visible at zero opacity, while after the clear "obj" is really hidden and
    // "escape" carries the wool.
    expectLooks(sheep, {{"obj", "shown clear"}, {"escape", "clear"}}, "shorn");
    pop();
    complete(CLEARED);
    sheep = push(Sheep::create());
    expectLooks(sheep, {{"obj", "hidden"}, {"escape", "opaque"}}, "cleared");
}

TEST_F(SheepTest, TheShearingTakesTheClipperAndBlocksInputWhileTheWoolFades) {
    Sheep* sheep = push(Sheep::create());
    // Without a clipper selected the tap uses nothing up and starts no block.
    tapOn(sheep->getPoints().at(0));
    EXPECT_FALSE(used(HAIR_CLIPPER));
    EXPECT_FALSE(ignoringInput());

    select(HAIR_CLIPPER);
    takeEffects();
    tapOn(sheep->getPoints().at(0));
    EXPECT_TRUE(used(HAIR_CLIPPER));
    EXPECT_TRUE(ignoringInput());
    // The steps below add up from the tap: silence at 0.95 s, the clipper sound by 1.05 s, and the
    // wool still whole at 1.45 s.
    stepFor(0.95f);
    EXPECT_TRUE(takeEffects().empty());
    stepFor(0.1f);
    EXPECT_FLOAT_EQ(effectVolume("hairClipper.mp3"), 0.6f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"hairClipper.mp3"});
    EXPECT_NEAR(part(sheep, "action_")->getOpacity(), 255, 16);
    stepFor(0.4f);
    EXPECT_EQ(part(sheep, "obj")->getOpacity(), 255);
    stepFor(1.55f);
    // At 3.0 s the wool is half faded, which fits a fade of about three seconds starting near 1.5
    // s.
    EXPECT_NEAR(part(sheep, "obj")->getOpacity(), 128, 10);
    stepFor(1.4f);
    // At 4.4 s input is still blocked. By 4.55 s the wool is gone, the block is lifted and the
    // success sound has played.
    EXPECT_TRUE(ignoringInput());
    EXPECT_TRUE(takeEffects().empty());
    stepFor(0.15f);
    EXPECT_FALSE(ignoringInput());
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"greate.mp3"});
    EXPECT_EQ(part(sheep, "obj")->getOpacity(), 0);
    stepFor(1.0f);
    EXPECT_EQ(part(sheep, "action_")->getOpacity(), 0);

    // The first playthrough's sheep gives nothing more.
    tapOn(sheep->getPoints().at(0));
    EXPECT_EQ(top(), sheep);
    EXPECT_FALSE(got(SHEEP));
}

TEST_F(SheepTest, AfterTheSecondShearingATapCollectsTheSheepAtOnce) {
    // Both clippers are used and the first game is cleared, so no shearing is left to run and the
    // tap gives SHEEP without any wait.
    seed({{CLEARED}, {}, {HAIR_CLIPPER, SECOND_HAIR_CLIPPER}});
    Sheep* sheep = push(Sheep::create());
    tapOn(sheep->getPoints().at(0));
    EXPECT_TRUE(got(SHEEP));
    EXPECT_EQ(BonusListLayer::getGingerCount(), 1);
    EXPECT_EQ(stackSize(), 1u);
}

TEST_F(SheepTest, TheSecondClipperShearsTheSecondWool) {
    complete(CLEARED);
    Sheep* sheep = push(Sheep::create());
    select(SECOND_HAIR_CLIPPER);
    tapOn(sheep->getPoints().at(0));
    EXPECT_TRUE(used(SECOND_HAIR_CLIPPER));
    // Runs just past the end of the fade, which the first shearing reached by 4.55 s.
    stepFor(4.6f);
    EXPECT_EQ(part(sheep, "escape")->getOpacity(), 0);
}

}  // namespace

/*
 * Lights the fuse with the match and follows the sparks, the fading fuse and the launch through to
 * the released input. SetUp pushes the shuttle first and the fuse on top of it, because the fuse
 * view pops itself and the launch then plays in the view below. Without the shuttle there would be
 * nothing to return to and LAUNCHED could not be checked.
 */
#include "Room/Closeup/FuseFloor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../CloseUpFixture.h"
#include "Room/Closeup/SpaceShuttle.h"
#include "engine/ParticleSystem.h"
#include "engine/Widget.h"

namespace {

constexpr int MATCH = 1004;
constexpr int LAUNCHED = 2032;

class FuseFloorTest : public CloseUpTest {
protected:
    void SetUp() override {
        CloseUpTest::SetUp();
        shuttle = push(SpaceShuttle::create());
        fuse = push(FuseFloor::create());
        stepFor(0.3f);
    }
    engine::Node* front() const { return fuse->getPoints().at(0); }
    // Finds the sparks by type among the direct children of the fuse's point, and gives null both
    // before lighting and once they have been removed.
    engine::ParticleSystem* sparks() const {
        for (engine::Node* child : front()->getChildren())
            if (auto* system = dynamic_cast<engine::ParticleSystem*>(child)) return system;
        return nullptr;
    }
    bool ignoringInput() const { return GameManager::getInstance()->getInteractionBlocker() != nullptr; }

    SpaceShuttle* shuttle = nullptr;
    FuseFloor* fuse = nullptr;
};

TEST_F(FuseFloorTest, WithoutTheMatchATapDoesNothing) {
    tapOn(front());
    // An item other than the match is selected, so the second tap shows that the kind of item
    // matters.
    select(1001);
    takeEffects();
    tapOn(front());
    EXPECT_EQ(sparks(), nullptr);
    EXPECT_FALSE(ignoringInput());
    EXPECT_EQ(takeEffects(), std::vector<std::string>{});
}

TEST_F(FuseFloorTest, TheMatchLightsTheFuseAndTheRocketLaunchesOnTheWayBack) {
    select(MATCH);
    takeEffects();
    tapOn(front());
    EXPECT_TRUE(used(MATCH));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"fuse.mp3"});
    engine::ParticleSystem* spark = sparks();
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->getPosition(), engine::Vec2(212, 228));
    EXPECT_FLOAT_EQ(spark->getScale(), 0.2f);
    EXPECT_EQ(spark->getLocalZOrder(), 100);
    EXPECT_TRUE(spark->isActive());
    engine::Node* obj = front()->getChildByName("obj");
    stepFor(1.05f);
    EXPECT_FALSE(spark->isActive());
    EXPECT_LT(obj->getOpacity(), 255);
    // At about 2.05 s the sparks are gone, so they are looked up afresh instead of through the old
    // pointer.
    stepFor(1.0f);
    EXPECT_EQ(obj->getOpacity(), 0);
    EXPECT_EQ(sparks(), nullptr);
    // Input stays blocked from the tap through the pop at 3 s and into the launch at 4 s.
    for (int i = 0; i < 12; ++i) {
        // The samples run from about 2.05 s to 4.25 s after the tap, on both sides of the pop and
        // of the launch.
        EXPECT_GT(blockers(), 0u) << i;
        stepFor(0.2f);
    }
    EXPECT_EQ(top(), shuttle);
    EXPECT_TRUE(done(LAUNCHED));
    stepFor(10.0f);
    EXPECT_EQ(GameManager::getInstance()->getInteractionBlocker(), nullptr);
}

}  // namespace

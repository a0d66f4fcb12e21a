/*
 * Checks a gauge whose picture lies under a black cover: more power means a shorter cover, so more
 * of the picture shows.
 */
#include "Common/PowerGauge.h"

#include <gtest/gtest.h>

#include "FrameTestFixture.h"
#include "engine/Layer.h"
#include "engine/Log.h"

namespace {

class PowerGaugeTest : public FrameTest {};

TEST_F(PowerGaugeTest, TheGaugeAndItsCoverAreLaidOutOnThePicture) {
    engine::LogCapture log;
    PowerGauge* gauge = PowerGauge::create();
    ASSERT_NE(gauge, nullptr);
    EXPECT_FALSE(log.contains("powerGauge.png"));
    EXPECT_EQ(gauge->getTextureFile(), Constants::ImageFileName::GAUGE);
    EXPECT_EQ(gauge->getPosition(), engine::Vec2(30, 400));
    EXPECT_EQ(gauge->getContentSize(), engine::Size(40, 450));
    EXPECT_FLOAT_EQ(gauge->getScale(), 0.8f);

    // The pack's picture is 50 x 500; the cover is laid out on it with an inset of 5.
    engine::LayerColor* cover = gauge->getBlackLayer();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getParent(), gauge);
    EXPECT_EQ(cover->getColor4B(), engine::Color4B(0, 0, 0, 255));
    EXPECT_FALSE(cover->isIgnoreAnchorPointForPosition());
    // Anchored at its top edge, the cover keeps that edge in place when scaled, and the picture is
    // uncovered from the bottom.
    EXPECT_EQ(cover->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    // Half of 50 is 25 and 500 less the inset is 495. The size loses the inset on both sides: 50 -
    // 10 by 500 - 10.
    EXPECT_EQ(cover->getPosition(), engine::Vec2(25, 495));
    EXPECT_EQ(cover->getContentSize(), engine::Size(40, 490));
}

TEST_F(PowerGaugeTest, TheCoverShrinksTowardsTheTopAsThePowerGrows) {
    // The scale is 1 - power / 100, held at 0 from 100 on: 30 gives 0.7, and 150 gives 0 and not
    // -0.5.
    const std::pair<int, float> cases[] = {{0, 1.0f}, {30, 0.7f}, {99, 0.01f}, {100, 0.0f}, {150, 0.0f}};
    PowerGauge* gauge = PowerGauge::create();
    for (const auto& [power, scale] : cases) {
        gauge->setPower(power);
        EXPECT_NEAR(gauge->getBlackLayer()->getScaleY(), scale, 1e-6) << power;
        EXPECT_FLOAT_EQ(gauge->getBlackLayer()->getScaleX(), 1.0f);
    }
}

}  // namespace

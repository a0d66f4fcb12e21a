/*
 * Runs Animator's clipping() against a content layer with a touch probe and checks the iris it
 * lays there. The iris is a clipping node whose inverted stencil circle cuts a hole in a
 * full-window cover, so circle scale 0 means fully covered and 1 means fully open. The tests move
 * time on with stepFor() and read that scale, while taps on the probe show whether input still
 * gets through.
 */
#include "Manager/Animator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../Common/FrameTestFixture.h"
#include "Common/BaseLayer.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/Log.h"

namespace {

using engine::Vec2;

class AnimatorTest : public ProbedContentTest {
protected:
    // Gives the first clipping node among the content's children, or null once the iris has
    // removed itself, so the tests also use it to ask whether the iris is still there.
    engine::ClippingNode* iris() const {
        for (engine::Node* child : content->getChildren())
            if (auto* clip = dynamic_cast<engine::ClippingNode*>(child)) return clip;
        return nullptr;
    }
    // Needs an iris on the content, because the result of iris() is used without a null check.
    float circleScale() const { return iris()->getStencil()->getScale(); }

};

TEST_F(AnimatorTest, TheIrisIsAnInvertedCircleOverATealCoverOfTheWindow) {
    Animator::getInstance()->clipping(false, false, 1.0f, content);
    engine::ClippingNode* clip = iris();
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->isInverted());
    EXPECT_EQ(clip->getAlphaThreshold(), 1.0f);

    auto* stencil = dynamic_cast<engine::DrawNode*>(clip->getStencil());
    ASSERT_NE(stencil, nullptr);
    EXPECT_EQ(stencil->getPosition(), Vec2(320, 568));
    EXPECT_EQ(stencil->getLineWidth(), 2.0f);
    ASSERT_EQ(stencil->getPrimitiveCount(), 1u);
    const auto& polygon = stencil->getPrimitives()[0];
    EXPECT_EQ(polygon.kind, engine::DrawNode::Primitive::Kind::POLYGON);
    EXPECT_EQ(polygon.width, 0.0f);
    EXPECT_EQ(polygon.fill, engine::Color4F(1, 1, 1, 1));
    EXPECT_EQ(polygon.border, engine::Color4F(1, 1, 1, 1));
    ASSERT_EQ(polygon.points.size(), 50u);
    // Whole degrees 0, 7, 14, 21, 28, 36 ..., turned with 3.14 / 180.
    const struct {
        size_t k;
        int degrees;
    } corners[] = {{0, 0}, {1, 7}, {5, 36}, {49, 352}};
    // Fifty corners are 7.2 degrees apart, cut to whole degrees: corner 5 is at 36, and corner 49
    // at 352 instead of 352.8.
    for (const auto& c : corners) {
        const double radians = c.degrees * (3.14 / 180.0);
        EXPECT_EQ(polygon.points[c.k], Vec2(static_cast<float>(700 * std::cos(radians)),
                                            static_cast<float>(700 * std::sin(radians))))
            << c.k;
    }

    ASSERT_EQ(clip->getChildrenCount(), 1u);
    auto* cover = dynamic_cast<BaseLayer*>(clip->getChildren().at(0));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getColor4B(), engine::Color4B(109, 193, 174, 255));
    EXPECT_TRUE(cover->getBoundingBox() == engine::Rect(0, 0, 640, 1136));
}

TEST_F(AnimatorTest, AHeldOpeningStaysCoveredItsTimePlusASecondThenOpensAndGoes) {
    Animator::getInstance()->clipping(true, true, 2.0f, content);
    EXPECT_EQ(circleScale(), 0.0f);
    // A time of 2 s holds the cover for 3 s and then opens over 2 s, so 2.95 s is just before the
    // first movement and 4.9 s just before the end at 5 s.
    stepFor(2.95f);
    EXPECT_EQ(circleScale(), 0.0f);
    tap(Vec2(320, 568));
    EXPECT_EQ(probe->began, 0);
    stepFor(1.05f);  // 4 s: half open
    EXPECT_NEAR(circleScale(), 0.5f, 0.01f);
    stepFor(0.9f);
    EXPECT_NE(iris(), nullptr);
    stepFor(0.15f);
    EXPECT_EQ(iris(), nullptr);
    tap(Vec2(320, 568));
    EXPECT_EQ(probe->began, 1);
}

TEST_F(AnimatorTest, AnOpeningWithoutHoldOpensAtOnceAndGoes) {
    Animator::getInstance()->clipping(true, false, 1.0f, content);
    stepFor(0.5f);
    EXPECT_NEAR(circleScale(), 0.5f, 0.01f);
    stepFor(0.55f);
    EXPECT_EQ(iris(), nullptr);
}

TEST_F(AnimatorTest, AClosingLeavesTheCoverOverTheScreen) {
    Animator::getInstance()->clipping(false, false, 1.0f, content);
    EXPECT_EQ(circleScale(), 1.0f);
    stepFor(3.0f);
    ASSERT_NE(iris(), nullptr);
    EXPECT_EQ(circleScale(), 0.0f);
    // At scale 0 even the centre is outside the circle, so the cover is drawn there and the tap
    // below must not reach the probe.
    EXPECT_FALSE(iris()->stencilCovers(Vec2(320, 568)));
    tap(Vec2(320, 568));
    EXPECT_EQ(probe->began, 0);
}

TEST_F(AnimatorTest, NoNodeIsLoggedAndDrawsNothing) {
    engine::LogCapture capture;
    Animator::getInstance()->clipping(true, true, 1.0f, nullptr);
    EXPECT_TRUE(capture.contains("no node"));
}

}  // namespace

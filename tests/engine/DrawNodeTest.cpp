/*
 * Checks what a DrawNode records of the shapes drawn on it and which points those shapes cover.
 * Each test makes a node, issues draw calls, then reads the recorded primitives or asks
 * coversPoint. Records keep the order of the calls, so a shape is found by its index. A refused
 * shape leaves no record, only a log line.
 */
#include "engine/DrawNode.h"

#include <gtest/gtest.h>

#include <vector>

#include "EngineTest.h"
#include "engine/Log.h"

using engine::Color4F;
using engine::DrawNode;
using engine::Vec2;
using Kind = engine::DrawNode::Primitive::Kind;

namespace {

const Color4F kBlack(0, 0, 0, 1);
const Color4F kWhite(1, 1, 1, 1);

class DrawNodeTest : public EngineTest {};

TEST_F(DrawNodeTest, RecordsEachShapeWithItsPointsWidthsAndColours) {
    DrawNode* node = DrawNode::create();
    node->setContentSize(engine::Size(100, 50));
    ASSERT_EQ(node->getLineWidth(), 2.0f);

    node->drawSegment(Vec2(10, 10), Vec2(400, 300), 3, kBlack);
    node->drawDot(Vec2(-20, 5), 15, kWhite);
    const std::vector<Vec2> square = {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)};
    node->drawPolygon(square.data(), 4, Color4F(1, 0, 0, 0.5f), 1.5f, kBlack);
    node->drawSolidPolygon(square.data(), 3, kWhite);
    // drawLine takes its width from the node at the time of the call, so the width has to be set
    // first; the segment above brought its own radius instead.
    node->setLineWidth(4);
    node->drawLine(Vec2(1, 2), Vec2(3, 4), kBlack);

    const auto& shapes = node->getPrimitives();
    ASSERT_EQ(shapes.size(), 5u);

    EXPECT_EQ(shapes[0].kind, Kind::SEGMENT);
    EXPECT_EQ(shapes[0].points, (std::vector<Vec2>{Vec2(10, 10), Vec2(400, 300)}));
    EXPECT_EQ(shapes[0].radius, 3.0f);
    EXPECT_EQ(shapes[0].fill, kBlack);

    EXPECT_EQ(shapes[1].kind, Kind::DOT);
    EXPECT_EQ(shapes[1].points, std::vector<Vec2>{Vec2(-20, 5)});
    EXPECT_EQ(shapes[1].radius, 15.0f);
    EXPECT_EQ(shapes[1].fill, kWhite);

    EXPECT_EQ(shapes[2].kind, Kind::POLYGON);
    EXPECT_EQ(shapes[2].points, square);
    EXPECT_EQ(shapes[2].width, 1.5f);
    EXPECT_EQ(shapes[2].fill, Color4F(1, 0, 0, 0.5f));
    EXPECT_EQ(shapes[2].border, kBlack);

    // Only the points asked for; no border.
    EXPECT_EQ(shapes[3].points, std::vector<Vec2>(square.begin(), square.begin() + 3));
    EXPECT_EQ(shapes[3].width, 0.0f);
    EXPECT_EQ(shapes[3].fill, kWhite);

    EXPECT_EQ(shapes[4].kind, Kind::LINE);
    EXPECT_EQ(shapes[4].width, 4.0f);

    // Shapes far outside the node do not grow it.
    EXPECT_EQ(node->getContentSize(), engine::Size(100, 50));

    node->clear();
    EXPECT_EQ(node->getPrimitiveCount(), 0u);
    EXPECT_EQ(DrawNode::create(5)->getLineWidth(), 5.0f);
}

TEST_F(DrawNodeTest, PolygonWithTooFewPointsIsLoggedAndNotDrawn) {
    DrawNode* node = DrawNode::create();
    node->setName("pen");
    const Vec2 two[] = {Vec2(0, 0), Vec2(1, 1)};
    engine::LogCapture log;
    node->drawPolygon(two, 2, kWhite, 0, kWhite);
    // A null array is refused whatever the count says: 5 would be enough points for a polygon.
    node->drawSolidPolygon(nullptr, 5, kWhite);
    EXPECT_EQ(node->getPrimitiveCount(), 0u);
    // The solid variant is reported under the drawPolygon name too, so two different calls give a
    // count of 2 for one prefix.
    EXPECT_EQ(log.count("DrawNode::drawPolygon: \"pen\""), 2u);
}

TEST_F(DrawNodeTest, CoversWhatItsShapesPaint) {
    DrawNode* node = DrawNode::create();
    // Distance from the centre decides: (7, 7) is about 9.9 away and inside the radius of 10, (8,
    // 8) is about 11.3 away and outside.
    node->drawDot(Vec2(0, 0), 10, kWhite);
    node->drawSegment(Vec2(100, 0), Vec2(200, 0), 5, kWhite);
    // An L-shaped polygon: its notch at (35, 35) is outside.
    const std::vector<Vec2> ell = {Vec2(0, 20), Vec2(50, 20), Vec2(50, 30), Vec2(30, 30), Vec2(30, 50), Vec2(0, 50)};
    node->drawPolygon(ell, Color4F(1, 1, 1, 0.5f), 0, kWhite);
    const std::vector<Vec2> frame = {Vec2(300, 0), Vec2(400, 0), Vec2(400, 100), Vec2(300, 100)};
    // The fill has alpha 0, so only the border can pass an alpha test here: (301, 50) is 1 from
    // the left edge and meets the border, while (350, 50) meets nothing but the clear fill. A
    // threshold of 1 stands for no alpha test at all.
    node->drawPolygon(frame, Color4F(0, 0, 0, 0), 2, kBlack);

    struct Case {
        Vec2 point;
        float threshold;
        bool covered;
    } cases[] = {
        {Vec2(7, 7), 1, true},       // inside the dot
        {Vec2(8, 8), 1, false},      // just outside it
        {Vec2(150, 4.9f), 1, true},  // along the segment, within its radius
        {Vec2(203, 0), 1, true},     // its round end
        {Vec2(150, 6), 1, false},
        {Vec2(10, 40), 1, true},     // the polygon's fill
        {Vec2(40, 40), 1, false},    // its notch
        {Vec2(10, 40), 0.4f, true},  // fill alpha 0.5 passes 0.4
        {Vec2(10, 40), 0.6f, false}, // but not 0.6
        {Vec2(350, 50), 1, true},    // a clear fill still paints with the test off
        {Vec2(350, 50), 0.5f, false},
        {Vec2(301, 50), 0.5f, true}, // the opaque border
    };
    for (const Case& c : cases)
        EXPECT_EQ(node->coversPoint(c.point, c.threshold), c.covered)
            << "at (" << c.point.x << ", " << c.point.y << ") threshold " << c.threshold;
}

}  // namespace

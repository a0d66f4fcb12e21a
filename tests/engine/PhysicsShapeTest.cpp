/*
 * Checks what the PhysicsShape factories do with bad input, how areas and bitmasks work out, and
 * how a shape joins and leaves a PhysicsBody. Shapes are made and questioned directly, without
 * stepping a simulation. A refusal shows in two places, the result of the call and a log line, so
 * a LogCapture has to exist before the call it watches.
 */
#include "engine/PhysicsShape.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/Log.h"
#include "engine/PhysicsBody.h"

using engine::PhysicsBody;
using engine::PhysicsShape;
using engine::Size;
using engine::Vec2;

namespace {

class PhysicsShapeTest : public EngineTest {};

TEST_F(PhysicsShapeTest, ShapesWithoutExtentAreRefusedAndLogged) {
    struct Case {
        const char* line;
        std::function<PhysicsShape*()> make;
    };
    // The nine points form a convex outline, so each one is a true corner and taking the hull
    // cannot bring the count down to 8. The lambda in the table refers to this vector, which
    // therefore has to outlive the loop below.
    const std::vector<Vec2> tooMany = {{0, 0}, {10, -5}, {20, -6}, {30, -5}, {40, 0}, {40, 10},
                                       {30, 15}, {20, 16}, {10, 15}};
    const Case cases[] = {
        {"PhysicsShape::createCircle: radius -3 is not a positive size", [] { return PhysicsShape::createCircle(-3); }},
        {"PhysicsShape::createBox: size 0 x 10 is too small", [] { return PhysicsShape::createBox(Size(0, 10)); }},
        {"PhysicsShape::createPolygon: 3 points make no polygon",
         [] { return PhysicsShape::createPolygon({{0, 0}, {10, 0}, {20, 0}}); }},
        {"PhysicsShape::createPolygon: 9 corners, at most 8", [&] { return PhysicsShape::createPolygon(tooMany); }},
        {"PhysicsShape::createEdgeSegment: the ends are too close",
         [] { return PhysicsShape::createEdgeSegment(Vec2(5, 5), Vec2(5, 5.1f)); }},
        {"PhysicsShape::createEdgeBox: size 10 x -1 is too small", [] { return PhysicsShape::createEdgeBox(Size(10, -1)); }},
        {"PhysicsShape::createEdgeChain: 2 points make no chain",
         [] { return PhysicsShape::createEdgeChain({{0, 0}, {10, 0}}, true); }},
    };
    for (const Case& c : cases) {
        // A capture for each case keeps a line logged by an earlier factory from satisfying a
        // later check.
        engine::LogCapture log;
        EXPECT_EQ(c.make(), nullptr) << c.line;
        EXPECT_TRUE(log.contains(c.line)) << c.line;
    }
}

TEST_F(PhysicsShapeTest, AConcaveOutlineBecomesItsHull) {
    engine::LogCapture log;
    // A square with a notch pushed into its top.
    PhysicsShape* shape = PhysicsShape::createPolygon({{0, 0}, {20, 0}, {20, 20}, {10, 10}, {0, 20}});
    ASSERT_NE(shape, nullptr);
    // The notch point (10, 10) lies inside the square, so the hull drops it and 5 points become 4.
    // The area is that of the hull, 20 * 20 = 400; the notched outline itself would cover 300.
    EXPECT_EQ(shape->getPoints().size(), 4u);
    EXPECT_FLOAT_EQ(shape->getArea(), 400.0f);
    EXPECT_TRUE(log.contains("PhysicsShape::createPolygon: the outline is not convex; its hull is used"));
}

TEST_F(PhysicsShapeTest, AreasAreInSquarePointsAndEdgesHaveNone) {
    EXPECT_NEAR(PhysicsShape::createCircle(10)->getArea(), 314.159f, 1e-2f);
    // The offset (5, 5) moves the box without changing its area.
    EXPECT_FLOAT_EQ(PhysicsShape::createBox(Size(20, 10), engine::PhysicsMaterial(), Vec2(5, 5))->getArea(), 200.0f);
    EXPECT_FLOAT_EQ(PhysicsShape::createEdgeBox(Size(20, 10))->getArea(), 0.0f);
}

TEST_F(PhysicsShapeTest, CollisionNeedsBothSidesAndContactTestsEitherSide) {
    // The walker, a falling object and the floor of the walking game.
    struct Masks {
        const char* name;
        int category, collision, contactTest;
    };
    // The masks are bit sets: the enemy's 5 is 1 | 4, so it names both the walker and the floor.
    // Enemy and walker collide because 2 & 2 and 1 & 5 are both non-zero; walker and floor do not,
    // since 1 & 2 is 0.
    const Masks me{"me", 1, 2, 2}, enemy{"enemy", 2, 5, 5}, floor{"floor", 4, 2, 2};
    struct Case {
        Masks a, b;
        bool collide, report;
    };
    const Case cases[] = {
        {enemy, me, true, true},     {enemy, floor, true, true}, {me, floor, false, false},
        {enemy, enemy, false, false}, {me, me, false, false},
    };
    auto make = [](const Masks& m) {
        PhysicsShape* s = PhysicsShape::createCircle(5);
        s->setCategoryBitmask(m.category);
        s->setCollisionBitmask(m.collision);
        s->setContactTestBitmask(m.contactTest);
        return s;
    };
    for (const Case& c : cases) {
        PhysicsShape* a = make(c.a);
        PhysicsShape* b = make(c.b);
        const std::string pair = std::string(c.a.name) + "/" + c.b.name;
        // Each question is asked from both shapes, since the answer must not depend on which one
        // is asked.
        EXPECT_EQ(a->collidesWith(*b), c.collide) << pair;
        EXPECT_EQ(b->collidesWith(*a), c.collide) << pair;
        EXPECT_EQ(a->testsContactWith(*b), c.report) << pair;
        EXPECT_EQ(b->testsContactWith(*a), c.report) << pair;
    }
    // One-sided interest is enough to report, not to collide.
    PhysicsShape* watcher = make({"watcher", 1, 0, 2});
    // With ~0 this shape accepts every category, yet the watcher's collision mask of 0 still
    // vetoes the collision. The report needs just the watcher's 2 & 2.
    PhysicsShape* other = make({"other", 2, ~0, 0});
    EXPECT_TRUE(watcher->testsContactWith(*other));
    EXPECT_FALSE(watcher->collidesWith(*other));
}

TEST_F(PhysicsShapeTest, AShapeTakesTheMasksSetOnItsBody) {
    PhysicsBody* body = PhysicsBody::create();
    body->setCategoryBitmask(4);
    PhysicsShape* early = PhysicsShape::createCircle(5);
    early->setContactTestBitmask(8);
    body->addShape(early);
    // Adding the shape copies the category that was set on the body beforehand; the setter below
    // shows that a mask set later also reaches a shape already attached.
    EXPECT_EQ(early->getCategoryBitmask(), 4);
    EXPECT_EQ(early->getContactTestBitmask(), 8);  // never set on the body
    body->setCollisionBitmask(2);
    EXPECT_EQ(early->getCollisionBitmask(), 2);
    EXPECT_EQ(early->getBody(), body);

    engine::LogCapture log;
    PhysicsBody::create()->addShape(early);
    EXPECT_TRUE(log.contains("PhysicsBody::addShape: the shape belongs to another body; refused"));
    // The first body can still give the shape up, which shows the refused call did not take it
    // away.
    body->removeShape(early);
    EXPECT_EQ(early->getBody(), nullptr);
    EXPECT_TRUE(body->getShapes().empty());
}

}  // namespace

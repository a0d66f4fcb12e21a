/*
 * Opens the sofa close-up by tapping the room's first wall, then taps its four parts in turn and
 * checks the type of the view on top; popping each close-up brings the sofa back for the next tap.
 */
#include "Room/Closeup/Sofa.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/Range.h"
#include "Room/Closeup/SofaCar.h"
#include "Room/Closeup/SofaDrawer.h"
#include "Room/Closeup/SofaTrain.h"

namespace {

class SofaTest : public CornerTest {};

TEST_F(SofaTest, TheRoomsSofaOpensItAndItsFourPartsOpenTheirCloseUps) {
    tapOn(game->getObjectLayers().front()->getPoints().at(0)->getChildByName("sofa"));
    auto* sofa = dynamic_cast<Sofa*>(top());
    ASSERT_NE(sofa, nullptr);
    tapPart(sofa, "blue");
    EXPECT_NE(dynamic_cast<SofaTrain*>(top()), nullptr);
    pop();
    tapPart(sofa, "car");
    EXPECT_NE(dynamic_cast<SofaCar*>(top()), nullptr);
    pop();
    tapPart(sofa, "drawer");
    EXPECT_NE(dynamic_cast<SofaDrawer*>(top()), nullptr);
    pop();
    tapPart(sofa, "range");
    EXPECT_NE(dynamic_cast<Range*>(top()), nullptr);
}

}  // namespace

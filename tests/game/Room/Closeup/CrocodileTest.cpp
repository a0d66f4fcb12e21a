#include "Room/Closeup/Crocodile.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/CrocodileMouth.h"
#include "Room/Closeup/CrocodileView.h"

namespace {

constexpr int BRANCH = 1011;
constexpr int TOOTHBRUSH = 1031;
constexpr int CROCODILE = 1108;
constexpr int BATTERY = 1024;
constexpr const char* GREATE = "greate.mp3";

class CrocodileTest : public CornerTest {};

using Case = LookCase;
class CrocodileRules : public LookRules {};

TEST_P(CrocodileRules, TheMouthTheBranchTheBatteryAndTheEscapeFollowTheRecords) {
    expectCaseLooks(push(Crocodile::create()));
}

INSTANTIATE_TEST_SUITE_P(
    Records, CrocodileRules,
    ::testing::Values(
        Case{"new game", {},
             {{"open", "opaque touchable"}, {"obj", "clear deaf"}, {"battery", "opaque deaf"}, {"escape", "hidden"}}},
        Case{"branch used", {{}, {}, {BRANCH}},
             {{"open", "opaque deaf"}, {"obj", "opaque deaf"}, {"battery", "opaque touchable"}, {"escape", "hidden"}}},
        Case{"battery taken", {{}, {BATTERY}, {BRANCH}}, {{"open", "opaque deaf"}, {"battery", "hidden"}}},
        Case{"cleared", {{CLEARED}, {}, {BRANCH}},
             {{"open", "opaque touchable"}, {"obj", "clear deaf"}, {"battery", "hidden"}, {"escape", "opaque deaf"}}},
        Case{"crocodile found", {{CLEARED}, {CROCODILE}, {BRANCH, TOOTHBRUSH}},
             {{"open", "opaque deaf"}, {"escape", "hidden"}}}),
    caseName<Case>);

TEST_F(CrocodileTest, WithoutTheBranchItSnapsItsMouthShutForHalfASecond) {
    Crocodile* crocodile = push(Crocodile::create());
    tapPart(crocodile, "open");
    EXPECT_EQ(blockers(), 1u);
    EXPECT_EQ(part(crocodile, "open")->getOpacity(), 0);
    EXPECT_EQ(part(crocodile, "battery")->getOpacity(), 0);
    stepFor(0.55f);
    EXPECT_EQ(part(crocodile, "open")->getOpacity(), 255);
    EXPECT_EQ(part(crocodile, "battery")->getOpacity(), 255);
    EXPECT_EQ(blockers(), 0u);
}

TEST_F(CrocodileTest, TheBranchPropsTheMouthOpenAndTheBatteryCanBeTaken) {
    Crocodile* crocodile = push(Crocodile::create());
    select(BRANCH);
    takeEffects();
    tapPart(crocodile, "open");
    EXPECT_TRUE(used(BRANCH));
    EXPECT_TRUE(looksLike(crocodile, "open", "opaque deaf"));
    stepFor(1.05f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{GREATE});
    EXPECT_TRUE(looksLike(crocodile, "obj", "opaque deaf"));
    tapPart(crocodile, "battery");
    stepFor(0.3f);
    EXPECT_TRUE(got(BATTERY));
}

TEST_F(CrocodileTest, InTheSecondPlaythroughTheMouthOpensUntilTheTeethAreBrushedThenTheCrocodileIsFound) {
    complete(CLEARED);
    useUp(BRANCH);
    CrocodileView* view = push(CrocodileView::create());
    Crocodile* crocodile = push(Crocodile::create());
    tapPart(crocodile, "open");
    EXPECT_NE(dynamic_cast<CrocodileMouth*>(top()), nullptr);
    pop();

    useUp(TOOTHBRUSH);
    crocodile->loadLayer();
    tapPart(crocodile, "open");
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(top(), view);
}

}  // namespace

#include "Room/Closeup/CurryDrawer.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/PinkCar.h"
#include "Room/Pad/CurryDrawerInput.h"

namespace {

constexpr int RAIL = 1019;
constexpr int PAD_SOLVED = 2047;
constexpr int OPENED_ONCE = 2048;
constexpr int SECOND_HAIR_CLIPPER = 1028;
constexpr const char* OPEN_SOUND = "drawer-open1.m4a";
constexpr const char* SHUT_SOUND = "door_close_light.m4a";

class CurryDrawerTest : public CornerTest {};

using Case = LookCase;
class CurryDrawerRules : public LookRules {};

TEST_P(CurryDrawerRules, ThePadEntryShowsUntilThePadIsSolvedAndTheDrawerOnceItWasOpened) {
    expectCaseLooks(push(CurryDrawer::create()));
}

INSTANTIATE_TEST_SUITE_P(
    Records, CurryDrawerRules,
    ::testing::Values(
        Case{"locked", {},
             {{"input", "opaque touchable"}, {"open", "hidden"}, {"obj", "opaque touchable"}, {"item", "hidden"},
              {"item2", "hidden"}}},
        Case{"opened", {{PAD_SOLVED, OPENED_ONCE}},
             {{"input", "hidden"}, {"open", "clear touchable"}, {"obj", "opaque touchable"}, {"item", "hidden"},
              {"item2", "hidden"}}}),
    caseName<Case>);

TEST_F(CurryDrawerTest, ThePadSolvedTheDrawerOpensOnceBySelfASecondAfterTheReturn) {
    complete(PAD_SOLVED);
    CurryDrawer* drawer = push(CurryDrawer::create());
    EXPECT_TRUE(savedComplete(OPENED_ONCE));
    EXPECT_TRUE(looksLike(drawer, "open", "clear touchable"));
    takeEffects();
    stepFor(1.05f);
    EXPECT_FLOAT_EQ(effectVolume(OPEN_SOUND), 0.5f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{OPEN_SOUND});
    EXPECT_TRUE(looksLike(drawer, "open", "opaque touchable"));
    EXPECT_TRUE(looksLike(drawer, "item", "opaque touchable"));
    EXPECT_TRUE(looksLike(drawer, "item2", "hidden"));
    EXPECT_TRUE(looksLike(drawer, "obj", "hidden"));
}

TEST_F(CurryDrawerTest, OpeningAndShuttingTogglesTheItemsAndTheCarWithTheTwinInTheSecondPlaythrough) {
    struct Case {
        Seed records;
        const char* item;
        const char* item2;
    };
    const std::vector<Case> cases = {
        {{{PAD_SOLVED, OPENED_ONCE}}, "opaque touchable", "hidden"},
        {{{PAD_SOLVED, OPENED_ONCE}, {RAIL}}, "hidden", "hidden"},
        {{{PAD_SOLVED, OPENED_ONCE, CLEARED}, {RAIL}}, "hidden", "opaque touchable"},
        {{{PAD_SOLVED, OPENED_ONCE, CLEARED}, {RAIL, SECOND_HAIR_CLIPPER}}, "hidden", "hidden"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        newGame(cases[i].records);
        CurryDrawer* drawer = push(CurryDrawer::create());
        for (int round = 0; round < 2; ++round) {
            takeEffects();
            tapPart(drawer, "open");
            EXPECT_TRUE(looksLike(drawer, "item", cases[i].item)) << "case " << i;
            EXPECT_TRUE(looksLike(drawer, "item2", cases[i].item2)) << "case " << i;
            EXPECT_TRUE(looksLike(drawer, "obj", "hidden")) << "case " << i;
            EXPECT_EQ(takeEffects(), std::vector<std::string>{OPEN_SOUND}) << "case " << i;
            tapPart(drawer, "open");
            EXPECT_TRUE(looksLike(drawer, "item", "hidden")) << "case " << i;
            EXPECT_TRUE(looksLike(drawer, "obj", "opaque touchable")) << "case " << i;
            EXPECT_EQ(takeEffects(), std::vector<std::string>{SHUT_SOUND}) << "case " << i;
        }
        pop();
    }
}

TEST_F(CurryDrawerTest, TheToyCarOnTheShutDrawerAndThePadEntryOpenTheirViews) {
    CurryDrawer* drawer = push(CurryDrawer::create());
    tapPart(drawer, "obj");
    EXPECT_NE(dynamic_cast<PinkCar*>(top()), nullptr);
    pop();
    tapPart(drawer, "input");
    EXPECT_NE(dynamic_cast<CurryDrawerInput*>(top()), nullptr);
}

}  // namespace

/*
 * Checks the pen, whose pictures are derived from the screw, gate, clipper, coin and sheep records
 * of two playthroughs. CLEARED moves the pen on to a second set of records, so the screw returns
 * and the first gate and the shorn picture go until their second counterparts are recorded. The
 * tap tests follow the sheep, floor and drawer areas to their close-ups. The last test times the
 * fade that reveals a newly opened gate.
 */
#include "Room/Closeup/SheepView.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/Sheep.h"
#include "Room/Closeup/SheepBolt.h"
#include "Room/Closeup/SheepCoin.h"
#include "Room/Closeup/SheepDrawer.h"

namespace {

constexpr int COIN = 1009;
constexpr int HAIR_CLIPPER = 1020;
constexpr int SECOND_HAIR_CLIPPER = 1028;
constexpr int SECOND_COIN = 1032;
constexpr int SHEEP = 1101;
constexpr int SCREW_OUT = 2028;
constexpr int OPENED = 2030;
// The second playthrough keeps its own gate and screw records, so those of the first can stay
// completed without opening the pen again.
constexpr int OPENED_AGAIN = 2102;
constexpr int SCREW_OUT_AGAIN = 2104;

using Case = LookCase;
class SheepViewRules : public LookRules {};

TEST_P(SheepViewRules, ThePenFollowsItsScrewsItsGatesTheShearingAndTheCoins) {
    expectCaseLooks(push(SheepView::create()));
}

// The groups in a row are completed records, items got and items used up. The rows follow the
// game's order, so most differ from the one before by the step just taken.
INSTANTIATE_TEST_SUITE_P(
    Records, SheepViewRules,
    ::testing::Values(
        Case{"new game",
             {},
             {{"screw", "shown"}, {"open", "clear"}, {"open2", "clear"}, {"obj", "shown clear touchable"},
              {"floor", "hidden"}, {"coin", "hidden"}, {"animal", "hidden"}, {"none", "hidden"}}},
        Case{"gate open", {{SCREW_OUT, OPENED}}, {{"screw", "hidden"}, {"open", "opaque"}, {"floor", "hidden"}}},
        Case{"shorn", {{SCREW_OUT, OPENED}, {}, {HAIR_CLIPPER}},
             {{"obj", "opaque"}, {"floor", "shown"}, {"coin", "shown"}}},
        Case{"coin taken", {{SCREW_OUT, OPENED}, {COIN}, {HAIR_CLIPPER}}, {{"coin", "hidden"}, {"floor", "shown"}}},
        // After the clear: the screw is back, the first gate and the shorn sheep are gone.
        Case{"cleared", {{SCREW_OUT, OPENED, CLEARED}, {COIN}, {HAIR_CLIPPER}},
             {{"screw", "shown"}, {"open", "clear"}, {"obj", "clear"}, {"floor", "hidden"}, {"coin", "hidden"},
              {"animal", "shown"}}},
        Case{"gate open again", {{SCREW_OUT, OPENED, CLEARED, SCREW_OUT_AGAIN, OPENED_AGAIN}, {COIN}, {HAIR_CLIPPER}},
             {{"screw", "hidden"}, {"open", "clear"}, {"open2", "opaque"}, {"animal", "shown"}}},
        Case{"shorn again",
             {{SCREW_OUT, OPENED, CLEARED, SCREW_OUT_AGAIN, OPENED_AGAIN}, {COIN}, {HAIR_CLIPPER, SECOND_HAIR_CLIPPER}},
             {{"obj", "opaque"}, {"floor", "shown"}, {"coin", "shown"}, {"animal", "hidden"}, {"none", "hidden"}}},
        Case{"sheep found",
             {{SCREW_OUT, OPENED, CLEARED, SCREW_OUT_AGAIN, OPENED_AGAIN},
              {COIN, SECOND_COIN, SHEEP},
              {HAIR_CLIPPER, SECOND_HAIR_CLIPPER}},
             {{"coin", "hidden"}, {"none", "shown"}}}),
    caseName<Case>);

class SheepViewTest : public CornerTest {};

TEST_F(SheepViewTest, TheSheepOpensTheScrewWhileItIsInThenTheSheepUntilItIsFound) {
    SheepView* pen = push(SheepView::create());
    tapPart(pen, "obj");
    EXPECT_NE(dynamic_cast<SheepBolt*>(top()), nullptr);
    pop();
    // Closes the pen after the bolt's close-up, so that the next one is built from the records
    // seeded below.
    pop();

    seed({{SCREW_OUT, OPENED}});
    pen = push(SheepView::create());
    // With the screw out and the gate open, the same tap now leads to the sheep instead of the
    // bolt.
    tapPart(pen, "obj");
    EXPECT_NE(dynamic_cast<Sheep*>(top()), nullptr);
    pop();
    tapPart(pen, "input");
    EXPECT_NE(dynamic_cast<SheepDrawer*>(top()), nullptr);
    pop();
    pop();

    // SECOND_COIN is left out, so the floor still leads to the coin's close-up. SHEEP is got, so
    // tapping "obj" opens nothing and the pen stays on top.
    seed({{CLEARED, SCREW_OUT_AGAIN, OPENED_AGAIN}, {SHEEP}, {HAIR_CLIPPER, SECOND_HAIR_CLIPPER}});
    pen = push(SheepView::create());
    tapPart(pen, "floor");
    EXPECT_NE(dynamic_cast<SheepCoin*>(top()), nullptr);
    pop();
    tapPart(pen, "obj");
    EXPECT_EQ(top(), pen);
}

TEST_F(SheepViewTest, EachGateFadesInOnceWithTheSuccessSound) {
    complete(SCREW_OUT);
    SheepView* pen = push(SheepView::create());
    // OPENED is recorded when the pen is pushed, before the fade has begun. This keeps the next
    // push from playing the reveal again.
    EXPECT_TRUE(savedComplete(OPENED));
    takeEffects();
    stepFor(1.5f);
    // Half opacity at 1.5 s and full opacity by 2.05 s fit a wait of one second followed by a fade
    // of one second. The sound comes at the end of the fade.
    EXPECT_NEAR(part(pen, "open")->getOpacity(), 128, 8);
    EXPECT_TRUE(takeEffects().empty());
    stepFor(0.55f);
    EXPECT_EQ(part(pen, "open")->getOpacity(), 255);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"greate.mp3"});
    pop();
    pen = push(SheepView::create());
    // Runs past the whole reveal, so a repeated one would have been heard.
    stepFor(2.5f);
    EXPECT_TRUE(takeEffects().empty());

    pop();
    seed({{CLEARED, SCREW_OUT_AGAIN}});
    pen = push(SheepView::create());
    EXPECT_TRUE(done(OPENED_AGAIN));
    stepFor(2.05f);
    EXPECT_EQ(part(pen, "open2")->getOpacity(), 255);
    // The second reveal acts on "open2" alone, and the first playthrough's gate stays at zero
    // opacity.
    EXPECT_EQ(part(pen, "open")->getOpacity(), 0);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"greate.mp3"});
}

}  // namespace

/*
 * Checks the view of the angel's corner: its pictures against the records, the close-ups its parts
 * open, and its two endless animations. The window depends on both the item held and the
 * playthrough, whereas the box, train and bottle simply open their own views. Animations are
 * tested by counting running actions and by sampling position or visibility as the clock moves.
 */
#include "Room/Closeup/AngelView.h"

#include <gtest/gtest.h>

#include "CornerRulesFixture.h"
#include "Room/Closeup/Angel.h"
#include "Room/Closeup/AngelBottle.h"
#include "Room/Closeup/AngelTrain.h"
#include "Room/Closeup/TrashBox.h"
#include "Room/Closeup/WindowGiraffe.h"

namespace {

constexpr int RED_REMOTE = 2049;
constexpr int SECOND_RED_REMOTE = 2105;
constexpr int SECOND_BINOCULARS = 1027;
constexpr int GIRAFFE = 1105;
constexpr int RABBIT = 1106;

class AngelViewTest : public CornerRulesTest {};

TEST_F(AngelViewTest, TheGiraffeTheRabbitAndTheBoxFollowTheRecords) {
    // The box goes by the red remote step of the current playthrough, so RED_REMOTE shows it
    // before the clear but no longer after it, when SECOND_RED_REMOTE is needed. The giraffe
    // appears after the clear, and the rabbit takes its place once the giraffe is found.
    checkRules({
        {{}, {{"^obj", "hidden"}, {"rabbit", "hidden"}, {"box", "clear"}}},
        {{{RED_REMOTE}}, {{"^obj", "hidden"}, {"rabbit", "hidden"}, {"box", "shown"}}},
        {{{CLEARED, RED_REMOTE}}, {{"^obj", "shown untouchable"}, {"rabbit", "hidden"}, {"box", "clear"}}},
        {{{CLEARED, SECOND_RED_REMOTE}, {GIRAFFE}},
         {{"^obj", "hidden"}, {"rabbit", "shown untouchable"}, {"box", "shown"}}},
        {{{CLEARED, SECOND_RED_REMOTE}, {RABBIT}}, {{"rabbit", "hidden"}, {"box", "shown"}}},
    }, [] { return AngelView::create(); });
}

TEST_F(AngelViewTest, TheWindowOpensTheGiraffeWithTheSecondBinocularsElseTheAngelInTheFirstPlaythroughOnly) {
    AngelView* view = push(AngelView::create());
    tapAt(view, "window");
    EXPECT_NE(dynamic_cast<Angel*>(top()), nullptr);
    pop();

    // The same view stays open while the record changes, and the very next tap must follow the new
    // state.
    complete(CLEARED);
    tapAt(view, "window");
    EXPECT_EQ(top(), view);

    select(SECOND_BINOCULARS);
    tapAt(view, "window");
    EXPECT_NE(dynamic_cast<WindowGiraffe*>(top()), nullptr);
}

TEST_F(AngelViewTest, TheBoxTrainAndBottleOpenTheirCloseUpsTheBoxEvenWhileClear) {
    AngelView* view = push(AngelView::create());
    // Makes sure the box really is transparent before the tap, since it has to open all the same.
    ASSERT_EQ(seen(node(view, "box")), "clear");
    tapAt(view, "box");
    EXPECT_NE(dynamic_cast<TrashBox*>(top()), nullptr);
    pop();
    tapAt(view, "train");
    EXPECT_NE(dynamic_cast<AngelTrain*>(top()), nullptr);
    pop();
    tapAt(view, "bottle");
    EXPECT_NE(dynamic_cast<AngelBottle*>(top()), nullptr);
}

TEST_F(AngelViewTest, TheGiraffeFloatsFromTheFirstRefreshThatShowsItAndIsNotStartedTwice) {
    complete(CLEARED);
    AngelView* view = push(AngelView::create());
    engine::Node* giraffe = node(view, "^obj");
    // Two actions run on the giraffe. Refreshing again must leave them at two, or the movements
    // would add up.
    EXPECT_EQ(giraffe->getNumberOfRunningActions(), 2u);
    view->loadLayer();
    EXPECT_EQ(giraffe->getNumberOfRunningActions(), 2u);
    // It drifts down from where it starts over 10 s, then jumps back up.
    stepFor(5.0f);
    EXPECT_LT(giraffe->getPositionY(), 900.0f);
    EXPECT_GT(giraffe->getPositionY(), 385.0f);
    // 10.1 s in all, just past one drift. Being above 850 shows that it is back near the top and
    // not at the low end.
    stepFor(5.1f);
    EXPECT_GT(giraffe->getPositionY(), 850.0f);
}

TEST_F(AngelViewTest, TheFootBlinksEveryThreeTenthsOfASecond) {
    AngelView* view = push(AngelView::create());
    engine::Node* foot = node(view, "foot");
    const bool start = foot->isVisible();
    // The samples at 0.32 s and 0.62 s lie just after the first and second flips, and two flips
    // restore the start.
    stepFor(0.32f);
    EXPECT_NE(foot->isVisible(), start);
    stepFor(0.3f);
    EXPECT_EQ(foot->isVisible(), start);
}

}  // namespace

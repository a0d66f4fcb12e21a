/*
 * Checks a drawer locked by a pad of five bars. The drawer draws the bars from the pad's static
 * currentBarList until it is solved, and from CORRECT_BAR_LIST afterwards. Solving the pad returns
 * to the drawer, which records OPENED at once and opens about a second later, this one time.
 * Further tests cover the second cone, which needs CLEARED, and the bottle standing on the shut
 * drawer.
 */
#include "Room/Closeup/SofaDrawer.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/PinkBottle.h"

namespace {

constexpr int SOLVED = 2035;
constexpr int OPENED = 2036;
constexpr int KEY = 1001;
constexpr int SECOND_CONE = 1033;

using Case = LookCase;
class SofaDrawerRules : public LookRules {};

TEST_P(SofaDrawerRules, TheDrawerFollowsItsLockAndItsItems) {
    expectCaseLooks(push(SofaDrawer::create()));
}

INSTANTIATE_TEST_SUITE_P(
    Records, SofaDrawerRules,
    ::testing::Values(
        Case{"locked", {}, {{"input", "shown"}, {"open", "hidden"}, {"item", "hidden"}, {"obj", "shown"}}},
        Case{"opened once", {{SOLVED, OPENED}}, {{"input", "hidden"}, {"open", "shown clear"}, {"item", "hidden"}}},
        // Solved but not yet shown: the drawer is shown, shut, and opens itself later.
        Case{"solved", {{SOLVED}}, {{"input", "hidden"}, {"open", "shown clear"}}}),
    caseName<Case>);

class SofaDrawerTest : public CornerTest {
protected:
    SofaDrawer* pushDrawer() { return push(SofaDrawer::create()); }
    // Each bar has two pictures named "group/picture", such as "3/2", and the bar's value picks
    // the one that shows.
    static bool bar(const ObjectLayer* view, int group, int picture) {
        return part(view, std::to_string(group) + "/" + std::to_string(picture))->isVisible();
    }
};

TEST_F(SofaDrawerTest, TheBarsShowThePadsEntriesUntilSolvedThenTheAnswer) {
    // Set before the push, so the new drawer draws these values. The value 1 shows the first
    // picture, 2 the second and 0 neither, so the third bar is blank.
    SofaDrawerInput::currentBarList = {1, 2, 0, 1, 2};
    SofaDrawer* drawer = pushDrawer();
    const std::vector<std::pair<bool, bool>> entered = {{true, false}, {false, true}, {false, false},
                                                         {true, false}, {false, true}};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(std::make_pair(bar(drawer, n, 1), bar(drawer, n, 2)), entered[n - 1]) << "bar " << n;
    pop();

    // With both records set no opening is pending, and the bars can be compared without running
    // the clock.
    complete(SOLVED);
    complete(OPENED);
    drawer = pushDrawer();
    for (int n = 1; n <= 5; ++n) {
        // Groups are named from 1 while the list is indexed from 0, so bar 1 reads element 0.
        const int answer = SofaDrawerInput::CORRECT_BAR_LIST[static_cast<size_t>(n - 1)];
        EXPECT_EQ(bar(drawer, n, 1), answer == 1) << "bar " << n;
        EXPECT_EQ(bar(drawer, n, 2), answer == 2) << "bar " << n;
    }
}

TEST_F(SofaDrawerTest, SolvingThePadOpensTheDrawerOnceOneSecondAfterTheReturn) {
    SofaDrawer* drawer = pushDrawer();
    tapPart(drawer, "input");
    ASSERT_NE(dynamic_cast<SofaDrawerInput*>(top()), nullptr);
    // Puts the answer straight into the pad's list instead of tapping the bars. The pad has to
    // notice it and close by itself, and stepUntilTop() waits for that.
    SofaDrawerInput::currentBarList = SofaDrawerInput::CORRECT_BAR_LIST;
    stepUntilTop(drawer);
    EXPECT_TRUE(savedComplete(OPENED));
    expectLooks(drawer, {{"input", "hidden"}, {"open", "shown clear"}}, "back");
    takeEffects();
    // The delay counts from the return to the drawer. At 0.95 s it is still shut, and by 1.05 s it
    // has opened with its sound.
    stepFor(0.95f);
    EXPECT_EQ(part(drawer, "open")->getOpacity(), 0);
    stepFor(0.1f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{fixture::DRAWER_OPEN});
    expectLooks(drawer, {{"open", "opaque"}, {"item", "shown"}, {"item2", "hidden"}, {"obj", "hidden"}}, "open");

    pop();
    drawer = pushDrawer();
    // The wait outlasts the delay, so an opening that ignored the OPENED record would be caught
    // here.
    stepFor(1.5f);
    EXPECT_TRUE(takeEffects().empty());
    expectLooks(drawer, {{"open", "shown clear"}, {"item", "hidden"}}, "again");
}

TEST_F(SofaDrawerTest, TheSecondConeShowsOnlyAfterTheClearAndUntilTaken) {
    // KEY is already got, which keeps "item" hidden throughout and leaves "item2" to depend on
    // CLEARED alone.
    seed({{SOLVED, OPENED}, {KEY}});
    SofaDrawer* drawer = pushDrawer();
    tapPart(drawer, "open");
    expectLooks(drawer, {{"item", "hidden"}, {"item2", "hidden"}}, "first playthrough");
    pop();

    complete(CLEARED);
    // Pushed afresh after CLEARED is recorded, so the new drawer is built from the changed
    // records.
    drawer = pushDrawer();
    tapPart(drawer, "open");
    expectLooks(drawer, {{"item", "hidden"}, {"item2", "shown"}}, "cleared");
    tapPart(drawer, "item2");
    stepFor(0.3f);
    EXPECT_TRUE(got(SECOND_CONE));
}

TEST_F(SofaDrawerTest, TheBottleOnTheShutDrawerOpensItsCloseUp) {
    SofaDrawer* drawer = pushDrawer();
    tapPart(drawer, "obj");
    EXPECT_NE(dynamic_cast<PinkBottle*>(top()), nullptr);
}

}  // namespace

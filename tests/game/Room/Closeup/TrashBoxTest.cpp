/*
 * Checks the trash box in both playthroughs: what the two remotes leave standing open, and what
 * the pedal shows while it is held. Progress is seeded before the box is pushed, and touches are
 * sent as separate press and release so that the held state can be looked at in between. Finds are
 * read back through the counter and the taken items.
 */
#include "Room/Closeup/TrashBox.h"

#include <gtest/gtest.h>

#include "CornerRulesFixture.h"
#include "Room/Closeup/TrashBoxOpen.h"
#include "engine/EventDispatcher.h"

namespace {

constexpr int RED_REMOTE = 2049;
constexpr int SECOND_RED_REMOTE = 2105;
constexpr int RABBIT = 1106;
constexpr int HAIR_CLIPPER = 1020;
constexpr const char* CLOSE_RANGE = "microwave-close1.mp3";

// A plain tap would press and lift at once, so the fixture splits it in two.
class TrashBoxTest : public CornerRulesTest {
protected:
    // Presses the pedal and holds it.
    void press(const TrashBox* box) {
        // Kept so that a test can lift the finger exactly where it went down.
        held = centreOf(node(box, "button"));
        engine::TouchInjector::began(held);
        stepFor(0.05f);
    }
    // The point need not be the pedal: pass `held` to lift on it, or another point to lift
    // elsewhere.
    void release(const engine::Vec2& at) {
        engine::TouchInjector::ended(at);
        stepFor(0.05f);
    }
    engine::Vec2 held;
};

TEST_F(TrashBoxTest, TheBoxFollowsTheRemotesInBothPlaythroughs) {
    // A row gives completed conditions, then taken items, then the expected states. Children a row
    // leaves out are not checked: the last one looks at the rabbit alone.
    checkRules({
        {{}, {{"button", "clear"}, {"car", "hidden"}, {"obj", "hidden"}, {"open", "hidden"}, {"bonus", "hidden"}}},
        {{{RED_REMOTE}}, {{"button", "hidden"}, {"car", "shown untouchable"}, {"obj", "shown"}, {"open", "shown untouchable"}, {"bonus", "hidden"}}},
        {{{CLEARED, RED_REMOTE}},
         {{"button", "clear"}, {"car", "hidden"}, {"obj", "hidden"}, {"open", "hidden"}, {"bonus", "hidden"}}},
        {{{CLEARED, RED_REMOTE, SECOND_RED_REMOTE}},
         {{"button", "hidden"}, {"car", "shown untouchable"}, {"obj", "hidden"}, {"open", "shown untouchable"}, {"bonus", "shown"}}},
        {{{CLEARED, RED_REMOTE, SECOND_RED_REMOTE}, {RABBIT}}, {{"bonus", "hidden"}}},
    }, [] { return TrashBox::create(); });
}

TEST_F(TrashBoxTest, TheLidIsOpenOnlyWhileThePedalIsHeldAndShutsWithItsSoundOnOrOffIt) {
    TrashBox* box = push(TrashBox::create());
    press(box);
    EXPECT_EQ(seen(node(box, "open")), "shown untouchable");
    EXPECT_EQ(seen(node(box, "button")), "shown");
    // No rabbit in the first playthrough.
    EXPECT_EQ(seen(node(box, "bonus")), "hidden");
    // Drops whatever the press played, so that the closing sound must be the only one left.
    takeEffects();
    release(held);
    EXPECT_EQ(seen(node(box, "open")), "hidden");
    EXPECT_EQ(seen(node(box, "button")), "clear");
    EXPECT_EQ(takeEffects(), std::vector<std::string>{CLOSE_RANGE});

    press(box);
    // The finger has left the pedal before it lifts; the lid must still shut, with one closing
    // sound.
    release(engine::Vec2(20, 1100));
    EXPECT_EQ(seen(node(box, "open")), "hidden");
    EXPECT_EQ(takeEffects(), std::vector<std::string>{CLOSE_RANGE});
}

TEST_F(TrashBoxTest, BeforeTheSecondRemoteTheHeldLidShowsTheRabbitWhichTakesNoTap) {
    complete(CLEARED);
    TrashBox* box = push(TrashBox::create());
    press(box);
    EXPECT_EQ(seen(node(box, "bonus")), "shown untouchable");
    release(held);
    tapAt(box, "bonus");
    EXPECT_EQ(counter(), 0);
}

TEST_F(TrashBoxTest, ThePedalHeldBeforeTheSecondRemoteLeavesTheRabbitTakingTapsOnceTheRemoteIsUsed) {
    complete(CLEARED);
    complete(RED_REMOTE);
    // The box is built before the second remote is complete, so it starts with the rabbit out of
    // play.
    TrashBox* box = push(TrashBox::create());
    press(box);
    // A whole press comes first because it leaves the rabbit untouchable, as the test above shows.
    // The refresh must undo that.
    release(held);
    // The remote is used with the box open, and the views are refreshed.
    complete(SECOND_RED_REMOTE);
    game->loadObjectLayers();
    EXPECT_EQ(seen(node(box, "bonus")), "shown");
    tapAt(box, "bonus");
    stepFor(0.3f);
    EXPECT_EQ(counter(), 1);
}

TEST_F(TrashBoxTest, AfterTheSecondRemoteTheRabbitGoesToTheCounter) {
    complete(CLEARED);
    complete(RED_REMOTE);
    complete(SECOND_RED_REMOTE);
    TrashBox* box = push(TrashBox::create());
    tapAt(box, "bonus");
    stepFor(0.3f);
    EXPECT_EQ(counter(), 1);
    EXPECT_TRUE(got(RABBIT));
}

TEST_F(TrashBoxTest, AfterTheRedRemoteTheInsideHoldsTheHairClipper) {
    complete(RED_REMOTE);
    TrashBox* box = push(TrashBox::create());
    tapAt(box, "obj");
    auto* inside = dynamic_cast<TrashBoxOpen*>(top());
    // Stops here on a wrong view, because the pointer is used next.
    ASSERT_NE(inside, nullptr);
    tapAt(inside, "item");
    stepFor(0.3f);
    EXPECT_TRUE(got(HAIR_CLIPPER));
}

}  // namespace

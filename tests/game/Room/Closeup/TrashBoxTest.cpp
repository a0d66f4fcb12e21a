#include "Room/Closeup/TrashBox.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/TrashBoxOpen.h"
#include "engine/EventDispatcher.h"

namespace {

constexpr int RED_REMOTE = 2049;
constexpr int SECOND_RED_REMOTE = 2105;
constexpr int HAIR_CLIPPER = 1020;
constexpr int RABBIT = 1106;
constexpr const char* CLOSE_RANGE = "microwave-close1.mp3";

using Case = LookCase;
class TrashBoxRules : public LookRules {};

TEST_P(TrashBoxRules, TheBoxFollowsTheRemotesInBothPlaythroughs) {
    expectCaseLooks(push(TrashBox::create()));
}

INSTANTIATE_TEST_SUITE_P(
    Records, TrashBoxRules,
    ::testing::Values(
        Case{"new game",
             {},
             {{"button", "clear touchable"}, {"car", "hidden"}, {"obj", "hidden"}, {"open", "hidden"},
              {"bonus", "hidden"}}},
        Case{"red remote used",
             {{RED_REMOTE}},
             {{"button", "hidden"}, {"car", "opaque deaf"}, {"obj", "opaque touchable"}, {"open", "opaque deaf"},
              {"bonus", "hidden"}}},
        Case{"cleared",
             {{CLEARED, RED_REMOTE}},
             {{"button", "clear touchable"}, {"car", "hidden"}, {"obj", "hidden"}, {"open", "hidden"},
              {"bonus", "hidden"}}},
        Case{"second red remote used",
             {{CLEARED, RED_REMOTE, SECOND_RED_REMOTE}},
             {{"button", "hidden"}, {"car", "opaque deaf"}, {"obj", "hidden"}, {"open", "opaque deaf"},
              {"bonus", "opaque touchable"}}},
        Case{"rabbit found", {{CLEARED, RED_REMOTE, SECOND_RED_REMOTE}, {RABBIT}}, {{"bonus", "hidden"}}}),
    caseName<Case>);

class TrashBoxTest : public CornerTest {
protected:
    // Presses the pedal and holds it.
    void press(const TrashBox* box) {
        held = centreOf(part(box, "button"));
        engine::TouchInjector::began(held);
        stepFor(0.05f);
    }
    void release(const engine::Vec2& at) {
        engine::TouchInjector::ended(at);
        stepFor(0.05f);
    }
    engine::Vec2 held;
};

TEST_F(TrashBoxTest, TheLidIsOpenOnlyWhileThePedalIsHeldAndShutsWithItsSoundOnOrOffIt) {
    TrashBox* box = push(TrashBox::create());
    press(box);
    // No rabbit in the first playthrough.
    expectLooks(box, {{"open", "opaque deaf"}, {"button", "opaque touchable"}, {"bonus", "hidden"}}, "held");
    takeEffects();
    release(held);
    expectLooks(box, {{"open", "hidden"}, {"button", "clear touchable"}}, "let go");
    EXPECT_EQ(takeEffects(), std::vector<std::string>{CLOSE_RANGE});

    press(box);
    release(engine::Vec2(20, 1100));
    expectLooks(box, {{"open", "hidden"}}, "let go off the pedal");
    EXPECT_EQ(takeEffects(), std::vector<std::string>{CLOSE_RANGE});
}

TEST_F(TrashBoxTest, BeforeTheSecondRemoteTheHeldLidShowsTheRabbitWhichTakesNoTap) {
    complete(CLEARED);
    TrashBox* box = push(TrashBox::create());
    press(box);
    expectLooks(box, {{"bonus", "opaque deaf"}}, "held");
    release(held);
    tapPart(box, "bonus");
    EXPECT_EQ(counter(), 0);
}

TEST_F(TrashBoxTest, ThePedalHeldBeforeTheSecondRemoteLeavesTheRabbitTakingTapsOnceTheRemoteIsUsed) {
    complete(CLEARED);
    complete(RED_REMOTE);
    TrashBox* box = push(TrashBox::create());
    press(box);
    release(held);
    // The remote is used with the box open, and the views are refreshed.
    complete(SECOND_RED_REMOTE);
    game->loadObjectLayers();
    expectLooks(box, {{"bonus", "opaque touchable"}}, "refreshed");
    tapPart(box, "bonus");
    stepFor(0.3f);
    EXPECT_EQ(counter(), 1);
}

TEST_F(TrashBoxTest, AfterTheSecondRemoteTheRabbitGoesToTheCounter) {
    complete(CLEARED);
    complete(RED_REMOTE);
    complete(SECOND_RED_REMOTE);
    TrashBox* box = push(TrashBox::create());
    tapPart(box, "bonus");
    stepFor(0.3f);
    EXPECT_EQ(counter(), 1);
    EXPECT_TRUE(got(RABBIT));
}

TEST_F(TrashBoxTest, AfterTheRedRemoteTheInsideHoldsTheHairClipper) {
    complete(RED_REMOTE);
    TrashBox* box = push(TrashBox::create());
    tapPart(box, "obj");
    auto* inside = dynamic_cast<TrashBoxOpen*>(top());
    ASSERT_NE(inside, nullptr);
    tapPart(inside, "item");
    stepFor(0.3f);
    EXPECT_TRUE(got(HAIR_CLIPPER));
}

}  // namespace

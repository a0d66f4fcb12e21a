/*
 * Exercises the close-up base class through small views built on fixture scene files. Most tests
 * push a view on the stack, tap its children, advance the clock with stepFor and then look at
 * pictures, sounds, input blocks and records. Records set with complete() last for the whole test,
 * so a view popped and pushed again is judged against what the earlier visit left behind.
 * takeEffects() empties the list of played sounds as it returns it, which is why it is often
 * called just to discard what came before. Times are checked a little before and a little after
 * the moment at which something is due.
 */
#include "Room/CloseUpLayer.h"

#include <gtest/gtest.h>

#include <array>

#include "CloseUpFixture.h"
#include "Room/Pad/DoorInput.h"
#include "engine/Log.h"
#include "engine/Widget.h"

namespace {

using namespace fixture;

// A finishing close-up that takes the screwdriver or its twin on its "obj": the step
// is done, input is blocked for 3 s and the view pops itself after 1 s.
class FixtureScrew : public CloseUpLayer {
public:
    static constexpr int DONE = 2027;
    static FixtureScrew* create() { return engine::createAutoreleased<FixtureScrew>(); }
    using ObjectLayer::init;
    bool init() override {
        // Has to come first, because child() looks among the nodes that this call builds.
        if (!initCloseUp("FixtureDrawer.csb")) return false;
        obj = child("obj");
        bindTap(obj, [this] {
            // The selected item is taken when its type is one of these two, and the return value
            // tells which one. Any other selection, or none, gives 0, and the early return then
            // leaves the item, the step and the input alone.
            taken = takeSelectedItem({1016, 1034});
            if (taken == 0) return;
            complete(DONE);
            // The argument is the length of the input block, not the wait before the pop. The
            // block therefore outlives the view by about 2 s.
            leaveAfter(3.0f);
        });
        loadLayer();
        show();
        return true;
    }
    void loadLayer() override {}

    engine::Widget* obj = nullptr;
    int taken = 0;
};

// The blue remote control on its "item": the second playthrough's twin after the clear.
class FixtureRemote : public CloseUpLayer {
public:
    static constexpr int REMOTE = 1023;
    static constexpr int SECOND_REMOTE = 1029;
    static FixtureRemote* create() { return engine::createAutoreleased<FixtureRemote>(); }
    using ObjectLayer::init;
    bool init() override {
        if (!initCloseUp("FixtureDrawer.csb")) return false;
        item = child("item");
        // One widget serves both playthroughs. Before the clear it gives REMOTE and hides once
        // that is got; after the clear it goes by SECOND_REMOTE, so having the first remote no
        // longer hides it.
        bindPickUp(item, REMOTE, SECOND_REMOTE);
        show();
        return true;
    }
    void loadLayer() override {}
    engine::Widget* item = nullptr;
};

// Lock-pad values shown as hints, and a blink.
class FixtureHints : public CloseUpLayer {
public:
    static FixtureHints* create() { return engine::createAutoreleased<FixtureHints>(); }
    using ObjectLayer::init;
    bool init() override {
        if (!initCloseUp("FixtureHints.csb")) return false;
        show();
        return true;
    }
    void loadLayer() override {}
    // The using declarations below make the base's helpers callable from the tests, which pass in
    // their own values and nodes.
    engine::Widget* panel(const char* name) const { return child(name); }
    using CloseUpLayer::child;
    using CloseUpLayer::rootChild;
    using CloseUpLayer::runFrameBlink;
    using CloseUpLayer::runVisibilityBlink;
    using CloseUpLayer::showBarHint;
    using CloseUpLayer::tintSwatches;
};

class CloseUpLayerTest : public CloseUpTest {
protected:
    FixtureDrawer* pushDrawer() { return push(FixtureDrawer::create()); }
};

// ---- building

TEST_F(CloseUpLayerTest, AViewIsBuiltFromItsFileWithFrontAsItsOnlyPoint) {
    // The view is inspected without being pushed, so its size and its point must be ready when
    // create() returns.
    FixtureDrawer* view = FixtureDrawer::create();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getContentSize(), engine::Size(640, 736));
    ASSERT_EQ(view->getPoints().size(), 1u);
    EXPECT_EQ(view->getPoints().at(0)->getName(), "front");
    EXPECT_TRUE(view->getPoints().at(0)->isVisible());
}

TEST_F(CloseUpLayerTest, AMissingFileOrChildIsLoggedAndTheViewStillStands) {
    // The capture has to exist before the view is created, since both messages are logged during
    // init.
    engine::LogCapture log;
    class Missing : public CloseUpLayer {
    public:
        using ObjectLayer::init;
        bool init() override {
            // A missing file is not a failure here: initCloseUp still returns true and leaves an
            // empty front, so the lookup on the next line runs, logs the name and gives null.
            if (!initCloseUp("NoSuchView.csb")) return false;
            drawerChild = child("drawer");
            return true;
        }
        void loadLayer() override {}
        engine::Widget* drawerChild = nullptr;
    };
    auto* view = engine::createAutoreleased<Missing>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getPoints().size(), 1u);
    EXPECT_EQ(view->drawerChild, nullptr);
    EXPECT_TRUE(log.contains("NoSuchView.csb"));
    EXPECT_TRUE(log.contains("\"drawer\""));
    // Entering and leaving the stack must also work for a view that has no children to show.
    push(view);
    pop();
}

// ---- the one-shot reveal

TEST_F(CloseUpLayerTest, AOneShotRevealPlaysOnceAndLaterVisitsShowItsEndState) {
    // Recorded before the push, so the reveal is already due when the view first appears.
    complete(PAD_SOLVED);
    FixtureDrawer* drawer = pushDrawer();
    // Marked and saved before the wait.
    EXPECT_TRUE(savedComplete(OPENED_ONCE));
    // The picture is made visible straight away but stays at opacity 0 until the delay of about 1
    // s is over. Visibility alone therefore does not tell whether the reveal has played.
    EXPECT_TRUE(drawer->openPicture->isVisible());
    EXPECT_FALSE(drawer->input->isVisible());
    // Drops the sounds made while the view was opening, so that what is taken later belongs to the
    // reveal.
    takeEffects();
    stepFor(0.9f);
    EXPECT_EQ(drawer->openPicture->getOpacity(), 0);
    EXPECT_TRUE(takeEffects().empty());
    // 0.9 s plus 0.2 s makes 1.1 s since the push, just past the delay. The sound and the full
    // opacity must arrive together in this short stretch.
    stepFor(0.2f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{DRAWER_OPEN});
    EXPECT_EQ(drawer->openPicture->getOpacity(), 255);
    EXPECT_TRUE(drawer->item->isVisible());
    EXPECT_FALSE(drawer->item2->isVisible());

    pop();
    FixtureDrawer* again = pushDrawer();
    stepFor(2.0f);
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_TRUE(again->openPicture->isVisible());
    EXPECT_EQ(again->openPicture->getOpacity(), 0);
    EXPECT_FALSE(again->input->isVisible());
}

TEST_F(CloseUpLayerTest, ARevealLeftBeforeItsDelayNeverPlaysButTheSolvedPictureStays) {
    complete(PAD_SOLVED);
    pushDrawer();
    // Half of the delay. The reveal is marked as played when the view opens, so leaving now uses
    // it up: it plays neither during the next second nor on the second visit.
    stepFor(0.5f);
    pop();
    takeEffects();
    stepFor(1.0f);
    EXPECT_TRUE(takeEffects().empty());

    FixtureDrawer* again = pushDrawer();
    stepFor(2.0f);
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_TRUE(again->openPicture->isVisible());
    EXPECT_FALSE(again->input->isVisible());
}

TEST_F(CloseUpLayerTest, TheRevealPlaysOnTheReturnFromTheViewThatSolvedTheStep) {
    FixtureDrawer* drawer = pushDrawer();
    EXPECT_FALSE(drawer->openPicture->isVisible());
    EXPECT_TRUE(drawer->input->isVisible());
    // The drawer stays on the stack below the pad. The step is completed while the pad is on top,
    // and it is the pop that makes the drawer refresh and start its reveal.
    tapOn(drawer->input);
    ASSERT_NE(dynamic_cast<DoorInput*>(top()), nullptr);
    complete(PAD_SOLVED);
    pop();
    EXPECT_EQ(top(), drawer);
    EXPECT_TRUE(done(OPENED_ONCE));
    takeEffects();
    // Counted from the return to the drawer, not from its first push.
    stepFor(1.05f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{DRAWER_OPEN});
    EXPECT_EQ(drawer->openPicture->getOpacity(), 255);
}

// ---- using the selected item; finishing

TEST_F(CloseUpLayerTest, AnUnfittingItemOrNoneDoesNothingAtAll) {
    FixtureScrew* screw = push(FixtureScrew::create());
    takeEffects();
    tapOn(screw->obj);
    select(1005);
    // Drained again after the selection, so that the check below hears the second tap alone.
    takeEffects();
    tapOn(screw->obj);
    EXPECT_EQ(screw->taken, 0);
    EXPECT_EQ(blockers(), 0u);
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_FALSE(used(1005));
    EXPECT_EQ(ItemManager::getCurrentItemType(), 1005);
    EXPECT_FALSE(done(FixtureScrew::DONE));
    // Longer than the 1 s after which a finishing view pops, so a view still on top has not been
    // told to leave.
    stepFor(1.5f);
    EXPECT_EQ(top(), screw);
}

TEST_F(CloseUpLayerTest, EitherTwinIsTakenAndAFinishingViewLeavesBlockedAfterOneSecond) {
    // Each twin gets a new view, and the first round ends with its block gone, so the count of
    // blockers starts from zero again in the second.
    for (int twin : {1016, 1034}) {
        FixtureScrew* screw = push(FixtureScrew::create());
        select(twin);
        tapOn(screw->obj);
        EXPECT_EQ(screw->taken, twin);
        EXPECT_TRUE(used(twin));
        EXPECT_EQ(ItemManager::getCurrentItemType(), 0);
        EXPECT_TRUE(savedComplete(FixtureScrew::DONE));
        EXPECT_EQ(blockers(), 1u);
        // Traced from the tap: at 0.95 s the view is still there, at 1.05 s it has popped, at 2.85
        // s input is still blocked and at 3.05 s it is free. The block must not depend on the view
        // that asked for it staying on the stack.
        stepFor(0.95f);
        EXPECT_EQ(top(), screw);
        stepFor(0.1f);
        EXPECT_EQ(stackSize(), 1u);
        stepFor(1.8f);
        EXPECT_EQ(blockers(), 1u);
        stepFor(0.2f);
        EXPECT_EQ(blockers(), 0u);
    }
}

// ---- records, twins

TEST_F(CloseUpLayerTest, TwinsAndStepsAgainFollowTheFirstClear) {
    EXPECT_EQ(CloseUpLayer::twin(1023, 1029), 1023);
    EXPECT_TRUE(CloseUpLayer::toDo(2027, 2103));
    complete(2027);
    // With 2027 done the first playthrough has nothing left to do. After the clear the second
    // number counts instead, so the same call is true again until 2103 is done, although 2027 is
    // still recorded.
    EXPECT_FALSE(CloseUpLayer::toDo(2027, 2103));

    complete(CLEARED);
    EXPECT_TRUE(CloseUpLayer::isSecondPlaythrough());
    EXPECT_EQ(CloseUpLayer::twin(1023, 1029), 1029);
    EXPECT_TRUE(CloseUpLayer::toDo(2027, 2103));
    complete(2103);
    EXPECT_FALSE(CloseUpLayer::toDo(2027, 2103));
}

TEST_F(CloseUpLayerTest, ASecondPlaythroughPickUpShowsAgainAfterTheClear) {
    FixtureRemote* view = push(FixtureRemote::create());
    ASSERT_TRUE(view->item->isVisible());
    tapOn(view->item);
    stepFor(0.3f);
    EXPECT_TRUE(got(FixtureRemote::REMOTE));
    // The item view opened by the pick-up is closed before the close-up itself is popped.
    ItemManager::closeItemViewLayer();
    stepFor(1.1f);
    pop();
    EXPECT_FALSE(push(FixtureRemote::create())->item->isVisible());
    pop();

    complete(CLEARED);
    // A new view is needed to see the widget return. REMOTE is still recorded as got, so only the
    // switch to the second remote can bring it back.
    view = push(FixtureRemote::create());
    ASSERT_TRUE(view->item->isVisible());
    tapOn(view->item);
    stepFor(0.3f);
    EXPECT_TRUE(got(FixtureRemote::SECOND_REMOTE));
}

// ---- lock-pad hints, blinks

TEST_F(CloseUpLayerTest, ABarHintShowsOnlyThePictureOfEachBarsValue) {
    FixtureHints* view = FixtureHints::create();
    engine::Widget* bars = view->panel("bars");
    // Each case pairs the values with the picture expected in each group. The pictures are
    // numbered from 1, so a value of 0 matches none of them and the whole group must be hidden.
    const std::vector<std::pair<std::array<int32_t, 2>, std::array<int, 2>>> cases = {
        {{1, 3}, {1, 3}}, {{0, 2}, {0, 2}}, {{3, 0}, {3, 0}}};
    for (const auto& [values, expected] : cases) {
        // The same panel is reused, so each call must also hide what the last one showed. Going
        // from {1, 3} to {0, 2} clears group 1 and moves group 2 from picture 3 to picture 2.
        view->showBarHint(bars, values, 3);
        for (int group = 1; group <= 2; ++group) {
            engine::Node* holder = bars->getChildByName(std::to_string(group));
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(holder->getChildByName(std::to_string(k))->isVisible(), k == expected[group - 1])
                    << "group " << group << " picture " << k;
        }
    }
}

TEST_F(CloseUpLayerTest, SwatchesTakeTheColoursOfThePadsPalette) {
    FixtureHints* view = FixtureHints::create();
    engine::Widget* swatches = view->panel("swatches");
    const std::array<DoorInput::ColorType, 3> values = {DoorInput::BLUE, DoorInput::WHITE, DoorInput::GREEN};
    // The prefix and a number counted from 1 name the child, so values[0], BLUE, colours "obj1".
    // The expected colours are written out as numbers and not read from getColor, so a change to
    // the pad's palette shows up here.
    view->tintSwatches(swatches, values, &DoorInput::getColor, "obj");
    EXPECT_EQ(swatches->getChildByName("obj1")->getColor(), engine::Color3B(37, 119, 184));
    EXPECT_EQ(swatches->getChildByName("obj2")->getColor(), engine::Color3B(236, 236, 236));
    EXPECT_EQ(swatches->getChildByName("obj3")->getColor(), engine::Color3B(35, 178, 62));
}

TEST_F(CloseUpLayerTest, AFrameBlinkShowsOneFrameAtATimeInTurn) {
    FixtureHints* view = push(FixtureHints::create());
    engine::Widget* frames = view->panel("frames");
    std::vector<engine::Node*> list;
    for (const char* name : {"1", "2", "3"}) list.push_back(frames->getChildByName(name));
    view->runFrameBlink(list, 0.2f);
    // Turns the visible frames into a string: "010" means that the second alone is shown. Two
    // frames on at once, or none, would show up too.
    auto shown = [&] {
        std::string s;
        for (engine::Node* frame : list) s += frame->isVisible() ? '1' : '0';
        return s;
    };
    // The first frame is set when the blink starts, before any time has passed.
    EXPECT_EQ(shown(), "100");
    std::vector<std::string> seen;
    // Four ticks over three frames go past the end of the list, so the third tick has to come back
    // to "100".
    for (int tick = 0; tick < 4; ++tick) {
        stepFor(0.2f);
        seen.push_back(shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"010", "001", "100", "010"}));
}

TEST_F(CloseUpLayerTest, AVisibilityBlinkFlipsItsPicturesEveryPeriod) {
    FixtureHints* view = push(FixtureHints::create());
    engine::Node* overlay = view->rootChild("overlay");
    ASSERT_NE(overlay, nullptr);
    view->runVisibilityBlink({overlay}, 0.3f);
    // The checks fall at 0.25 s, 0.35 s and 0.65 s, around the flips at 0.3 s and 0.6 s. The first
    // period keeps the picture as it was.
    stepFor(0.25f);
    EXPECT_TRUE(overlay->isVisible());
    stepFor(0.1f);
    EXPECT_FALSE(overlay->isVisible());
    stepFor(0.3f);
    EXPECT_TRUE(overlay->isVisible());
}

}  // namespace

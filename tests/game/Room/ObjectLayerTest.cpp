/*
 * Drives an ObjectLayer through its visible behaviour: sliding between points, growing a single
 * picture out of a widget, fading in steps, and handing picked-up items to the play screen. The
 * first two groups run on a plain content scene, while ObjectLayerPlayTest runs the game scene,
 * because pushing views and the item bar need it. Time moves only when a test calls stepFor, so
 * each wait is chosen to fall just before or just after a moment at which the view should change.
 * Two input locks are observed separately: touchBlockers() for slides, growth and pick-ups, and
 * GameManager's interaction blocker for step reveals.
 */
#include "Room/ObjectLayer.h"

#include <gtest/gtest.h>

#include "Common/FrameLayer.h"
#include "RoomTestFixture.h"
#include "Scene/BonusListLayer.h"
#include "Scene/ItemListLayer.h"
#include "engine/Actions.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"

namespace {

using engine::Vec2;

// ---- turning between points, on a plain scene

class ObjectLayerTurnTest : public RoomTest {
protected:
    // The targets are children of the panels, so they slide and hide with them. All of them raise
    // the same counter, so taps tells whether a touch got through, not which panel took it.
    void SetUp() override {
        RoomTest::SetUp();
        content = runContent();
        view = FourPointView::create();
        content->addChild(view);
        // A tap target on every panel, to see which taps get through.
        for (engine::Widget* panel : view->getPoints()) {
            engine::Widget* target = engine::Widget::create();
            target->setContentSize(engine::Size(640, 736));
            target->setTouchEnabled(true);
            panel->addChild(target);
            view->setWidgetEvent(target, [this] { ++taps; });
        }
    }
    // Goes forward only, so reaching point 0 from point 1 takes three turns. Each wait of 0.3 s
    // outlasts the 0.2 s slide, so the next turn starts from a settled view.
    void turnTo(int point) {
        while (view->getCurrentPoint() != point) {
            view->switchThePoint(ObjectLayer::NEXT);
            stepFor(0.3f);
        }
    }
    // The index in the result is the point number, so a settled view at point 2 gives {false,
    // false, true, false}.
    std::vector<bool> shown() const {
        std::vector<bool> result;
        for (engine::Widget* panel : view->getPoints()) result.push_back(panel->isVisible());
        return result;
    }

    RecordingContent* content = nullptr;
    FourPointView* view = nullptr;
    int taps = 0;
};

TEST_F(ObjectLayerTurnTest, TurningSlidesBothPointsByTheWindowWidthWrapsAroundAndLeavesOnlyTheNewOneShown) {
    struct Case {
        int from;
        int direction;
        int to;
        float incomingStartX;  // where the new point waits
        float outgoingEndX;    // where the old one ends
    };
    // Covers an ordinary step and a wrap in both directions: NEXT from 3 leads to 0, PREVIOUS from
    // 0 leads to 3. The new point comes from the side the old one does not leave by, hence the
    // opposite signs.
    const Case cases[] = {
        {0, ObjectLayer::NEXT, 1, 640, -640},     {1, ObjectLayer::NEXT, 2, 640, -640},
        {3, ObjectLayer::NEXT, 0, 640, -640},     {0, ObjectLayer::PREVIOUS, 3, -640, 640},
        {2, ObjectLayer::PREVIOUS, 1, -640, 640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " turned by " << c.direction);
        turnTo(c.from);
        // Earlier turns leave panels off to the side. The third case parks panel 3 at -640,
        // exactly where the fourth expects it to start, so without this reset that check would
        // pass even if the turn never placed the panel.
        for (engine::Widget* panel : view->getPoints()) panel->setPositionX(0);

        view->switchThePoint(c.direction);
        engine::Widget* incoming = view->getPoints().at(c.to);
        engine::Widget* outgoing = view->getPoints().at(c.from);
        EXPECT_EQ(view->getCurrentPoint(), c.to);  // at once, before the slide ends
        EXPECT_TRUE(incoming->isVisible());
        EXPECT_FLOAT_EQ(incoming->getPositionX(), c.incomingStartX);
        EXPECT_TRUE(outgoing->isVisible());

        // Halfway through the 0.2 s slide. The bounds are strict but loose, so they hold for any
        // easing that has left the start and not yet arrived.
        stepFor(0.1f);
        EXPECT_TRUE(outgoing->isVisible());  // both on screen while they slide
        EXPECT_GT(std::abs(incoming->getPositionX()), 0.0f);
        EXPECT_LT(std::abs(incoming->getPositionX()), 640.0f);

        // Now 0.3 s in, past the end of the slide, so positions are final and the old point must
        // be hidden.
        stepFor(0.2f);
        EXPECT_FLOAT_EQ(incoming->getPositionX(), 0.0f);
        EXPECT_FLOAT_EQ(outgoing->getPositionX(), c.outgoingEndX);
        std::vector<bool> expected(4, false);
        expected[c.to] = true;
        EXPECT_EQ(shown(), expected);
    }
}

TEST_F(ObjectLayerTurnTest, EveryTapDuringTheSlideIsSwallowedAndTapsWorkAgainAfterIt) {
    view->switchThePoint(ObjectLayer::NEXT);
    // The blocker has to be there as soon as the turn is asked for, before any frame has run.
    EXPECT_EQ(touchBlockers().size(), 1u);
    stepFor(0.05f);
    tap(Vec2(320, 368));
    stepFor(0.1f);  // 0.15 s: still sliding
    tap(Vec2(100, 100));
    EXPECT_EQ(taps, 0);

    // 0.25 s in total, just past the 0.2 s slide. The second tap repeats the first one's position,
    // so only the blocker's absence can explain the different result.
    stepFor(0.1f);
    EXPECT_TRUE(touchBlockers().empty());
    tap(Vec2(320, 368));
    EXPECT_EQ(taps, 1);
}

TEST_F(ObjectLayerTurnTest, ABlockerGoesAtItsTimeEvenWhenTheViewThatLaidItHasLeft) {
    view->switchThePoint(ObjectLayer::PREVIOUS);
    ASSERT_EQ(touchBlockers().size(), 1u);
    // A weak handle does not keep the blocker alive, so it can report the destruction; a raw
    // pointer could not be checked after that.
    engine::WeakHandle<BaseLayer> blocker(touchBlockers().front());
    // The view leaves in mid-slide. The blocker must still run out on its own clock, or the screen
    // would stay dead to touches. The view pointer is not used after this line.
    view->removeFromParent();
    stepFor(0.25f);
    EXPECT_TRUE(blocker.expired());
    EXPECT_TRUE(touchBlockers().empty());

    // Added only once the blocker has gone, so its count of 1 comes from the single tap below and
    // proves that touches reach the content again.
    TouchProbe* probe = TouchProbe::create();
    content->addChild(probe);
    tap(Vec2(320, 568));
    EXPECT_EQ(probe->began, 1);
}

TEST_F(ObjectLayerTurnTest, ABlockerDiesWithItsSceneWhenTheSceneIsReplacedFirst) {
    view->switchThePoint(ObjectLayer::NEXT);
    engine::WeakHandle<BaseLayer> blocker(touchBlockers().front());
    director()->replaceScene(engine::Scene::create());
    // Much shorter than the blocker's 0.2 s, so if it has expired by now, the scene's end
    // destroyed it and not its timer.
    stepFor(0.05f);
    EXPECT_TRUE(blocker.expired());
}

// Calls the three operations directly, without a real touch. Each subtracts 200 from y and leaves
// x alone: 500 gives 300 and 1136 gives 936. Nothing is clamped, so a touch at y 0 is recorded as
// -200.
TEST_F(ObjectLayerTurnTest, TheDefaultTouchOperationsRecordTheLocationShiftedAboveTheFooter) {
    view->touch(Vec2(100, 500));
    EXPECT_EQ(view->getTouchPoint(), Vec2(100, 300));
    view->touchMoved(Vec2(0, 0));
    EXPECT_EQ(view->getTouchPoint(), Vec2(0, -200));
    view->touchEnded(Vec2(640, 1136));
    EXPECT_EQ(view->getTouchPoint(), Vec2(640, 936));
}

// No time is stepped, so close must run the callback before it returns. The flag is checked inside
// the callback because that is the moment at which it has to be down.
TEST_F(ObjectLayerTurnTest, CloseRunsTheCallbackWithTheIdleTimerSetAsideAndTheTapFlagDown) {
    bool called = false;
    view->close([&] {
        called = true;
        EXPECT_FALSE(GameManager::isTouch);
    });
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(view->getIdleTimer(), -1000.0f);
}

// ---- the bare view and one-picture views

TEST_F(ObjectLayerTurnTest, CreateTakesTheRectAndTheBareRefreshOnlyLogsOffThePlayScreen) {
    ObjectLayer* bare = ObjectLayer::create(engine::Rect(10, 20, 640, 736));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getPosition(), Vec2(10, 20));
    EXPECT_EQ(bare->getContentSize(), engine::Size(640, 736));
    EXPECT_EQ(bare->getColor4B(), engine::Color4B(0, 0, 0, 0));
    EXPECT_FLOAT_EQ(bare->getMoveDuration(), 0.2f);
    EXPECT_EQ(bare->getCurrentPoint(), 0);
    EXPECT_FALSE(GameManager::isTouch);

    // Capturing starts after create, so the exact comparison below covers only what loadLayer
    // logs. With no play screen running, that has to be the one line and no failure.
    engine::LogCapture log;
    bare->loadLayer();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"test"});
}

// Without a widget to grow from, the picture is at its final scale of 1.25 at once, anchored at
// its corner, and no blocker is laid.
TEST_F(ObjectLayerTurnTest, ADummyViewIsOnePictureFillingTheView) {
    ObjectLayer* dummy = ObjectLayer::createDummyObjectLayer("sample_front.png");
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->getContentSize(), engine::Size(640, 736));
    ASSERT_EQ(dummy->getPoints().size(), 1u);
    auto* picture = dynamic_cast<engine::ImageView*>(dummy->getPoints().at(0));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getParent(), dummy);
    EXPECT_EQ(picture->getTextureFile(), "sample_front.png");
    EXPECT_TRUE(picture->isTouchEnabled());
    EXPECT_EQ(picture->getAnchorPoint(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(picture->getScale(), 1.25f);
    EXPECT_TRUE(touchBlockers().empty());
}

TEST_F(ObjectLayerTurnTest, ADummyViewOpenedFromAWidgetGrowsFromItToTheCentreIn0_1Seconds) {
    engine::Widget* from = engine::Widget::create();
    // The widget is never added to a scene; its own position is taken as the starting point of the
    // growth.
    from->setPosition(100, 600);
    ObjectLayer* dummy = ObjectLayer::createDummyObjectLayer("sample_front.png", from);
    content->addChild(dummy);
    engine::Widget* picture = dummy->getPoints().at(0);
    // A centred anchor makes the picture grow around its own middle, so it can travel to (320,
    // 368), half of the 640 x 736 view. It ends at scale 1, not at the 1.25 of the view opened
    // without a widget.
    EXPECT_EQ(picture->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(picture->getScale(), 0.01f);
    EXPECT_EQ(picture->getPosition(), Vec2(100, 600));
    EXPECT_EQ(touchBlockers().size(), 1u);

    stepFor(0.05f);
    EXPECT_GT(picture->getScale(), 0.01f);
    EXPECT_LT(picture->getScale(), 1.0f);
    // 0.15 s in total, past the 0.1 s growth, so scale, place and blocker are all final.
    stepFor(0.1f);
    EXPECT_FLOAT_EQ(picture->getScale(), 1.0f);
    EXPECT_EQ(picture->getPosition(), Vec2(320, 368));
    EXPECT_TRUE(touchBlockers().empty());
}

// ---- step reveals

class RevealView : public ObjectLayer {
public:
    // Front holds "action_1".."action_<count>", hidden, then a gap and "action_<count + 2>".
    static RevealView* create(int count) { return engine::createAutoreleased<RevealView>(count); }
    // Leaves out number count + 1 on purpose. A count of 3 builds steps 1, 2, 3 and 5; a count of
    // 0 builds only step 2. The step after the gap shows whether a reveal stops at the first
    // missing number.
    bool init(int count) {
        if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
        engine::Widget* front = engine::Widget::create();
        addChild(front);
        points.pushBack(front);
        for (int n = 1; n <= count + 2; ++n) {
            if (n == count + 1) continue;
            engine::Widget* step = engine::Widget::create();
            step->setName("action_" + std::to_string(n));
            step->setVisible(false);
            front->addChild(step);
        }
        return true;
    }
    // Looks in the first point only, where init puts the steps. Ask only for numbers that were
    // built, not for the gap.
    engine::Node* step(int n) const { return points.at(0)->getChildByName("action_" + std::to_string(n)); }
};

class ObjectLayerRevealTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        content = runContent();
    }
    RevealView* open(int count) {
        RevealView* view = RevealView::create(count);
        content->addChild(view);
        return view;
    }
    // Reads the game-wide blocker that a reveal sets, which is a different lock from the
    // touchBlockers() that slides use.
    static bool inputIgnored() { return GameManager::getInstance()->getInteractionBlocker() != nullptr; }

    RecordingContent* content = nullptr;
};

// With a delay of 0.5 s, step n is fully shown by 0.5 + 1 + 2(n - 1) seconds: 1.5, 3.5 and 5.5.
// The samples fall 0.05 s after each of these, plus one before the delay ends and one before the
// fade-out.
TEST_F(ObjectLayerRevealTest, StepsFadeInTwoSecondsApartAfterTheDelayAndFadeOutTogetherAtTheEnd) {
    RevealView* view = open(3);
    view->runActions(0.5f, true);  // T = 2 x 3 + 0.5 + 1 + 0.5 = 8 s
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(view->step(n)->isVisible());
        EXPECT_EQ(view->step(n)->getOpacity(), 0);
        // The steps are raised to 100, 101 and 102, so a later step is drawn over an earlier one.
        EXPECT_EQ(view->step(n)->getLocalZOrder(), n + 99);
    }
    EXPECT_FALSE(view->step(5)->isVisible());  // past the gap: not a step
    EXPECT_TRUE(inputIgnored());

    struct Moment {
        float at;
        int opacities[3];
    };
    const Moment moments[] = {
        {0.45f, {0, 0, 0}},     {1.55f, {255, 0, 0}},   {3.55f, {255, 255, 0}},
        {5.55f, {255, 255, 255}}, {6.95f, {255, 255, 255}},
    };
    float now = 0;
    for (const Moment& m : moments) {
        // The times in the table count from the start, so only the difference is stepped: 0.45,
        // then 1.1, 2, 2 and 1.4 s.
        stepFor(m.at - now);
        now = m.at;
        SCOPED_TRACE(testing::Message() << "at " << m.at << " s");
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(view->step(n)->getOpacity(), m.opacities[n - 1]) << "action_" << n;
    }
    stepFor(0.5f);  // 7.45 s: fading out
    EXPECT_GT(view->step(1)->getOpacity(), 0);
    EXPECT_LT(view->step(1)->getOpacity(), 255);
    EXPECT_TRUE(inputIgnored());
    stepFor(0.6f);  // 8.05 s
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(view->step(n)->getOpacity(), 0);
    EXPECT_FALSE(inputIgnored());
}

TEST_F(ObjectLayerRevealTest, StepsStayShownWhenNotHiddenAtTheEnd) {
    RevealView* view = open(1);
    // 2 x 1 + 0 + 1 + 0 = 3 s. Input must come back at that time even though nothing fades out.
    view->runActions(0, false);  // T = 3 s
    stepFor(3.1f);
    EXPECT_EQ(view->step(1)->getOpacity(), 255);
    EXPECT_FALSE(inputIgnored());
}

// Step 2 exists but step 1 does not, so nothing is revealed. The time is still 2 x 0 + 1 + 1 + 1 =
// 3 s, bracketed by checks at 2.95 and 3.05 s.
TEST_F(ObjectLayerRevealTest, WithoutAFirstStepInputIsStillIgnoredForTwiceTheDelayAndASecond) {
    RevealView* view = open(0);
    view->runActions(1.0f, true);  // T = 3 s
    EXPECT_FALSE(view->step(2)->isVisible());
    stepFor(2.95f);
    EXPECT_TRUE(inputIgnored());
    stepFor(0.1f);
    EXPECT_FALSE(inputIgnored());
    EXPECT_FALSE(view->step(2)->isVisible());
}

// ---- on the play screen: pushing, the touch point, pick-ups

class ObjectLayerPlayTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        game = runGameScene();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use game
        // without checking it.
        ASSERT_NE(game, nullptr);
    }
    PickUpView* pushPickUps() {
        PickUpView* view = PickUpView::create();
        view->showNextLayer(view);
        return view;
    }
    ItemListLayer* bar() const { return game->getItemListLayer(); }
    // Fills the bar's six slots with 1011 to 1016. The count is asserted because the bar-full test
    // means nothing with fewer.
    void holdSix() {
        for (int id = 1011; id < 1017; ++id) bar()->addItem(id, false);
        ASSERT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 6);
    }
    // Adds the item, finds the slot carrying its id as tag, and presses that slot. It needs a free
    // slot, so callers may hold five items at most.
    void select(int id) {
        bar()->addItem(id, false);
        for (int slot = 0; slot < 6; ++slot)
            if (bar()->getSlot(slot)->getTag() == id) bar()->showButton(slot);
        ASSERT_EQ(ItemManager::getInstance()->getCurrentItemType(), id);
    }
    // Searches only the direct children of the game scene. The pointers are not owning and go
    // stale once a box is removed.
    std::vector<FrameLayer*> messageBoxes() const {
        std::vector<FrameLayer*> found;
        for (engine::Node* child : game->getChildren())
            if (auto* box = dynamic_cast<FrameLayer*>(child)) found.push_back(box);
        return found;
    }

    GameScene* game = nullptr;
};

TEST_F(ObjectLayerPlayTest, ShowNextLayerPushesTheViewOnThePlayScreen) {
    PickUpView* view = pushPickUps();
    const engine::Vector<ObjectLayer*> stack = game->getObjectLayers();
    // The play screen starts with one view of its own, so a push makes two.
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack.back(), view);
    EXPECT_EQ(view->getParent(), game->getLayer());
}

// Unlike the direct calls in the plain-scene test, this sends a tap through the screen, with the
// same shift of 200.
TEST_F(ObjectLayerPlayTest, ATapAtScreen100x500IsRecordedAs100x300) {
    PickUpView* view = pushPickUps();
    tap(Vec2(100, 500));
    EXPECT_EQ(view->getTouchPoint(), Vec2(100, 300));
}

TEST_F(ObjectLayerPlayTest, TheBareRefreshSetsThePlayScreensParticle) {
    // Never added to the scene, yet its refresh must reach the particle of the running game.
    ObjectLayer* bare = ObjectLayer::create(engine::Rect(0, 0, 640, 736));
    engine::LogCapture log;
    bare->loadLayer();
    EXPECT_TRUE(log.contains("test"));
    engine::ParticleSystem* particle = game->getParticle(0);
    ASSERT_NE(particle, nullptr);
    EXPECT_FLOAT_EQ(particle->getScaleX(), 1.9f);
    EXPECT_FLOAT_EQ(particle->getScaleY(), 0.8f);
    EXPECT_FLOAT_EQ(particle->getPositionY(), 668.0f);
}

TEST_F(ObjectLayerPlayTest, APickUpFadesRunsItsCallbackThenPutsTheItemIntoTheBar) {
    PickUpView* view = pushPickUps();
    EXPECT_TRUE(view->item->isVisible());
    tap(centreOf(view->item));
    EXPECT_EQ(touchBlockers().size(), 1u);
    // Switched off at the tap and not after the fade, so the same item cannot be picked up twice.
    // It counts as got only once the fade is over.
    EXPECT_FALSE(view->item->isTouchEnabled());
    EXPECT_FALSE(PickUpView::isGot(PickUpView::ITEM));
    stepFor(0.25f);
    EXPECT_EQ(view->item->getOpacity(), 0);
    EXPECT_TRUE(PickUpView::isGot(PickUpView::ITEM));
    EXPECT_EQ(bar()->getSlot(0)->getTag(), PickUpView::ITEM);
    EXPECT_TRUE(touchBlockers().empty());
}

TEST_F(ObjectLayerPlayTest, WithTheBarFullAPickUpShowsTheMessageAndStaysWhereItIs) {
    for (auto language : {engine::LanguageType::ENGLISH, engine::LanguageType::JAPANESE}) {
        setLanguage(language);
        holdSix();
        PickUpView* view = pushPickUps();
        tap(centreOf(view->item));
        const std::vector<FrameLayer*> boxes = messageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes.front()->getFrameType(), FrameLayer::OK_BUTTON);
        EXPECT_EQ(boxes.front()->getText()->getString(), language == engine::LanguageType::JAPANESE
                                                             ? "アイテムがいっぱいです。"
                                                             : "Item is full.");
        // The wait in which a successful pick-up finishes its fade, so full opacity here means
        // that none was started.
        stepFor(0.25f);
        EXPECT_TRUE(view->item->isVisible());
        EXPECT_TRUE(view->item->isTouchEnabled());
        EXPECT_EQ(view->item->getOpacity(), 255);
        EXPECT_FALSE(PickUpView::isGot(PickUpView::ITEM));
        boxes.front()->removeFromParent();
        // Undoes the round for the next language: the view is popped and all six items leave, so
        // holdSix starts from an empty bar again.
        game->removeObjectLayer();
        for (int id = 1011; id < 1017; ++id) bar()->removeItem(id, false);
        stepFor(1.1f);  // the box's own fade block
    }
}

TEST_F(ObjectLayerPlayTest, APickUpWithARequiredItemActsOnlyWhileThatItemIsSelected) {
    PickUpView* view = pushPickUps();
    tap(centreOf(view->guarded));
    stepFor(0.3f);
    EXPECT_TRUE(touchBlockers().empty());
    EXPECT_TRUE(messageBoxes().empty());
    EXPECT_TRUE(view->guarded->isTouchEnabled());
    EXPECT_FALSE(PickUpView::isGot(PickUpView::GUARDED_ITEM));

    // Six held: the bar-full test is skipped for a required item.
    for (int id = 1011; id < 1016; ++id) bar()->addItem(id, false);
    // Five items are already held, so this one fills the sixth slot and becomes the selected item
    // as well.
    select(PickUpView::REQUIRED_ITEM);
    tap(centreOf(view->guarded));
    EXPECT_EQ(touchBlockers().size(), 1u);
    stepFor(0.25f);
    EXPECT_TRUE(messageBoxes().empty());
    EXPECT_EQ(view->callbackSawGot, std::vector<bool>{false});  // the callback comes first
    EXPECT_TRUE(PickUpView::isGot(PickUpView::GUARDED_ITEM));
}

TEST_F(ObjectLayerPlayTest, APickUpWhoseItemIsGotIsHidden) {
    // Given before the view is pushed, because a new view decides from the item's state whether to
    // show the picture.
    give(PickUpView::ITEM);
    PickUpView* view = pushPickUps();
    EXPECT_FALSE(view->item->isVisible());
    EXPECT_TRUE(view->guarded->isVisible());
}

// Pushes a fresh view for each state: before the first clear, after it, and once the animal is
// found. Only the middle one shows the bonus.
TEST_F(ObjectLayerPlayTest, ABonusPickUpShowsOnlyAfterTheFirstClearAndWhileItsAnimalIsNotFound) {
    EXPECT_FALSE(pushPickUps()->bonus->isVisible());
    game->removeObjectLayer();

    complete(CLEARED);
    EXPECT_TRUE(pushPickUps()->bonus->isVisible());
    game->removeObjectLayer();

    give(PickUpView::BONUS);
    EXPECT_FALSE(pushPickUps()->bonus->isVisible());
}

TEST_F(ObjectLayerPlayTest, ABonusPickUpFadesThenHandsItsAnimalToTheCounterAndStopsMoving) {
    complete(CLEARED);
    PickUpView* view = pushPickUps();
    // An endless action never finishes by itself, so a running count of 0 at the end proves that
    // the pick-up stopped it.
    view->bonus->runAction(engine::RepeatForever::create(engine::MoveBy::create(1.0f, Vec2(0, 5))));
    tap(centreOf(view->bonus));
    EXPECT_EQ(touchBlockers().size(), 1u);
    EXPECT_FALSE(view->bonus->isTouchEnabled());
    EXPECT_FALSE(got(PickUpView::BONUS));
    stepFor(0.25f);
    Item* animal = ItemManager::getInstance()->getItem(PickUpView::BONUS);
    EXPECT_TRUE(animal->isGet());
    // The animal is marked as used along with got, and the counter rises to 1.
    EXPECT_TRUE(animal->isUse());
    EXPECT_EQ(BonusListLayer::getGingerCount(), 1);
    EXPECT_EQ(view->bonus->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(view->bonus->getOpacity(), 0);
}

}  // namespace

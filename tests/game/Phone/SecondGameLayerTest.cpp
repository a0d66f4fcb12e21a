/*
 * Plays the tap-to-walk game through its host: the strides, the four stages, the step, the car,
 * falling objects, hits and the clear. SetUp pushes a host that holds the game, and play() starts
 * it without going through the tutorial pages. Tests then place the walker or the car by hand just
 * short of the point where something happens and let a tap or a counted number of frames carry it
 * over. Time moves only when the clock is stepped, so a check just before and one just after an
 * event pin down its moment.
 */
#include "Phone/SecondGameLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../support/PhysicsTest.h"
#include "Common/ChildLookup.h"
#include "Constants/MessageConstants.h"
#include "MiniGameFixture.h"
#include "engine/ImageView.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "engine/WeakHandle.h"

class SecondGameLayerTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        host = push(GameLayer::createWithItemType(GameLayer::SECOND_GAME));
        // The cast is not checked at run time; it holds because item type SECOND_GAME makes the
        // host create a SecondGameLayer.
        game = static_cast<SecondGameLayer*>(host->getGame());
        stepFor(0.5f);
    }

    // The first child holds the named parts that child() looks up, such as the stages "1" to "4",
    // "run", "title" and the tutorial pages.
    engine::Node* root() const { return game->getChildren().at(0); }
    engine::Node* child(const std::string& name) const { return ChildLookup::byName<engine::Node>(root(), name, "test"); }
    engine::Node* limb(const std::string& name) const {
        return ChildLookup::byName<engine::Node>(game->getMe(), name, "test");
    }
    // Stage n (1 to 4) alone on screen, with the car in stage 3 and the step in 2.
    void showStage(int n) {
        // Switches visibility directly instead of through the game's stage change, so the walker,
        // the background colour and any falling object stay as they are. Stages count from 1 here
        // and from 0 in currentStage().
        for (int k = 1; k <= 4; ++k) child(std::to_string(k))->setVisible(k == n);
        game->getCar()->setVisible(n == 3);
        child("run")->setVisible(n == 2);
    }
    // Play as after the hand-over, input free.
    void play() {
        game->setup();
        // A tap does nothing while a blocker is held, so any blocker is ended before the test goes
        // on.
        GameManager::getInstance()->endIgnoringInteractionEvents();
    }
    // A tap on the game, away from its buttons.
    static void tapGame() { tap(engine::Vec2(100, 800)); }
    // The blockers of their own time (not the held one) on the play screen.
    size_t ownBlockers() const {
        size_t n = 0;
        // The blockers are recognised by colour and z-order alone; if either changes in the game,
        // this count drops to 0.
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<BaseLayer*>(child))
                n += layer->getColor4B() == engine::Color4B(0, 0, 100, 0) && layer->getLocalZOrder() == 1000;
        return n;
    }
    float meX() const { return game->getMe()->getPositionX(); }

    GameLayer* host = nullptr;
    SecondGameLayer* game = nullptr;
};

TEST_F(SecondGameLayerTest, EachTapIsOneStrideAndSwingsTheLimbs) {
    play();
    struct Pose {
        float x, armLeft, armRight, footLeft, footRight;
    };
    // The limbs repeat every three strides: a swing one way, neutral, a swing the other way. The
    // fourth pose therefore equals the first, with x at 20. The arms turn by opposite angles and
    // the feet stand up to 10 points either side of 50.
    const Pose poses[] = {
        {5, 20, -20, 60, 40}, {10, 0, 0, 50, 50}, {15, -20, 20, 40, 60}, {20, 20, -20, 60, 40}};
    for (const Pose& pose : poses) {
        tapGame();
        EXPECT_FLOAT_EQ(meX(), pose.x);
        EXPECT_FLOAT_EQ(limb("armleft")->getRotation(), pose.armLeft) << pose.x;
        EXPECT_FLOAT_EQ(limb("armright")->getRotation(), pose.armRight) << pose.x;
        EXPECT_FLOAT_EQ(limb("footleft")->getPositionX(), pose.footLeft) << pose.x;
        EXPECT_FLOAT_EQ(limb("footright")->getPositionX(), pose.footRight) << pose.x;
    }
}

TEST_F(SecondGameLayerTest, TapsBeforePlayOrWhileInputIsHeldMoveNothing) {
    tapGame();
    EXPECT_EQ(meX(), 0.0f) << "before play";
    play();
    // The block runs out by itself during the two seconds stepped below, so the last tap gives one
    // ordinary stride of 5.
    GameManager::getInstance()->beginIgnoringInteractionEvents(2.0f);
    tapGame();
    EXPECT_EQ(meX(), 0.0f) << "while held";
    stepFor(2.0f);
    tapGame();
    EXPECT_EQ(meX(), 5.0f);
}

// Taps below the picture (a tall phone, the desktop's letterbox), or after another
// end has lifted the shared blocker early.
TEST_F(SecondGameLayerTest, TapsDuringAStageChangeAHitOrTheCarWalkNothing) {
    play();
    // Each row names a pause, the stage and x it starts from, and what is expected once its
    // seconds are over. A plain hit leaves the walker in place, the stage change puts it at 0 and
    // the car's hit at 20.
    const struct {
        const char* what;
        int stage;  // 1 to 4
        float x;
        std::function<void(SecondGameLayer*)> start;
        float seconds;
        int stageAfter;
        float xAfter;
    } pauses[] = {
        {"a stage change", 1, 636, [](SecondGameLayer*) { tapGame(); }, 2.5f, 2, 0},
        {"a hit", 1, 300, [](SecondGameLayer* g) { g->collision(); }, 2.0f, 1, 300},
        {"the car", 3, 300,
         [](SecondGameLayer* g) {
             // Below 100 the car counts as having reached the front, so the next frame hits the
             // walker, who stands on the road at 300.
             g->getCar()->setPositionY(99);
             frame();
         },
         2.0f, 3, 20},
    };
    const struct {
        const char* how;
        bool letGo;
        engine::Vec2 at;
    } routes[] = {{"below the picture", false, engine::Vec2(20, -50)}, {"with input let go", true, engine::Vec2(100, 800)}};
    for (const auto& p : pauses) {
        for (const auto& r : routes) {
            showStage(p.stage);
            // One game serves all the rows, so actions left from the row before are stopped first;
            // they would go on moving the walker and the car after both have been placed.
            game->getMe()->stopAllActions();
            game->getMe()->setPosition(p.x, 0);
            engine::Widget* car = game->getCar();
            car->stopAllActions();
            car->setScale(0.05f);
            car->setPositionY(430);
            p.start(game);
            // Read after the start, because the stage change is itself started by a tap that may
            // move the walker.
            const float held = meX();
            stepFor(0.1f);
            if (r.letGo) GameManager::getInstance()->endIgnoringInteractionEvents();
            for (int n = 0; n < 10; ++n) {
                tap(r.at);
                frame();
            }
            // A press below the picture that is dragged into it and released there must not walk
            // either.
            engine::TouchInjector::began(engine::Vec2(80, -50));
            engine::TouchInjector::moved(engine::Vec2(80, 300));
            engine::TouchInjector::ended(engine::Vec2(80, 300));
            EXPECT_EQ(meX(), held) << p.what << ", " << r.how;
            stepFor(p.seconds);
            // If one of the ten taps had set off a second stage change, the game would now be a
            // stage too far.
            ASSERT_EQ(game->currentStage(), p.stageAfter - 1) << p.what << ", " << r.how << ": no stage skipped";
            EXPECT_EQ(game->getMe()->getPosition(), engine::Vec2(p.xAfter, 0)) << p.what << ", " << r.how;
            ASSERT_FALSE(inputHeld()) << p.what << ", " << r.how;
            // Read from the game rather than taken as 5, because the car's hits lengthen the
            // stride and it stays longer for later rows.
            const float stride = game->getStride();
            tapGame();
            EXPECT_FLOAT_EQ(meX(), p.xAfter + stride) << p.what << ", " << r.how << ": walking again";
        }
    }
}

TEST_F(SecondGameLayerTest, PassingTheRightEdgeChangesTheStageBehindOneSecondOfBlack) {
    play();
    const struct {
        int from;
        engine::Color3B colour;
        bool car, run;
    } cases[] = {{1, engine::Color3B(173, 152, 125), false, true},
                 {2, engine::Color3B(152, 161, 118), true, false},
                 {3, engine::Color3B(129, 208, 186), false, false}};
    for (const auto& c : cases) {
        showStage(c.from);
        // One stride of 5 takes the walker from 636 to 641, past the host's width of 640.
        game->getMe()->setPosition(636, 0);
        game->fallObj();  // an object in the air goes with the stage
        tapGame();
        EXPECT_TRUE(inputHeld());
        // The stage left is still current at 0.9 s and the next one is at 1.1 s. Input stays held
        // past the switch and is free by 2.6 s.
        stepFor(0.9f);
        EXPECT_EQ(game->currentStage(), c.from - 1);
        stepFor(0.2f);
        EXPECT_EQ(game->currentStage(), c.from) << "from stage " << c.from;
        EXPECT_EQ(game->getBack()->getColor(), c.colour);
        EXPECT_EQ(game->getCar()->isVisible(), c.car);
        EXPECT_EQ(child("run")->isVisible(), c.run);
        EXPECT_EQ(game->getMe()->getPosition(), engine::Vec2(0, 0));
        // In the third row there was no object to begin with, since fallObj() adds none in stage
        // 3.
        EXPECT_EQ(game->getObj()->getChildByTag(SecondGameLayer::FALLING_TAG), nullptr);
        stepFor(1.5f);
        EXPECT_FALSE(inputHeld());
    }
}

TEST_F(SecondGameLayerTest, TheStepLiftsTheWalkerPastTwoTwentySlidesItBackAndDropsItBelow) {
    play();
    showStage(2);
    game->getMe()->setPositionX(218);
    tapGame();  // 223
    // The game looks at the walker's place as frames pass, so one frame after the tap is needed
    // before the step takes hold.
    frame();
    EXPECT_TRUE(game->isOnStep());
    EXPECT_TRUE(game->isMoving());
    tapGame();  // hopping: lost
    stepFor(0.55f);
    EXPECT_FALSE(game->isMoving());
    // The hop carries the walker 100 points on and 50 up, from 223 to 323. The tolerance of 1
    // takes in the slide back that begins after it, while the lost tap, had it counted, would have
    // added 5.
    EXPECT_NEAR(meX(), 323.0f, 1.0f);
    EXPECT_FLOAT_EQ(game->getMe()->getPositionY(), 50.0f);
    EXPECT_EQ(effects(SoundManager::fileName::BTN_CUTE), 1u);
    const float before = meX();
    stepFor(1.0f);
    EXPECT_NEAR(before - meX(), 10.0f, 0.2f) << "10 points a second back";

    // Just below 220, so the next frame starts the drop: 20 points back to 199.5 and down to y 0.
    game->getMe()->setPositionX(219.5f);
    frame();
    EXPECT_FALSE(game->isOnStep());
    stepFor(0.55f);
    EXPECT_NEAR(meX(), 199.5f, 0.2f);
    EXPECT_FLOAT_EQ(game->getMe()->getPositionY(), 0.0f);
    EXPECT_FALSE(game->isMoving());
}

TEST_F(SecondGameLayerTest, TheCarReachesTheFrontAfter628FramesAndHitsOnlyAWalkerOnTheRoad) {
    // The rows sit on both sides of each limit: the walker is hit when x is greater than 100 and
    // less than 540.
    const struct {
        float x;
        bool hit;
    } cases[] = {{0, false}, {100, false}, {101, true}, {539, true}, {540, false}};
    for (const auto& c : cases) {
        // play() is not called, which shows that the car moves and hits without the game having
        // been started for taps.
        showStage(3);
        engine::Widget* car = game->getCar();
        // The car is put back by hand so that each row counts its frames from the same place; it
        // had already set off again at the end of the row before.
        car->stopAllActions();
        car->setScale(SecondGameLayer::CAR_START_SCALE);
        car->setPositionY(SecondGameLayer::CAR_START_Y);
        game->getMe()->stopAllActions();
        game->getMe()->setPosition(c.x, 0);
        // The stride and the number of horns add up from row to row, so each row compares with its
        // own starting values.
        const float stride = game->getStride();
        const size_t horns = effects(SoundManager::fileName::CAR);
        // 627 frames of 1/60 s are 10.45 s. The car is then still at 100 or above, and one more
        // frame takes it below.
        for (int n = 0; n < 627; ++n) frame();
        EXPECT_GE(car->getPositionY(), 100.0f) << c.x;
        frame();
        EXPECT_LT(car->getPositionY(), 100.0f) << c.x;
        EXPECT_EQ(effects(SoundManager::fileName::CAR), horns + (c.hit ? 1 : 0)) << c.x;
        EXPECT_EQ(game->getStride(), stride + (c.hit ? 3.0f : 0.0f)) << c.x;
        if (c.hit) {
            EXPECT_TRUE(inputHeld());
            stepFor(1.0f);
            EXPECT_FLOAT_EQ(meX(), c.x) << "the walker waits a second";
            stepFor(1.05f);
            EXPECT_EQ(game->getMe()->getPosition(), engine::Vec2(20, 0));
            EXPECT_FALSE(inputHeld());
        }
        stepFor(1.1f);
        EXPECT_GT(car->getPositionY(), 420.0f) << c.x << ": the car starts again";
        EXPECT_LT(car->getScale(), 0.06f) << c.x;
    }
}

TEST_F(SecondGameLayerTest, AfterAHitEveryTapGoesThreePointsFurther) {
    play();
    showStage(3);
    game->getMe()->setPosition(300, 0);
    // Saves the 628 frames of approach: 99 is already past the front limit, so the hit comes with
    // the next frame.
    game->getCar()->setPositionY(99);
    frame();
    stepFor(2.1f);
    tapGame();
    // The hit puts the walker at 20 and lengthens the stride from 5 to 8, so one tap gives 28.
    EXPECT_FLOAT_EQ(meX(), 28.0f);
}

TEST_F(SecondGameLayerTest, FallingObjectsMeetOnlyTheWalkerAndTheFloor) {
    play();
    ContactRecorder contacts;
    // The recorder listens before the first object exists, so that no contact goes unrecorded.
    contacts.listenOn(SceneManager::getInstance()->getPhysicsScene());
    // An object comes down 100 points ahead of the walker: at x 200 from 100, at 400 from 300.
    // Moving the walker to 400 afterwards puts it under the third object only.
    game->getMe()->setPositionX(100);
    game->fallObj();  // lands on the floor at x 200
    game->fallObj();  // the same place: the two pass through each other
    game->getMe()->setPositionX(300);
    game->fallObj();  // at x 400, where the walker will be
    game->getMe()->setPositionX(400);
    ASSERT_EQ(game->getObj()->getChildren().size(), 3u);
    // The body addresses serve only for comparison with the recorded contacts. The nodes are gone
    // by the time of the checks, so they are held through weak handles.
    std::vector<engine::PhysicsBody*> objects;
    std::vector<engine::WeakHandle<engine::Node>> nodes;
    for (engine::Node* object : game->getObj()->getChildren()) {
        objects.push_back(object->getPhysicsBody());
        nodes.emplace_back(object);
    }
    EXPECT_EQ(effects(SoundManager::fileName::FALLING), 3u);
    stepFor(12.0f);

    engine::PhysicsBody* me = game->getMe()->getPhysicsBody();
    engine::PhysicsBody* floor = game->getFloor()->getPhysicsBody();
    size_t withMe = 0, withFloor = 0;
    for (const auto& e : contacts.entries) {
        if (e.code != ContactRecorder::Code::BEGIN) continue;
        const bool a = std::find(objects.begin(), objects.end(), e.a) != objects.end();
        const bool b = std::find(objects.begin(), objects.end(), e.b) != objects.end();
        // Two falling objects in one contact would mean that the pair at x 200 met; none would
        // mean that the walker touched the floor.
        EXPECT_NE(a, b) << "one falling object in every contact";
        engine::PhysicsBody* other = a ? e.b : e.a;
        EXPECT_TRUE(other == me || other == floor);
        withMe += other == me;
        withFloor += other == floor;
    }
    // Three objects begin three contacts in all, so the one that hits the walker does not go on to
    // touch the floor as well.
    EXPECT_EQ(withMe, 1u);
    EXPECT_EQ(withFloor, 2u);
    for (const auto& node : nodes) EXPECT_TRUE(node.expired()) << "each faded and went";
    // The hit: two collision sounds and stars ahead of the walker.
    EXPECT_EQ(effects(SoundManager::fileName::COLLISION), 2u);
}

TEST_F(SecondGameLayerTest, AHitHoldsInputTwoSecondsWithStarsAheadOfTheWalker) {
    play();
    game->getMe()->setPositionX(150);
    game->collision();
    EXPECT_TRUE(inputHeld());
    EXPECT_EQ(effects(SoundManager::fileName::COLLISION), 2u);
    // The stars come a moment after the sounds: none at once, one particle system by 0.15 s.
    EXPECT_EQ(childrenOfType<engine::ParticleSystem>(game), 0u);
    stepFor(0.15f);
    ASSERT_EQ(childrenOfType<engine::ParticleSystem>(game), 1u);
    for (engine::Node* node : game->getChildren())
        if (dynamic_cast<engine::ParticleSystem*>(node)) {
            // The stars stand 100 points ahead of the walker at 150, at a height of 80.
            EXPECT_EQ(node->getPosition(), engine::Vec2(250, 80));
        }
    // Counted from the hit, input is free at 2.05 s and the stars are gone at 2.15 s.
    stepFor(1.9f);
    EXPECT_FALSE(inputHeld());
    stepFor(0.1f);
    EXPECT_EQ(childrenOfType<engine::ParticleSystem>(game), 0u);
}

TEST_F(SecondGameLayerTest, NothingFallsOnTheStepOrLeftOfTheScreenOrInStagesThreeAndFour) {
    play();
    // An object would come down 100 points ahead, at x -50, which is off the screen to the left.
    game->getMe()->setPositionX(-150);
    game->fallObj();
    EXPECT_TRUE(game->getObj()->getChildren().empty());
    showStage(2);
    game->getMe()->setPositionX(230);
    frame();
    ASSERT_TRUE(game->isOnStep());
    game->fallObj();
    EXPECT_TRUE(game->getObj()->getChildren().empty());
    // A refused fall leaves the timer at 0 as well, so the next attempt is a full wait away.
    EXPECT_EQ(game->getFallTimer(), 0.0f);

    // The walker leaves stage 2 on the step: nothing falls from then on.
    stepFor(0.6f);  // the hop up
    // The sound is counted besides the objects, because an object that had fallen and already gone
    // would leave no other trace.
    const size_t falling = effects(SoundManager::fileName::FALLING);
    for (int stage : {3, 4}) {
        // These are real stage changes, not showStage(): the first tap leaves stage 2 and the
        // second leaves stage 3. The walker then stands at x 0, off the road, so the car in stage
        // 3 passes without a hit.
        game->getMe()->setPosition(636, 0);
        tapGame();
        stepFor(2.6f);
        ASSERT_EQ(game->currentStage(), stage - 1);
        game->fallObj();
        stepFor(8.5f);  // past the timer's next fall
        EXPECT_TRUE(game->getObj()->getChildren().empty()) << "stage " << stage;
        EXPECT_EQ(effects(SoundManager::fileName::FALLING), falling) << "stage " << stage;
    }
}

TEST_F(SecondGameLayerTest, AnObjectFallsEightSecondsAfterTheLast) {
    play();
    game->getMe()->setPositionX(100);
    game->fallObj();
    const size_t falling = effects(SoundManager::fileName::FALLING);
    // Nothing more has fallen at 7.95 s; at 8.05 s there is exactly one further sound, with no
    // call from the test.
    stepFor(7.95f);
    EXPECT_EQ(effects(SoundManager::fileName::FALLING), falling);
    stepFor(0.1f);
    EXPECT_EQ(effects(SoundManager::fileName::FALLING), falling + 1);
}

TEST_F(SecondGameLayerTest, ReachingXOneHundredInStageFourSavesTheClearAtOnceAndPopsTheHostAtSevenSeconds) {
    // closeBlock is how long the blocker set by the close lasts: 1 s after the first clear, 0.2 s
    // after a replay.
    const struct {
        const char* what;
        bool replay;
        float closeBlock;
    } cases[] = {{"the first clear", false, 1.0f}, {"a replay", true, 0.2f}};
    for (const auto& c : cases) {
        if (c.replay) {
            // The first pass ended with its host off the stack, so both pointers are replaced
            // before they are used again.
            host = push(GameLayer::createWithItemType(GameLayer::SECOND_GAME));
            game = static_cast<SecondGameLayer*>(host->getGame());
            stepFor(0.5f);
        }
        ASSERT_EQ(isComplete(2004), c.replay) << c.what;
        play();
        showStage(4);
        // One stride takes the walker to 103, past 100, and the frame after the tap lets the game
        // notice it.
        game->getMe()->setPositionX(98);
        tapGame();
        frame();
        EXPECT_TRUE(game->isMoving()) << c.what;
        // Effects are counted over the whole test, so the applause of the replay is the second.
        EXPECT_EQ(effects(SoundManager::fileName::CLAP), c.replay ? 2u : 1u) << c.what;
        EXPECT_TRUE(isComplete(2004)) << c.what << ": saved as the applause starts";
        stepFor(3.0f);
        // Both singletons are dropped because the condition could otherwise be answered from
        // memory, and the check below would prove nothing about the save. It comes well before the
        // host closes, so the save cannot have waited for that.
        ProgressManager::destroyInstanceForTests();
        CsvManager::destroyInstanceForTests();
        EXPECT_TRUE(isComplete(2004)) << c.what << ": read back from the saved table";
        tapGame();
        EXPECT_FLOAT_EQ(meX(), 103.0f) << c.what << ": taps after the clear move nothing";
        // This brings the clock to about 6.8 s after the clear, with the host still there; 0.2 s
        // later it has gone.
        stepFor(3.8f);
        EXPECT_TRUE(onStack(host)) << c.what;
        EXPECT_EQ(ownBlockers(), 1u) << c.what << ": the clear's 9.5 s";
        stepFor(0.2f);
        EXPECT_FALSE(onStack(host)) << c.what;
        EXPECT_EQ(ownBlockers(), 2u) << c.what << ": and the close's";
        // Looks at the close's blocker about 0.1 s before and 0.1 s after its expected end, which
        // tells 1 s from 0.2 s.
        stepFor(c.closeBlock - 0.1f);
        EXPECT_EQ(ownBlockers(), 2u) << c.what;
        stepFor(0.2f);
        EXPECT_EQ(ownBlockers(), 1u) << c.what;
        EXPECT_TRUE(isComplete(2004)) << c.what;
        stepFor(1.2f);
        EXPECT_EQ(music(), SoundManager::fileName::BGM_GAME) << c.what;
        // The clock is now at about 10.8 s for the first clear and 10 s for the replay, both past
        // the 9.5 s of the clear's own blocker.
        stepFor(1.5f);
        EXPECT_EQ(ownBlockers(), 0u) << c.what;
    }
}

TEST_F(SecondGameLayerTest, TheTwoPagesHandOverWithInputBackAtTwoAndAHalfSeconds) {
    tapOn(child("start"));
    stepFor(2.5f);  // 1 s, then page 1 over 1 s
    // Page indexes count from 0. The tap on the second page leads to index 2, which is no page but
    // the start of the hand-over; the shorter wait there leaves the hand-over still running for
    // the checks below.
    for (int page = 0; page < 2; ++page) {
        EXPECT_EQ(game->getPageIndex(), page);
        tap(engine::Vec2(320, 600));
        stepFor(page == 0 ? 2.6f : 1.05f);
    }
    EXPECT_EQ(game->getPageIndex(), 2);
    EXPECT_NEAR(game->getFallTimer(), 0.0f, 0.1f);
    // Measured from the last tap, play starts between 2.15 s and 2.35 s, and input comes back
    // between 3.45 s and 3.65 s.
    stepFor(1.1f);
    EXPECT_FALSE(game->isStarted());
    stepFor(0.2f);
    EXPECT_TRUE(game->isStarted());
    EXPECT_FALSE(child("title")->isVisible());
    stepFor(1.1f);
    EXPECT_TRUE(inputHeld());
    stepFor(0.2f);
    EXPECT_FALSE(inputHeld());
}

TEST_F(SecondGameLayerTest, TheWalkerAndTheFloorHaveBodiesThatPhysicsDoesNotMove) {
    engine::PhysicsBody* me = game->getMe()->getPhysicsBody();
    engine::PhysicsBody* floor = game->getFloor()->getPhysicsBody();
    ASSERT_NE(me, nullptr);
    ASSERT_NE(floor, nullptr);
    // A body that is not dynamic is not moved by gravity or contacts, so the walker's place is
    // left to the game's own strides and hops.
    EXPECT_FALSE(me->isDynamic());
    EXPECT_FALSE(floor->isDynamic());
    // The walker and the floor have separate category bits, so a mask can pick out either one
    // alone.
    EXPECT_EQ(me->getCategoryBitmask(), 1);
    EXPECT_EQ(floor->getCategoryBitmask(), 4);
    EXPECT_EQ(me->getFirstShape()->getType(), engine::PhysicsShape::Type::CIRCLE);
    EXPECT_FLOAT_EQ(me->getFirstShape()->getRadius(), 0.3f * game->getMe()->getContentSize().height);
    EXPECT_EQ(floor->getFirstShape()->getType(), engine::PhysicsShape::Type::BOX);
    EXPECT_FLOAT_EQ(me->getMass(), 50.0f);
    EXPECT_FLOAT_EQ(me->getVelocityLimit(), 300.0f);
    EXPECT_FLOAT_EQ(SceneManager::getInstance()->getPhysicsScene()->getPhysicsWorld()->getSpeed(), 0.35f);
    // A dynamic body would have dropped in two seconds of gravity; the walker is still exactly at
    // its start.
    stepFor(2.0f);
    EXPECT_EQ(game->getMe()->getPosition(), engine::Vec2(0, 0));
}

TEST_F(SecondGameLayerTest, EnglishDevicesReadTheEnglishPages) {
    // The test sets no language itself and relies on the fixture leaving an English device.
    auto* label = ChildLookup::byName<engine::Text>(child("tutorial_2"), "label", "test");
    EXPECT_EQ(label->getString(), MessageConstants::FrameLayer::EN_GAME_2_2);
    EXPECT_EQ(label->getFontName(), GameManager::OTHER_FONT);
    EXPECT_EQ(static_cast<engine::ImageView*>(child("title"))->getTextureFile(), "title_en_2.png");
}

// Bodies of no falling object that still ask for contacts are left alone.
TEST_F(SecondGameLayerTest, AContactWithoutAFallingObjectChangesNothing) {
    auto [ball, ground] = addBallOverGround(game);
    // A game that took these for falling objects would fade and remove them. The weak handles can
    // be asked about that afterwards, where a plain pointer could not.
    const engine::WeakHandle<engine::Node> ballAlive(ball), groundAlive(ground);
    stepFor(4.0f);
    ASSERT_FALSE(ballAlive.expired());
    ASSERT_FALSE(groundAlive.expired());
    // From 700 the ball has come down to rest near 610, so the contact did happen and the checks
    // that follow mean something.
    EXPECT_LT(ball->getPositionY(), 615.0f);
    EXPECT_EQ(ball->getOpacity(), 255);
    EXPECT_EQ(ground->getOpacity(), 255);
    EXPECT_NE(ball->getPhysicsBody()->getCategoryBitmask(), 0);
    EXPECT_FALSE(inputHeld());
}

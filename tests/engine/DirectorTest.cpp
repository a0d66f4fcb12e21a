/*
 * Steps the Director by hand and checks when scenes change, what runs during a fade, what pausing
 * and stopping hold back, how the design size maps to the frame, and what a reset clears. Scene
 * changes are watched through a trace string and through weak handles, which tell when a scene has
 * really been freed. Many callbacks capture locals of the test by reference, so they must not fire
 * after the test body has returned.
 */
#include "engine/Director.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Actions.h"
#include "engine/EventDispatcher.h"
#include "engine/Layer.h"
#include "engine/MainThread.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/WeakHandle.h"
#include "EngineTest.h"

using namespace engine;

namespace {

// Appends its enter and exit to a string owned by the test, which has to outlive the scene because
// leaving writes to it.
struct TracedScene : Scene {
    static TracedScene* create(std::string* trace, const char* name) {
        auto* s = createAutoreleased<TracedScene>();
        s->trace = trace;
        s->name = name;
        return s;
    }
    void onEnter() override {
        Scene::onEnter();
        *trace += name + ".enter;";
    }
    void onExit() override {
        *trace += name + ".exit;";
        Scene::onExit();
    }
    std::string* trace = nullptr;
    std::string name;
};

// A full-screen listener that counts what reaches it.
EventListenerTouchOneByOne* countTouches(Node* node, int* began) {
    auto* listener = EventListenerTouchOneByOne::create();
    // Returning true claims the touch, which is what lets a test's onTouchEnded be called for it
    // later.
    listener->onTouchBegan = [began](Touch*, Event*) {
        ++*began;
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

}  // namespace

using DirectorTest = EngineTest;

TEST_F(DirectorTest, ReplaceAskedFromAnOldSceneActionHappensAtTheEndOfThatStep) {
    std::string trace;
    auto* oldScene = TracedScene::create(&trace, "old");
    TracedScene* newScene = nullptr;
    director()->runWithScene(oldScene);
    // Does not keep the scene alive, so it can show below that the swap freed it.
    WeakHandle<Scene> oldHandle(oldScene);
    Node* actor = Node::create();
    Node* bystander = Node::create();
    oldScene->addChild(actor);
    oldScene->addChild(bystander);
    int laterFired = 0;
    // The first callback asks for the swap and then still uses the old scene and its actor. The
    // second runs in the same step, before the swap. The third would need another second and must
    // never fire.
    actor->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] {
                                          newScene = TracedScene::create(&trace, "new");
                                          director()->replaceScene(newScene);
                                          trace += director()->getRunningScene() == oldScene ? "still old;" : "swapped;";
                                          actor->setName("touched after the ask");  // still alive
                                      }),
                                      CallFunc::create([&] { trace += "same step;"; }), DelayTime::create(1),
                                      CallFunc::create([&] { ++laterFired; }), nullptr));
    // Timers run after actions in a step: this one still sees the old scene run.
    bystander->scheduleOnce([&](float) { trace += "timer;"; }, 0.5f, "k");
    stepFor(0.5f);
    // The ask is only noted when made: the rest of the sequence and the timer finish on the old
    // scene, and then the old one exits before the new one enters.
    EXPECT_EQ(trace, "old.enter;still old;same step;timer;old.exit;new.enter;");
    EXPECT_EQ(director()->getRunningScene(), newScene);
    EXPECT_FALSE(oldHandle);
    stepFor(2);
    EXPECT_EQ(laterFired, 0);  // a replaced scene drops its own
    Director::reset();         // while `trace` lives
}

TEST_F(DirectorTest, ReplaceWhenIdleIsImmediateAndTheLastAskWins) {
    Scene* a = runScene();
    EXPECT_EQ(director()->getRunningScene(), a);
    Scene* b = Scene::create();
    Scene* c = Scene::create();
    WeakHandle<Scene> bHandle(b);
    // Both asks fall within one step, so the second replaces the first before either is carried
    // out. That leaves b with no owner.
    a->runAction(CallFunc::create([&] {
        director()->replaceScene(b);
        director()->replaceScene(c);
    }));
    director()->step();
    EXPECT_EQ(director()->getRunningScene(), c);
    EXPECT_FALSE(bHandle);  // never ran, released with the pool
}

TEST_F(DirectorTest, DuringAFadeBothScenesRunAndNoTouchArrives) {
    Scene* oldScene = runScene();
    Scene* newScene = Scene::create();
    Node* oldNode = Node::create();
    Node* newNode = Node::create();
    oldScene->addChild(oldNode);
    newScene->addChild(newNode);
    int oldTouches = 0, newTouches = 0;
    countTouches(oldScene, &oldTouches);
    countTouches(newScene, &newTouches);
    oldNode->runAction(MoveBy::create(1, Vec2(100, 0)));
    newNode->runAction(MoveBy::create(1, Vec2(0, 100)));
    int oldTimer = 0, newTimer = 0;
    oldNode->schedule([&](float) { ++oldTimer; }, 0.5f, "tick");
    newNode->schedule([&](float) { ++newTimer; }, 0.5f, "tick");
    WeakHandle<Scene> oldHandle(oldScene);

    // The fade lasts 2 seconds and the moves 1, so the check halfway sees both moves complete and,
    // with a tick each half second, two ticks per scene.
    director()->replaceSceneWithFade(newScene, 2.0f, Color3B(255, 255, 255));
    EXPECT_TRUE(director()->isInTransition());
    // Until the fade ends the old scene stays the running one; the new one is reached through
    // getTransitionScene().
    EXPECT_EQ(director()->getRunningScene(), oldScene);
    EXPECT_EQ(director()->getTransitionScene(), newScene);
    stepFor(1);
    EXPECT_NEAR(oldNode->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(newNode->getPositionY(), 100, 1e-3);
    EXPECT_EQ(oldTimer, 2);
    EXPECT_EQ(newTimer, 2);
    EXPECT_NEAR(director()->getTransitionProgress(), 0.5f, 1e-3);
    // The same tap is repeated after the fade, where the new scene does receive it; that shows the
    // fade was what blocked this one.
    tap(Vec2(320, 568));
    EXPECT_EQ(oldTouches + newTouches, 0);

    stepFor(1);
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_EQ(director()->getRunningScene(), newScene);
    EXPECT_FALSE(oldHandle);
    tap(Vec2(320, 568));
    EXPECT_EQ(newTouches, 1);
    EXPECT_EQ(oldTouches, 0);
}

TEST_F(DirectorTest, ATouchUnderWayWhenAFadeStartsReachesNobody) {
    Scene* oldScene = runScene();
    int began = 0, ended = 0;
    auto* listener = countTouches(oldScene, &began);
    listener->onTouchEnded = [&](Touch*, Event*) { ++ended; };
    TouchInjector::began(Vec2(10, 10));
    // The touch has begun and been claimed by now. Starting the fade drops it, so the release that
    // follows finds no listener and ended stays 0.
    director()->replaceSceneWithFade(Scene::create(), 0.5f);
    TouchInjector::ended(Vec2(10, 10));
    stepFor(1);
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 0);
}

TEST_F(DirectorTest, PausedHoldsTimeStoppedOnlyDrainsMainThreadWork) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1, Vec2(60, 0)));

    director()->pause();
    // A second of stepping while paused moves nothing; the half second after resume() then covers
    // 30 of the 60 points.
    stepFor(1);
    EXPECT_EQ(node->getPositionX(), 0);
    director()->resume();
    stepFor(0.5f);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);

    // Stronger than pause: steps still run posted work and drain the autorelease pool, but
    // actions, frame count and total time stand still.
    director()->stopAnimation();
    int posted = 0;
    MainThread::post([&] { ++posted; });
    bool released = false;
    // Reports its own destruction, which makes the draining of the pool visible.
    struct Flag : Ref {
        bool* flag;
        explicit Flag(bool* f) : flag(f) {}
        ~Flag() override { *flag = true; }
    };
    (new Flag(&released))->autorelease();
    const unsigned long frames = director()->getFrameCount();
    stepFor(1);
    EXPECT_EQ(posted, 1);
    EXPECT_TRUE(released);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_EQ(director()->getFrameCount(), frames);
    director()->startAnimation();
    stepFor(0.5f);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
    // Two running halves of 30 frames. Neither the paused second nor the stopped one adds to the
    // frames or to the total time.
    EXPECT_EQ(director()->getFrameCount(), 60u);
    EXPECT_NEAR(director()->getTotalTime(), 1.0, 1e-5);
}

TEST_F(DirectorTest, ShowAllScalesByTheSmallerRatioAndLetterboxes) {
    EXPECT_EQ(director()->getVisibleSize(), Size(640, 1136));
    EXPECT_EQ(director()->getVisibleOrigin(), Vec2(0, 0));
    director()->setFrameSize(1200, 1704);  // wider than the design: bars left and right
    // The ratios are 1200 / 640 = 1.875 and 1704 / 1136 = 1.5. The smaller wins, so the picture is
    // 960 wide and the spare 240 splits into bars of 120.
    EXPECT_FLOAT_EQ(director()->getFrameScale(), 1.5f);
    EXPECT_EQ(director()->getViewport(), Rect(120, 0, 960, 1704));
    director()->setFrameSize(960, 2272);  // taller: bars above and below
    // Now 960 / 640 = 1.5 is the smaller ratio: the height is 1704 and the spare 568 gives bars of
    // 284.
    EXPECT_EQ(director()->getViewport(), Rect(0, 284, 960, 1704));
    EXPECT_EQ(director()->getVisibleSize(), Size(640, 1136));
    director()->setDesignResolutionSize(320, 568, ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(director()->getWinSize(), Size(320, 568));
    // A layer created without a size takes the current design size, so it follows the change
    // above.
    EXPECT_EQ(Layer::create()->getContentSize(), Size(320, 568));
    director()->setAnimationInterval(1.0f / 30);
    EXPECT_FLOAT_EQ(director()->getAnimationInterval(), 1.0f / 30);
}

TEST_F(DirectorTest, ResetTearsEverythingDown) {
    Scene* scene = runScene();
    WeakHandle<Scene> handle(scene);
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(RepeatForever::create(DelayTime::create(1)));
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0, "k");
    int touches = 0;
    countTouches(scene, &touches);
    // Moves the design size off its default, so that reading 640 by 1136 after the reset proves it
    // was put back.
    director()->setDesignResolutionSize(100, 100);
    stepFor(0.5f);

    Director::reset();
    EXPECT_FALSE(handle);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(), 0u);
    EXPECT_EQ(director()->getFrameCount(), 0u);
    EXPECT_EQ(director()->getWinSize(), Size(640, 1136));
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
    // The schedule fired at each step before the reset; stepping the fresh Director must not reach
    // it again.
    const int firedBefore = fired;
    stepFor(0.5f);
    EXPECT_EQ(fired, firedBefore);
}

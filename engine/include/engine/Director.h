#pragma once
// The director owns the running scene and drives time. Nothing moves on its own:
// every step(dt) drains main-thread work, then advances actions, updates and
// timers, physics and the scene transition, applies a scene change asked for
// meanwhile, and drains the autorelease pool.
#include <memory>

#include "engine/SaveQueue.h"
#include "engine/Types.h"

namespace engine {

class ActionManager;
class DrawingView;
class EventDispatcher;
class Scene;
class Scheduler;

enum class ResolutionPolicy {
    // The whole design area is visible, scaled uniformly, letterboxed.
    SHOW_ALL,
};

class Director {
public:
    static Director* getInstance();
    // Tears everything down (scenes, transition, timers, actions, listeners,
    // the pool) so the next getInstance() starts clean. For tests.
    static void reset();

    static constexpr float DEFAULT_STEP = 1.0f / 60.0f;
    void step(float dt = DEFAULT_STEP);
    // True inside step() and while a touch is being delivered: scene changes wait.
    bool isBusy() const { return _busy > 0; }

    // The first scene. With a scene running already it acts as replaceScene.
    void runWithScene(Scene* scene);
    // Swaps at once when idle, at the end of the step (or touch) otherwise; the
    // old scene drops its actions, schedules and, with its last reference, itself.
    void replaceScene(Scene* scene);
    // A fade through `color`: both scenes run meanwhile, no touch is delivered,
    // and `scene` becomes the running scene when the fade ends.
    void replaceSceneWithFade(Scene* scene, float seconds, const Color3B& color = Color3B::white());
    Scene* getRunningScene() const { return _runningScene; }
    bool isInTransition() const { return _transition.scene != nullptr; }
    // The scene a fade is bringing in, or null.
    Scene* getTransitionScene() const { return _transition.scene; }
    // 0..1 through the fade; 0 when none runs.
    float getTransitionProgress() const;
    const Color3B& getTransitionColor() const { return _transition.color; }

    // Paused: actions, timers, physics and fades stand still; touches still arrive.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }
    // Stopped: step() only drains main-thread work and the pool.
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy = ResolutionPolicy::SHOW_ALL);
    const Size& getDesignResolutionSize() const { return _designSize; }
    // Device pixels. Show-all scales the design area by the smaller ratio and
    // centres it; the rest is letterbox.
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }
    float getFrameScale() const;
    // Where the design area lands on the device, in pixels.
    Rect getViewport() const;
    // Design units.
    Size getVisibleSize() const { return _designSize; }
    Vec2 getVisibleOrigin() const { return Vec2(); }
    Size getWinSize() const { return _designSize; }

    // Where frames are shown; null headless. Retained; its frame becomes the
    // frame size.
    void setDrawingView(DrawingView* view);
    DrawingView* getDrawingView() const { return _view; }

    // Seconds per frame for a real-time loop; step() takes its own dt.
    void setAnimationInterval(float seconds) { _animationInterval = seconds; }
    float getAnimationInterval() const { return _animationInterval; }
    double getTotalTime() const { return _totalTime; }
    unsigned long getFrameCount() const { return _frameCount; }

    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }
    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }

    // Scope for work that must not see scenes swapped under it (steps, touches).
    // The saves it asks for are made when it ends, after the scene change.
    class BusyScope {
    public:
        explicit BusyScope(Director* director);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        SaveQueue::Batch _saves;
        Director* _director;
    };

    ~Director();

private:
    Director();
    void teardown();
    void applyPendingScene();
    void setRunningScene(Scene* scene);
    void finishTransition();
    void retire(Scene* scene);

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;

    DrawingView* _view = nullptr;    // retained
    Scene* _runningScene = nullptr;  // retained
    struct Pending {
        Scene* scene = nullptr;      // retained
        bool fade = false;
        float seconds = 0.0f;
        Color3B color;
    } _pending;
    struct Transition {
        Scene* scene = nullptr;      // retained, entered
        float duration = 0.0f;
        double elapsed = 0.0;
        Color3B color;
    } _transition;

    int _busy = 0;
    bool _paused = false;
    bool _animating = true;
    Size _designSize{640.0f, 1136.0f};
    Size _frameSize{640.0f, 1136.0f};
    float _animationInterval = DEFAULT_STEP;
    double _totalTime = 0.0;
    unsigned long _frameCount = 0;
};

}  // namespace engine

/*
 * Runs the frame and owns the change from one scene to the next. step() drains main-thread work,
 * then advances actions, timers, audio, physics and a running fade. A scene asked for meanwhile
 * waits in _pending and is applied when the outermost BusyScope closes. Each scene pointer held in
 * _pending, _transition or _runningScene carries one reference, which moves along with the scene
 * until retire() releases it.
 */
#include "engine/Director.h"

#include <algorithm>

#include "ActionManager.h"
#include "engine/Scheduler.h"
#include "engine/Audio.h"
#include "engine/DrawingView.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Physics.h"
#include "engine/Ref.h"
#include "engine/Scene.h"

namespace engine {

namespace {
Director* g_director = nullptr;
constexpr double kTimeSlack = 1e-6;
}  // namespace

Director* Director::getInstance() {
    if (!g_director) g_director = new Director();
    return g_director;
}

void Director::reset() {
    if (!g_director) {
        // Objects may sit in the pool even if no director was ever made.
        AutoreleasePool::getInstance()->drain();
        return;
    }
    // Torn down while still the instance: destructors that run meanwhile find it.
    g_director->teardown();
    delete g_director;
    g_director = nullptr;
}

Director::Director()
    : _scheduler(new Scheduler()), _actionManager(new ActionManager()), _eventDispatcher(new EventDispatcher()) {}

Director::~Director() { teardown(); }

void Director::teardown() {
    ++_busy;  // nothing torn down here may start a scene
    Scene* running = _runningScene;
    Scene* incoming = _transition.scene;
    Scene* pending = _pending.scene;
    // The members are cleared before any scene is retired, so callbacks find no running scene. It
    // also makes a second call harmless: reset() tears down and then the destructor does so again.
    _runningScene = nullptr;
    _transition = Transition();
    _pending = Pending();
    retire(running);
    retire(incoming);
    if (pending) pending->release();
    // Twice: what the pool frees may have held actions, timers or listeners.
    for (int pass = 0; pass < 2; ++pass) {
        _eventDispatcher->removeAllEventListeners();
        _actionManager->clear();
        _scheduler->clear();
        AutoreleasePool::getInstance()->drain();
    }
    _pending = Pending();
    if (_view) _view->release();
    _view = nullptr;
    --_busy;
}

void Director::setDrawingView(DrawingView* view) {
    if (view == _view) return;
    if (view) {
        // The new view is retained before the old one is released. Passing null drops the view and
        // keeps the last frame size.
        view->retain();
        const Size frame = view->getFrameSize();
        setFrameSize(frame.width, frame.height);
    }
    if (_view) _view->release();
    _view = view;
}

Director::BusyScope::BusyScope(Director* director) : _director(director) { ++_director->_busy; }

// Scopes nest; an inner one just lowers the count, and the change waits for the last.
Director::BusyScope::~BusyScope() {
    if (--_director->_busy == 0) _director->applyPendingScene();
}

// Main-thread work runs even while paused; clocks, actions, timers, audio, physics and fades stand
// still then. The pool is drained last, so autoreleased objects live through the whole frame,
// scene change included.
void Director::step(float dt) {
    {
        BusyScope busy(this);
        MainThread::drain();
        if (_animating && !_paused) {
            _totalTime += dt;
            ++_frameCount;
            _actionManager->update(dt);
            _scheduler->tick(dt);
            Audio::getInstance()->update(dt);
            // Both scenes of a fade simulate.
            for (Scene* scene : {_runningScene, _transition.scene})
                if (scene)
                    if (PhysicsWorld* world = scene->getPhysicsWorld()) world->step(dt);
            if (_transition.scene) {
                _transition.elapsed += dt;
                // The slack absorbs rounding in the summed steps: a fade of 0.5 ends at 0.4999999
                // and not a frame later.
                if (_transition.elapsed + kTimeSlack >= _transition.duration) finishTransition();
            }
        }
    }  // a scene change asked for during the step happens here
    AutoreleasePool::getInstance()->drain();
}

void Director::runWithScene(Scene* scene) {
    if (_runningScene) log("Director::runWithScene: a scene runs already; replacing it");
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director::replaceScene: no scene given");
        return;
    }
    // Retained before the earlier request is released, as both may be the same scene. The latest
    // request wins; one that was still waiting is dropped without being entered.
    scene->retain();
    if (_pending.scene) _pending.scene->release();
    _pending = Pending();
    _pending.scene = scene;
    if (!isBusy()) applyPendingScene();
}

void Director::replaceSceneWithFade(Scene* scene, float seconds, const Color3B& color) {
    if (!scene) {
        log("Director::replaceSceneWithFade: no scene given");
        return;
    }
    scene->retain();
    if (_pending.scene) _pending.scene->release();
    _pending.scene = scene;
    _pending.fade = true;
    _pending.seconds = seconds;
    _pending.color = color;
    if (!isBusy()) applyPendingScene();
}

void Director::applyPendingScene() {
    ++_busy;  // an onEnter that asks for another scene is served by this loop
    while (_pending.scene) {
        Pending next = _pending;
        // Emptied before the scene is handled, so a request made in its onEnter lands in a free
        // slot and the loop picks it up.
        _pending = Pending();
        if (next.scene == _runningScene || next.scene == _transition.scene) {
            log("Director: the scene asked for runs already");
            // Gives back the reference taken by the request; the running scene keeps its own.
            next.scene->release();
            continue;
        }
        // A new change cuts a running fade short.
        if (_transition.scene) finishTransition();
        // A fade needs a positive length and a scene to fade from; otherwise the scene is swapped
        // at once. If C is asked for during a fade from A to B, A is retired first and C then
        // takes over from B.
        if (next.fade && next.seconds > 0.0f && _runningScene) {
            _transition.scene = next.scene;
            _transition.duration = next.seconds;
            _transition.elapsed = 0.0;
            _transition.color = next.color;
            _eventDispatcher->abandonTouch();
            // The incoming scene is entered at the start of the fade while the old one still runs,
            // so both are active until finishTransition.
            next.scene->onEnter();
        } else {
            setRunningScene(next.scene);
        }
    }
    --_busy;
}

void Director::setRunningScene(Scene* scene) {
    Scene* old = _runningScene;
    _runningScene = scene;
    _eventDispatcher->abandonTouch();
    // The old scene exits and is cleaned up before the new one enters, the reverse of the order in
    // a fade.
    retire(old);
    if (scene && !scene->isRunning()) scene->onEnter();
}

// Moves the reference from the transition to _runningScene, so the count does not change. The
// scene was entered when the fade began and gets no second onEnter.
void Director::finishTransition() {
    Scene* incoming = _transition.scene;
    _transition = Transition();
    Scene* old = _runningScene;
    _runningScene = incoming;
    _eventDispatcher->abandonTouch();
    retire(old);
}

// Uses up the caller's reference, so the pointer must not be used afterwards. Null is accepted.
void Director::retire(Scene* scene) {
    if (!scene) return;
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
    scene->release();
}

float Director::getTransitionProgress() const {
    if (!_transition.scene || _transition.duration <= 0.0f) return 0.0f;
    return static_cast<float>(std::min(1.0, _transition.elapsed / _transition.duration));
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    // A zero size is refused because getFrameScale divides by the design size.
    if (width <= 0.0f || height <= 0.0f) {
        log("Director::setDesignResolutionSize: %gx%g is no size; kept %gx%g", static_cast<double>(width),
            static_cast<double>(height), static_cast<double>(_designSize.width),
            static_cast<double>(_designSize.height));
        return;
    }
    _designSize = Size(width, height);
}

void Director::setFrameSize(float width, float height) {
    if (width <= 0.0f || height <= 0.0f) {
        log("Director::setFrameSize: %gx%g is no size; ignored", static_cast<double>(width),
            static_cast<double>(height));
        return;
    }
    _frameSize = Size(width, height);
}

// The smaller ratio makes the whole design fit: a 960x640 design in a 1920x1080 frame has ratios 2
// and 1.6875, and 1.6875 is used.
float Director::getFrameScale() const {
    return std::min(_frameSize.width / _designSize.width, _frameSize.height / _designSize.height);
}

// Centres the scaled design in the frame. In that example it is 1620x1080 at x 150, y 0, which
// leaves a bar of 150 on either side.
Rect Director::getViewport() const {
    const float scale = getFrameScale();
    const float w = _designSize.width * scale, h = _designSize.height * scale;
    return Rect((_frameSize.width - w) / 2.0f, (_frameSize.height - h) / 2.0f, w, h);
}

}  // namespace engine

/*
 * Runs the game in a desktop window: it polls SDL events, advances the Director in fixed steps,
 * draws into a Canvas and presents the image. runDesktopLoop() opens the window view first and
 * then hands it to Loop, whose run() lasts until a close event. Window events are reduced to a
 * WindowAction, and the left mouse button plays the part of a single finger. The flags in Loop tie
 * the parts together: _background stops drawing and _fingerDown pairs each touch's start with one
 * end.
 */
#include "engine/DesktopLoop.h"

#include <algorithm>

#include "Sdl.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/DrawingView.h"
#include "engine/EventDispatcher.h"
#include "engine/Keyboard.h"
#include "engine/Log.h"
#include "engine/SceneRenderer.h"

namespace engine {

namespace {

// A stall (a debugger, a suspended laptop) must not turn into minutes of steps at once.
constexpr double MAX_CATCH_UP_SECONDS = 0.25;

class Loop {
public:
    // Made for an opened view: the libraries are bound.
    explicit Loop(WindowView& view) : _view(view), _sdl(*draw::sdl()) {}

    int run() {
        _sdl.SDL_StartTextInput();
        Director* director = Director::getInstance();
        const Size design = director->getDesignResolutionSize();
        // One canvas of the design size serves every frame; it also holds the last picture, which
        // a redraw in the background presents again.
        Canvas canvas(static_cast<int>(design.width), static_cast<int>(design.height));
        Uint64 last = _sdl.SDL_GetPerformanceCounter();
        double owed = 0.0;
        while (_running) {
            SDL_Event event;
            while (_sdl.SDL_PollEvent(&event)) handle(event);
            const Uint64 now = _sdl.SDL_GetPerformanceCounter();
            // Time is collected in seconds and capped. After a 3 second stall owed is 0.25, so
            // with an interval of 0.1 two steps run and about 0.05 is carried into the next round.
            owed = std::min(MAX_CATCH_UP_SECONDS,
                            owed + double(now - last) / double(_sdl.SDL_GetPerformanceFrequency()));
            last = now;
            // A fixed step: the game sees the same frames whatever the display's rate.
            const double interval = std::max(1e-3f, director->getAnimationInterval());
            bool stepped = false;
            while (owed >= interval) {
                director->step(static_cast<float>(interval));
                owed -= interval;
                stepped = true;
            }
            if (stepped && !_background) {
                SceneRenderer::drawFrame(canvas);
                _view.present(canvas.image());
                _redraw = false;
            } else if (_redraw) {
                // Uncovered in the background: the game is still, its last frame is still right.
                _view.present(canvas.image());
                _redraw = false;
            } else {
                // Neither a step nor a redraw was due, so a millisecond is given up to keep the
                // loop from spinning on a full core.
                _sdl.SDL_Delay(1);
            }
        }
        // Closing a window is the desktop's kill: save as the phone does on its way out.
        toBackground();
        _sdl.SDL_StopTextInput();
        _view.close();
        return 0;
    }

private:
    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
        case SDL_WINDOWEVENT:
            switch (windowAction(event)) {
            case WindowAction::Close:
                _running = false;
                break;
            case WindowAction::Background:
                toBackground();
                break;
            case WindowAction::Foreground:
                toForeground();
                break;
            case WindowAction::Redraw:
                _redraw = true;
                break;
            case WindowAction::None:
                break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !_fingerDown) {
                _fingerDown = true;
                TouchInjector::began(_view.toDesign(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (_fingerDown) TouchInjector::moved(_view.toDesign(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // If going to the background has already cancelled the touch, _fingerDown is false and
            // the late release is ignored, so a touch never ends twice.
            if (event.button.button == SDL_BUTTON_LEFT && _fingerDown) {
                _fingerDown = false;
                TouchInjector::ended(_view.toDesign(event.button.x, event.button.y));
            }
            break;
        case SDL_TEXTINPUT:
            if (Keyboard::isOpen()) Keyboard::type(event.text.text);
            break;
        case SDL_KEYDOWN:
            // Keys matter only while a text field has the keyboard open; typed characters arrive
            // apart from them, as SDL_TEXTINPUT.
            if (!Keyboard::isOpen()) break;
            if (event.key.keysym.sym == SDLK_BACKSPACE) Keyboard::deleteBackward();
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) Keyboard::pressReturn();
            if (event.key.keysym.sym == SDLK_ESCAPE) Keyboard::close();
            break;
        default:
            break;
        }
    }

    void toBackground() {
        // Minimising can report both a lost focus and a minimised window. The guard lets only the
        // first through, so enterBackground() is called once for each stay in the background;
        // toForeground() mirrors it.
        if (_background) return;
        _background = true;
        if (_fingerDown) {
            // The finger cannot stay down across the background: the touch is cancelled.
            _fingerDown = false;
            TouchInjector::cancelled(Vec2());
        }
        Application::getInstance()->enterBackground();
    }

    void toForeground() {
        if (!_background) return;
        _background = false;
        Application::getInstance()->enterForeground();
    }

    WindowView& _view;
    const draw::Sdl& _sdl;
    bool _running = true;
    bool _fingerDown = false;
    bool _background = false;
    bool _redraw = false;
};

}  // namespace

// SDL_QUIT and the close button both end in Close, so handle() can send both event types through
// here. Events with no bearing on the loop give None.
WindowAction windowAction(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return WindowAction::Close;
    if (event.type != SDL_WINDOWEVENT) return WindowAction::None;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        return WindowAction::Close;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        return WindowAction::Background;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        return WindowAction::Foreground;
    case SDL_WINDOWEVENT_EXPOSED:
        return WindowAction::Redraw;
    default:
        return WindowAction::None;
    }
}

int runDesktopLoop() {
    auto* view = dynamic_cast<WindowView*>(Director::getInstance()->getDrawingView());
    if (!view) {
        log("desktop: the application made no window view; nothing to show");
        return 1;
    }
    // The view must be open before Loop is made, because its constructor dereferences the bound
    // SDL functions at once.
    if (!view->open()) return 1;
    return Loop(*view).run();
}

}  // namespace engine

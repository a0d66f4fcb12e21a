/*
 * Shows the engine's finished frames in an SDL window and maps window positions back to design
 * coordinates. Opening starts SDL's video and events, then makes the window and its renderer;
 * closing undoes this in reverse. Each presented frame is uploaded to one streaming texture and
 * drawn into a centred box that keeps the design's proportions. Drawing and the coordinate mapping
 * both take that box from the same function, so a point on the screen matches what is shown there.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Sdl.h"
#include "engine/Director.h"
#include "engine/DrawingView.h"
#include "engine/Log.h"

namespace engine {

// A zoom factor of zero, below zero or NaN fails the comparison and becomes 1, so the frame size
// is never scaled away.
DrawingView::DrawingView(std::string title, const Rect& frameRect, float frameZoomFactor)
    : _title(std::move(title)), _frameRect(frameRect), _frameZoomFactor(frameZoomFactor > 0 ? frameZoomFactor : 1.0f) {}

Size DrawingView::getFrameSize() const {
    return Size(_frameRect.size.width * _frameZoomFactor, _frameRect.size.height * _frameZoomFactor);
}

namespace {

// With no display SDL falls back to drivers that draw nowhere: a window there runs unseen.
std::string noDisplay(const draw::Sdl& sdl) {
    const char* driver = sdl.SDL_GetCurrentVideoDriver();
    // An empty answer means a window can be seen. The driver is known while the video subsystem is
    // up, so callers initialise it first.
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return "";
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return "no display to open a window on (DISPLAY is not set)";
    return std::string("no display to open a window on (none reached at DISPLAY=") + display + ")";
}

}  // namespace

// A trial start of the video subsystem. SDL counts subsystem starts, so the matching quit leaves a
// window that is already open untouched.
std::string WindowView::whyNoWindow() {
    std::string missing;
    const draw::Sdl* sdl = draw::sdl(&missing);
    if (!sdl) return "no window can be opened: " + missing;
    if (sdl->SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return std::string("no window can be opened: ") + sdl->SDL_GetError();
    std::string why = noDisplay(*sdl);
    sdl->SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return why;
}

WindowView* WindowView::createWithRect(const std::string& title, const Rect& frameRect, float frameZoomFactor) {
    auto* view = new WindowView(title, frameRect, frameZoomFactor);
    view->autorelease();
    return view;
}

WindowView::~WindowView() { close(); }

bool WindowView::open() {
    // Opening twice must not start the subsystems twice, as close() quits them once.
    if (_window) return true;
    // Without the libraries the loader has said why.
    const draw::Sdl* sdl = draw::sdl();
    if (!sdl) return false;
    if (sdl->SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log("WindowView: no window can be opened: %s", sdl->SDL_GetError());
        return false;
    }
    if (const std::string why = noDisplay(*sdl); !why.empty()) {
        log("WindowView: %s", why.c_str());
        sdl->SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    Size size = getFrameSize();
    SDL_Rect usable;
    if (sdl->SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Shrinks to fit the usable area but never enlarges, with one factor for both sides. A
        // 1000x2000 frame on a 1920x1000 area gives min(1, 1.92, 0.5) = 0.5, so the window is
        // 500x1000.
        const float fit = std::min({1.0f, usable.w / size.width, usable.h / size.height});
        size = Size(size.width * fit, size.height * fit);
    }
    _window = sdl->SDL_CreateWindow(getTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, static_cast<int>(size.width)), std::max(1, static_cast<int>(size.height)),
                               SDL_WINDOW_RESIZABLE);
    if (!_window) {
        log("WindowView: no window can be opened: %s", sdl->SDL_GetError());
        sdl->SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    _renderer = sdl->SDL_CreateRenderer(_window, -1, SDL_RENDERER_PRESENTVSYNC);
    // Software drawing is the fallback where no renderer with vsync can be made.
    if (!_renderer) _renderer = sdl->SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
        log("WindowView: no renderer for the window: %s", sdl->SDL_GetError());
        // The window exists by now, so close() gives back both it and the subsystems.
        close();
        return false;
    }
    // The Director gets the fitted size, which may be smaller than getFrameSize().
    Director::getInstance()->setFrameSize(size.width, size.height);
    return true;
}

void WindowView::close() {
    // A view never opened (every headless run's) has nothing of SDL's to give back.
    if (!_window) return;
    const draw::Sdl& sdl = *draw::sdl();
    // Order matters: destroying a renderer also frees its textures, so the texture goes first. The
    // pointers are then cleared, which makes a second close() do nothing and lets open() start
    // afresh.
    if (_texture) sdl.SDL_DestroyTexture(_texture);
    if (_renderer) sdl.SDL_DestroyRenderer(_renderer);
    sdl.SDL_DestroyWindow(_window);
    sdl.SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    _texture = nullptr;
    _renderer = nullptr;
    _window = nullptr;
}

Size WindowView::getWindowSize() const {
    int w = 0, h = 0;
    if (_window) draw::sdl()->SDL_GetWindowSize(_window, &w, &h);
    return Size(float(w), float(h));
}

// The largest centred box with the design's proportions. An 800x800 window and a 400x200 design
// give scale min(2, 4) = 2, so the box is 800x400 at (0, 200).
Rect WindowView::letterbox() const {
    const Size window = getWindowSize();
    const Size design = Director::getInstance()->getDesignResolutionSize();
    if (design.width <= 0 || design.height <= 0) return Rect(0, 0, window.width, window.height);
    const float scale = std::min(window.width / design.width, window.height / design.height);
    const Size shown(design.width * scale, design.height * scale);
    return Rect((window.width - shown.width) / 2, (window.height - shown.height) / 2, shown.width, shown.height);
}

void WindowView::present(const Image& frame) {
    if (!_renderer || frame.empty()) return;
    const draw::Sdl& sdl = *draw::sdl();
    // The texture is kept from frame to frame and remade when the picture's size changes. If that
    // fails it stays null, and the next frame tries again.
    if (!_texture || _textureWidth != frame.width() || _textureHeight != frame.height()) {
        if (_texture) sdl.SDL_DestroyTexture(_texture);
        _texture = sdl.SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        _textureWidth = frame.width();
        _textureHeight = frame.height();
        if (!_texture) {
            log("WindowView: cannot show frames: %s", sdl.SDL_GetError());
            return;
        }
        // Nearest pixels would drop strokes of small labels in a window smaller than the picture.
        sdl.SDL_SetTextureScaleMode(_texture, SDL_ScaleModeLinear);
    }
    sdl.SDL_UpdateTexture(_texture, nullptr, frame.bytes().data(), frame.width() * 4);
    // Black fills the bars around the box, which the copy does not cover.
    sdl.SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    sdl.SDL_RenderClear(_renderer);
    const Rect box = letterbox();
    const SDL_Rect target{static_cast<int>(box.getMinX()), static_cast<int>(box.getMinY()),
                          static_cast<int>(box.size.width), static_cast<int>(box.size.height)};
    sdl.SDL_RenderCopy(_renderer, _texture, nullptr, &target);
    sdl.SDL_RenderPresent(_renderer);
}

// Window y runs down and design y runs up, hence the 1 minus. With a box of 800x400 at (0, 200)
// and a 400x200 design, (200, 300) becomes (100, 150). Points on the bars are not clamped and land
// outside the design area. A box with no area, as with a closed window, gives the zero vector.
Vec2 WindowView::toDesign(int x, int y) const {
    const Rect box = letterbox();
    const Size design = Director::getInstance()->getDesignResolutionSize();
    if (box.size.width <= 0 || box.size.height <= 0) return Vec2();
    const float dx = (static_cast<float>(x) - box.getMinX()) / box.size.width * design.width;
    const float dy = (1.0f - (static_cast<float>(y) - box.getMinY()) / box.size.height) * design.height;
    return Vec2(dx, dy);
}

}  // namespace engine

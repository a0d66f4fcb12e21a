#pragma once
// Where frames are shown. The platform hands the director one; a desktop build
// with none makes a window view. Headless runs have none and draw nothing
// unless asked for a picture (SceneRenderer::snapshot).
#include <string>

#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Types.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class DrawingView : public Ref {
public:
    const std::string& getTitle() const { return _title; }
    // Points at the frame zoom factor; the frame in pixels is their product.
    const Rect& getFrameRect() const { return _frameRect; }
    float getFrameZoomFactor() const { return _frameZoomFactor; }
    Size getFrameSize() const;

protected:
    DrawingView(std::string title, const Rect& frameRect, float frameZoomFactor);

private:
    std::string _title;
    Rect _frameRect;
    float _frameZoomFactor;
};

// A desktop window. Made closed, so building one costs nothing where there is
// no display (tests, the play driver); the desktop loop opens it.
class WindowView : public DrawingView {
public:
    static WindowView* createWithRect(const std::string& title, const Rect& frameRect, float frameZoomFactor = 1.0f);
    ~WindowView() override;

    // Opens the window at the frame size, or scaled down (keeping the design
    // aspect) to fit a smaller screen. False, logged, without a display.
    bool open();
    // Why no window can be opened here, as a sentence; empty when one can.
    static std::string whyNoWindow();
    bool isOpen() const { return _window != nullptr; }
    void close();
    // Shows a frame of the design area, letterboxed into the window.
    void present(const Image& frame);
    // Window pixels (from the top left) to design points (from the bottom left).
    Vec2 toDesign(int x, int y) const;
    // The window's size in pixels now.
    Size getWindowSize() const;

private:
    using DrawingView::DrawingView;
    Rect letterbox() const;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    int _textureWidth = 0;
    int _textureHeight = 0;
};

}  // namespace engine

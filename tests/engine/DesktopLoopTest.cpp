/*
 * Checks windowAction, which turns an SDL event into what the game should do about it: nothing,
 * redraw, go to foreground or background, or close. Events are built by hand, so no window or
 * video driver is opened here. One table walks the window events, and a second test covers the
 * quit event and input events.
 */
#include "engine/DesktopLoop.h"

#include <SDL.h>
#include <gtest/gtest.h>

using engine::WindowAction;
using engine::windowAction;

namespace {

// SDL_Event is a union, so it is zeroed first; then the type and the window event byte are set,
// even for types that are not window events. The alias cases below depend on that.
SDL_Event event(Uint32 type, Uint8 windowEvent = SDL_WINDOWEVENT_NONE) {
    SDL_Event made{};
    made.type = type;
    made.window.event = windowEvent;
    return made;
}

}  // namespace

TEST(DesktopLoopTest, OnlyMinimisingRestoringAndFocusMoveTheGameBetweenForegroundAndBackground) {
    struct Case {
        const char* name;
        Uint8 windowEvent;
        WindowAction action;
    } cases[] = {
        // A window opening with its renderer is reported shown, hidden, shown, exposed, entered, focused.
        {"shown", SDL_WINDOWEVENT_SHOWN, WindowAction::None},
        {"hidden", SDL_WINDOWEVENT_HIDDEN, WindowAction::None},
        {"exposed", SDL_WINDOWEVENT_EXPOSED, WindowAction::Redraw},
        {"entered", SDL_WINDOWEVENT_ENTER, WindowAction::None},
        {"left", SDL_WINDOWEVENT_LEAVE, WindowAction::None},
        {"focus gained", SDL_WINDOWEVENT_FOCUS_GAINED, WindowAction::Foreground},
        {"focus lost", SDL_WINDOWEVENT_FOCUS_LOST, WindowAction::Background},
        {"minimised", SDL_WINDOWEVENT_MINIMIZED, WindowAction::Background},
        {"restored", SDL_WINDOWEVENT_RESTORED, WindowAction::Foreground},
        {"maximised", SDL_WINDOWEVENT_MAXIMIZED, WindowAction::None},
        {"moved", SDL_WINDOWEVENT_MOVED, WindowAction::None},
        {"resized", SDL_WINDOWEVENT_RESIZED, WindowAction::None},
        {"size changed", SDL_WINDOWEVENT_SIZE_CHANGED, WindowAction::None},
        {"offered the focus", SDL_WINDOWEVENT_TAKE_FOCUS, WindowAction::None},
        {"closed", SDL_WINDOWEVENT_CLOSE, WindowAction::Close},
    };
    for (const Case& c : cases) EXPECT_EQ(windowAction(event(SDL_WINDOWEVENT, c.windowEvent)), c.action) << c.name;
}

TEST(DesktopLoopTest, QuitClosesAndInputIsNoWindowAction) {
    // The type has to be looked at before the window byte. Five input types, each with two
    // misleading values, make ten events that must all give None.
    EXPECT_EQ(windowAction(event(SDL_QUIT)), WindowAction::Close);
    // Input events share the window event's bytes: a click must not read as one.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP, SDL_KEYDOWN, SDL_TEXTINPUT})
        for (Uint8 alias : {Uint8(SDL_WINDOWEVENT_FOCUS_LOST), Uint8(SDL_WINDOWEVENT_CLOSE)})
            EXPECT_EQ(windowAction(event(type, alias)), WindowAction::None) << type;
}

#pragma once
// The frame loop of a desktop build, for an application that has launched with
// a window view: the mouse is the finger (one at a time, through the touch
// injector), the keyboard types into the open text box, the director steps at
// its frame interval from the wall clock, and each frame is drawn and shown.
// Losing the window's focus or minimising it sends the application to the
// background, regaining it brings it back; closing the window (or SIGINT or
// SIGTERM) sends it to the background, which saves, and ends the loop.
union SDL_Event;

namespace engine {

// The process's exit code: 0 after a close, 1 when there is no window to open.
int runDesktopLoop();

// What the loop does with an event from the window system.
enum class WindowAction { None, Close, Background, Foreground, Redraw };

// Only minimising, restoring and focus move the game between foreground and
// background: a window is reported shown, hidden and shown again while it opens.
// A window uncovered asks to be drawn again, in the background too.
WindowAction windowAction(const SDL_Event& event);

}  // namespace engine

/*
 * Checks that WindowView refuses to open when nobody could see the window, and that it gives a
 * reason. Each test sets SDL's driver and DISPLAY through the environment before asking.
 */
#include "engine/DrawingView.h"

#include <gtest/gtest.h>

#include "EngineTest.h"
#include "ScopedEnv.h"
#include "engine/Log.h"

using engine::WindowView;

namespace {

// Without a display SDL falls back to its off-screen driver; the tests pick it outright.
class DrawingViewTest : public EngineTest {
protected:
    // A Wayland session on the developer's machine would otherwise count as a display and change
    // the answers.
    ScopedEnv _wayland{"WAYLAND_DISPLAY", nullptr};
};

}  // namespace

TEST_F(DrawingViewTest, AWindowThatNobodyCouldSeeIsNoWindow) {
    struct Case {
        const char* driver;
        const char* display;
        const char* why;
    } cases[] = {
        {"offscreen", nullptr, "no display to open a window on (DISPLAY is not set)"},
        {"dummy", nullptr, "no display to open a window on (DISPLAY is not set)"},
        {"offscreen", ":77", "no display to open a window on (none reached at DISPLAY=:77)"},
        {"no-such-driver", nullptr, "no window can be opened: no-such-driver not available"},
    };
    for (const Case& c : cases) {
        // Both settings live for one case. The ":77" case expects the connection to fail, so no X
        // server may listen there.
        ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
        ScopedEnv display("DISPLAY", c.display);
        EXPECT_EQ(WindowView::whyNoWindow(), c.why) << c.driver;
    }
}

TEST_F(DrawingViewTest, OpeningWithNoDisplayFailsAndSaysWhy) {
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    ScopedEnv display("DISPLAY", nullptr);
    // Capturing starts before open(), since the reason is read back from the log.
    engine::LogCapture log;
    WindowView* view = WindowView::createWithRect("Escape", engine::Rect(0, 0, 640, 1136));
    EXPECT_FALSE(view->open());
    EXPECT_FALSE(view->isOpen());
    EXPECT_TRUE(log.contains("WindowView: no display to open a window on (DISPLAY is not set)"));
}

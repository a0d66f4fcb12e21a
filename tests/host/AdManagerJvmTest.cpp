// The ad manager's panel calls against the Java host in a real JVM (plain build
// only: a JVM and the address sanitizer do not mix).
#include "Platform/AdManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JavaHost.h"
#include "adkit/RewardedVideo.h"
#include "engine/HostBridge.h"

namespace {

using Lines = std::vector<std::string>;

// Puts a panel on screen, which nothing in the game does.
class PanelAdManager : public AdManager {
public:
    void setPanel(int panel) { _currentPanel = panel; }
};

class AdManagerNoSanitizer : public ::testing::Test {
protected:
    void SetUp() override {
        engine::HostBridge::setHostClass(JavaHost::HOST_CLASS);
        manager = engine::createAutoreleased<PanelAdManager>();
        // The manager is created autoreleased, so the fixture retains it to keep it alive across
        // the test and releases it in TearDown.
        manager->retain();
        JavaHost::clearCalls();
    }
    void TearDown() override {
        manager->release();
        adkit::RewardedVideo::reset();
    }
    PanelAdManager* manager = nullptr;
};

TEST_F(AdManagerNoSanitizer, OnlyAPanelOnScreenIsHiddenAndNoneIsEverShown) {
    const struct {
        int panel;
        // Panels count from 0 and the host's views from 1, so panel 2 gives hidePanelView3. The
        // values -1 and 4 lie just outside the range and must call nothing.
        Lines calls;
    } cases[] = {{-1, {}}, {0, {"hidePanelView1"}}, {1, {"hidePanelView2"}}, {2, {"hidePanelView3"}},
                 {3, {"hidePanelView4"}}, {4, {}}};
    for (const auto& c : cases) {
        manager->setPanel(c.panel);
        JavaHost::clearCalls();
        manager->showPanelView();
        EXPECT_EQ(JavaHost::calls(), c.calls) << c.panel;

        // The panel is set again so that the second call starts from the same state, whatever
        // showPanelView has left behind.
        manager->setPanel(c.panel);
        JavaHost::clearCalls();
        manager->showNativeMovie(2);
        EXPECT_EQ(JavaHost::calls(), c.calls) << c.panel;
    }
    JavaHost::clearCalls();
    manager->hideNativeMovie();
    manager->showIntersAd(100, true);
    EXPECT_TRUE(JavaHost::calls().empty());
}

TEST_F(AdManagerNoSanitizer, HidingEveryPanelAsksForTheFirstTwo) {
    // No panel has been set here, yet the first two views are hidden anyway. With panel 3 current,
    // its own view 4 is asked for after them.
    manager->hideAllPanelView();
    EXPECT_EQ(JavaHost::calls(), (Lines{"hidePanelView1", "hidePanelView2"}));
    manager->setPanel(3);
    JavaHost::clearCalls();
    manager->hideAllPanelView();
    EXPECT_EQ(JavaHost::calls(), (Lines{"hidePanelView1", "hidePanelView2", "hidePanelView4"}));
}

}  // namespace

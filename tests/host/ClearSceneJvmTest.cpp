// What the clear scene asks of the Java host in a real JVM: banners hidden at
// the build, and the store page once per review tap (plain build only).
#include "Scene/ClearScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../game/Scene/ClearSceneFixture.h"
#include "JavaHost.h"
#include "Platform/NativeLauncher.h"
#include "engine/HostBridge.h"

namespace {

using Lines = std::vector<std::string>;

class ClearSceneNoSanitizer : public ClearSceneTest {
protected:
    void SetUp() override {
        ClearSceneTest::SetUp();
        // The host class is set after the base fixture is ready, and the call list is then emptied
        // so that each test sees just its own calls.
        engine::HostBridge::setHostClass(JavaHost::HOST_CLASS);
        JavaHost::clearCalls();
    }
    static long storePages() {
        const Lines calls = JavaHost::calls();
        // Matches the whole recorded line, so a call that opens another address does not count.
        const std::string page = std::string("jumpUrl ") + NativeLauncher::Url::MIVO;
        return std::count(calls.begin(), calls.end(), page);
    }
};

TEST_F(ClearSceneNoSanitizer, TheBuildHidesTheHostsBannersAndOpensNothing) {
    runClear();
    // Comparing the full list also fixes the order, header before footer, and rules out a store
    // page call during the build.
    EXPECT_EQ(JavaHost::calls(), (Lines{"hideHeaderBanner", "hideFooterBanner"}));
}

TEST_F(ClearSceneNoSanitizer, NormalEndingThePromptsYesAndThePanelsReviewButtonEachOpenTheStorePageOnce) {
    ClearScene* scene = runClear();
    ASSERT_TRUE(whole(scene));
    untilTextTouchable();
    tapOn(scene->getText());
    stepFor(1.1f);
    tapOn(promptButton(scene, Constants::ClearScene::REVIEW));
    EXPECT_EQ(storePages(), 1);

    stepFor(1.1f);
    tapOn(scene->getText());
    stepFor(5.1f);
    tapOn(messageBox(scene)->getYesButton());
    stepFor(1.1f);
    // Three taps in a row may add one call at most: the total goes from 1 to 2 across the message
    // box's Yes and all three taps.
    for (int i = 0; i < 3; ++i) tapOn(scene->getReviewButton());
    stepFor(1.1f);
    EXPECT_EQ(storePages(), 2);
    EXPECT_EQ(titlesBuilt, 1);
}

TEST_F(ClearSceneNoSanitizer, PerfectEndingBoringOpensNothingAndThePanelOnlyReturnsToTheTitle) {
    // Eight found animals select the perfect ending, whose way back to the title must leave the
    // store page count at zero.
    findAnimals(8);
    ClearScene* scene = runClear();
    ASSERT_TRUE(whole(scene));
    untilTextTouchable();
    tapOn(scene->getText());
    stepFor(1.1f);
    tapOn(scene->getTitleButton());
    stepFor(1.1f);
    tapOn(scene->getPanel());
    stepFor(2.1f);
    EXPECT_EQ(storePages(), 0);
    EXPECT_EQ(titlesBuilt, 1);
}

}  // namespace

// The messenger pop-up's picture against the Java host in a real JVM (plain build
// only: a JVM and the address sanitizer do not mix).
#include "Common/LineAt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game/Common/FrameTestFixture.h"
#include "JavaHost.h"
#include "Touching.h"
#include "engine/HostBridge.h"
#include "engine/Button.h"
#include "engine/ImageView.h"

namespace {

using Lines = std::vector<std::string>;

class LineAtNoSanitizer : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        engine::HostBridge::setHostClass(JavaHost::HOST_CLASS);
        JavaHost::clearCalls();
    }
};

TEST_F(LineAtNoSanitizer, ThePictureAsksTheHostToOpenTheAccountPageAndClosingOnlySetsUpNotifications) {
    RecordingContent* content = runContent(SceneManager::TITLE);
    LineAt* lineAt = LineAt::create();
    ASSERT_NE(lineAt, nullptr);
    content->addChild(lineAt);
    stepFor(1.0f);
    tapOn(lineAt->getImage());
    EXPECT_EQ(JavaHost::calls(), Lines{std::string("jumpUrl ") + LineAt::URL});

    JavaHost::clearCalls();
    tapOn(lineAt->getCloseButton());
    stepFor(1.0f);
    EXPECT_TRUE(JavaHost::calls().empty());
}

}  // namespace

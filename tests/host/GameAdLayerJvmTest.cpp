// The promotion overlay's pictures each open their store page through the Java
// host in a real JVM (plain build only).
#include "Phone/GameAdLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game/Common/FrameTestFixture.h"
#include "JavaHost.h"
#include "Touching.h"
#include "engine/HostBridge.h"
#include "engine/Widget.h"

namespace {

using Lines = std::vector<std::string>;

class GameAdLayerNoSanitizer : public FrameTest {};

TEST_F(GameAdLayerNoSanitizer, EachPictureOpensItsPromotionAddress) {
    engine::HostBridge::setHostClass(JavaHost::HOST_CLASS);
    runContent();
    GameAdLayer* layer = GameAdLayer::create();
    ASSERT_NE(layer, nullptr);
    SceneManager::getInstance()->getCurrentScene()->addChild(layer);
    stepFor(0.6f);
    JavaHost::clearCalls();
    engine::Node* display = layer->getChildren().front()->getChildByName("display");
    Lines expected;
    for (int tag = 3; tag >= 0; --tag) {
        tapOn(display->getChildByTag(tag));
        expected.push_back(std::string("jumpUrl ") + GameAdLayer::PROMOTION_URLS[static_cast<size_t>(tag)]);
    }
    EXPECT_EQ(JavaHost::calls(), expected);
}

}  // namespace

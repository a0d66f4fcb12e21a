/*
 * Fades in the promotion display and ties its pictures to the addresses by tag: the child tagged 0
 * opens the first, the one tagged 3 the last. Missing parts of the scene are passed over and init
 * still succeeds, so the layer may stay empty.
 */
#include "Phone/GameAdLayer.h"

#include <string>

#include "Common/ChildLookup.h"
#include "Common/DeviceLanguage.h"
#include "Common/SceneFiles.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Manager/GameManager.h"
#include "Platform/NativeLauncher.h"
#include "engine/Actions.h"
#include "engine/Text.h"
#include "engine/Widget.h"

GameAdLayer* GameAdLayer::create() { return engine::createAutoreleased<GameAdLayer>(); }

bool GameAdLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = SceneFiles::load(this, Constants::GameAdLayer::NAME);
    if (!root) return true;
    addChild(root);
    auto* display = findChild(root, Constants::GameAdLayer::DISPLYA);
    if (!display) return true;
    // Set before the fade, so the display does not show at full opacity first.
    display->setOpacity(0);
    display->runAction(engine::FadeIn::create(FADE_IN));
    for (size_t i = 0; i < PROMOTION_URLS.size(); ++i) {
        auto* picture = findChildByTag(display, static_cast<int>(i));
        if (!picture) continue;
        // Copied into the callback, which runs after this loop is over.
        const std::string address = PROMOTION_URLS[i];
        setWidgetEvent(picture, [address] { NativeLauncher::jumpUrl(address); });
    }
    if (!Vantor::isJapaneseDevice())
        if (auto* label = findChild<engine::Text>(display, Constants::GameAdLayer::LABEL)) {
            label->setString(MessageConstants::GameMachine::EN_PLAY_MORE);
            label->setFontName(GameManager::getFontName());
        }
    return true;
}

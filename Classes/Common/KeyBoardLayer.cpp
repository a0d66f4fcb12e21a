/*
 * Runs a keypad that slides in and out and gathers the tapped digits in inputText. init() finds
 * the keys in the layout and setupButton() gives each its sound, shade and a call to keyEnded(),
 * which edits the input or closes the pad. close() leaves a wrong code of full length standing for
 * a short delay before wiping it, and show() cancels that wait if the pad comes back sooner.
 */
#include "Common/KeyBoardLayer.h"

#include "Common/ChildLookup.h"
#include "Common/SceneFiles.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

namespace {

constexpr int FIRST_DIGIT = 0;
constexpr int LAST_DIGIT = 9;
constexpr int WIPE_TAG = 1;

bool isDigitKey(const engine::Widget* key) {
    // The tag only decides whether a key counts as a digit; what it types is its name.
    return key->hasTag() && key->getTag() >= FIRST_DIGIT && key->getTag() <= LAST_DIGIT;
}

void clearShade(engine::Node* shade) {
    if (!shade) return;
    // After a quick tap the fade-in may still be running and would darken the key again once the
    // opacity is set to 0.
    shade->stopAllActions();
    shade->setOpacity(0);
}

}  // namespace

KeyBoardLayer* KeyBoardLayer::create() { return engine::createAutoreleased<KeyBoardLayer>(); }

bool KeyBoardLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    rootNode = SceneFiles::load(this, LAYER_NAME);
    // A missing layout still gives a valid layer, just one without keys, which is why show() and
    // close() check keyPanel.
    if (!rootNode) return true;
    addChild(rootNode);
    keyPanel = findChild<engine::Node>(rootNode, ObjectConstants::ObjectName::KEY);
    setWidgetEvent(findChild(rootNode, ObjectConstants::ObjectName::CLOSE),
                   [this] { close(); });
    if (!keyPanel) return true;
    setupButton(findChild(keyPanel, ObjectConstants::ObjectName::BACK));
    setupButton(findChild(keyPanel, ObjectConstants::ObjectName::OK));
    for (int tag = FIRST_DIGIT; tag <= LAST_DIGIT; ++tag)
        setupButton(findChildByTag(keyPanel, tag));
    return true;
}

void KeyBoardLayer::setupButton(engine::Widget* key) {
    if (!key) return;
    engine::Node* shade = findChild<engine::Node>(key, ObjectConstants::ObjectName::BLACK);
    key->addTouchEventListener([this, key, shade](engine::Ref*, engine::Widget::TouchEventType type) {
        switch (type) {
        case engine::Widget::TouchEventType::BEGAN:
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 0.5f);
            if (shade) shade->runAction(engine::FadeTo::create(0.1f, SHADE_OPACITY));
            break;
        case engine::Widget::TouchEventType::CANCELED:
            clearShade(shade);
            break;
        case engine::Widget::TouchEventType::ENDED:
            clearShade(shade);
            keyEnded(key);
            break;
        case engine::Widget::TouchEventType::MOVED:
            break;
        }
    });
}

void KeyBoardLayer::keyEnded(engine::Widget* key) {
    const std::string& name = key->getName();
    // Back on an empty input falls through to the last branch, where it adds nothing unless it
    // carries a digit tag.
    if (name == ObjectConstants::ObjectName::BACK && !inputText.empty()) {
        inputText.pop_back();
    } else if (name == ObjectConstants::ObjectName::OK) {
        close();
    } else if (static_cast<int>(inputText.size()) != maxLength && isDigitKey(key)) {
        inputText += name;
    }
}

void KeyBoardLayer::show() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(SLIDE_SECONDS);
    // A wrong code still waiting for its wipe goes now, not under the new digits.
    if (getActionByTag(WIPE_TAG)) {
        stopActionByTag(WIPE_TAG);
        inputText.clear();
    }
    if (keyPanel) {
        // A close still sliding out must not hide the keypad just reopened.
        keyPanel->stopAllActions();
        keyPanel->runAction(engine::MoveTo::create(SLIDE_SECONDS, engine::Vec2(320, keyPanel->getContentSize().height)));
    }
    isShown = true;
    setVisible(true);
}

void KeyBoardLayer::close() {
    // Only a wrong code of full length is wiped. A shorter entry, or the right code, stays in
    // inputText and is still there when the pad opens again.
    if (inputText != PASSCODE && static_cast<int>(inputText.size()) == maxLength) {
        // Closing twice within the delay restarts the one wipe, so show() never has more than one
        // to cancel.
        stopActionByTag(WIPE_TAG);
        runAfter(WIPE_DELAY, [this] { inputText.clear(); })->setTag(WIPE_TAG);
    }
    if (keyPanel) {
        // The layer stays visible until the slide ends, while isShown turns false right away.
        keyPanel->runAction(engine::Sequence::create(engine::MoveTo::create(SLIDE_SECONDS, engine::Vec2(320, 0)),
                                                     engine::CallFunc::create([this] { setVisible(false); }), nullptr));
    } else {
        setVisible(false);
    }
    isShown = false;
}

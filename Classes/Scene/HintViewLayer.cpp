/*
 * Shows one hint as a card that fades in over the scene and fades out when its close button is
 * tapped. The constructor and destructor count the living cards and set GameManager's hint flag
 * from that count, while init loads the layout, fills in the text and wires the button to close().
 * close() lets the fade run to its end before it takes the layer out of its parent.
 */
#include "Scene/HintViewLayer.h"

#include "Common/CsvData.h"
#include "Common/ChildLookup.h"
#include "Common/DeviceLanguage.h"
#include "Common/Hint.h"
#include "Common/SceneFiles.h"
#include "Constants/Constants.h"
#include "Constants/CsvConstants.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Platform/AdManager.h"
#include "engine/Actions.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace Names = Constants::HintViewLayer;

// A switch on the id, so 3030 gives EN_HINT_3030 while 3031 gives null; init tests for null and
// then leaves the table's text in place.
const char* HintViewLayer::fixedEnglishText(int hintId) {
    switch (hintId) {
        case 3005: return EN_HINT_3005;
        case 3030: return EN_HINT_3030;
        case 3044: return EN_HINT_3044;
        default: return nullptr;
    }
}

HintViewLayer* HintViewLayer::create(Hint* hint) { return engine::createAutoreleased<HintViewLayer>(hint); }

HintViewLayer::HintViewLayer() {
    // Counted here and not in init, so the destructor's decrement also balances a card whose init
    // returned false.
    ++_openCount;
    GameManager::getInstance()->setHintViewFlg(true);
    AdManager::getInstance()->hideNativeMovie();
}

HintViewLayer::~HintViewLayer() {
    --_openCount;
    // With two cards alive, the first to go leaves the count at 1 and the flag true; the second
    // brings it to 0 and clears the flag.
    GameManager::getInstance()->setHintViewFlg(_openCount > 0);
    AdManager::getInstance()->showPanelView();
}

bool HintViewLayer::init(Hint* hint) {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;

    DataManager* settings = DataManager::getInstance();
    settings->saveHintCount(settings->getHintCount() + 1);
    SoundManager::getInstance()->resumptionMusci();

    _root = SceneFiles::load(this, Names::NAME);
    if (!_root) return false;
    _root->setOpacity(0);
    _root->runAction(engine::FadeIn::create(ROOT_FADE_SECONDS));
    addChild(_root);

    setContentSize(_root->getContentSize());
    setOpacity(0);
    setPositionY(LAYER_Y);
    runAction(engine::FadeIn::create(FADE_SECONDS));

    // The button and the text are looked up under the card, not the root. Each later use tests its
    // pointer, so a layout without one of them still gives a layer.
    _card = findChild<engine::Sprite>(_root, Names::TEXTURE);
    _closeButton = findChild<engine::Button>(_card, Names::CLOSE);
    _text = findChild<engine::Text>(_card, Names::TEXT);
    if (_card) {
        _card->setOpacity(0);
        _card->runAction(engine::FadeIn::create(FADE_SECONDS));
    }

    if (!hint) engine::log("%s: no hint to show", Names::NAME);
    if (_text) {
        _text->setString(hint ? hint->getHintText() : std::string());
        _text->setFontName(GameManager::getFontName());
    }
    if (CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::HINT)) table->output();
    if (_text) {
        _text->setScale(TEXT_SCALE);
        const bool japanese = Vantor::isJapaneseDevice();
        const char* fixed = hint ? fixedEnglishText(hint->getHintId()) : nullptr;
        // Runs after the table's text was set and replaces it. On a Japanese device hint 3005
        // keeps the table's text.
        if (!japanese && fixed) _text->setString(fixed);
    }

    runAfter(FADE_SECONDS, [] { AdManager::getInstance()->hideNativeMovie(); });
    if (_closeButton) setWidgetEvent(_closeButton, [this] { close(); });
    return true;
}

void HintViewLayer::close() {
    // The blocker takes a second tap, but only when a scene is there to lay it on.
    if (_closing) return;
    // Set before the fades start, so a second call returns early and cannot queue another removal.
    _closing = true;
    GameManager::getInstance()->beginIgnoringInteractionEvents(FADE_SECONDS);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, NO_BTN_VOLUME);
    runAction(engine::FadeOut::create(FADE_SECONDS));
    // Without a card the layer itself carries the sequence, so the removal at the end of the fade
    // happens either way.
    engine::Node* fading = _card ? static_cast<engine::Node*>(_card) : this;
    fading->runAction(engine::Sequence::create(engine::FadeOut::create(FADE_SECONDS),
                                               engine::CallFunc::create([this] { removeFromParent(); }), nullptr));
}

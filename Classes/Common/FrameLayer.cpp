/*
 * Builds a message box from its layout file and takes it through fade-in, button tap and fade-out.
 * createWithText constructs the box and initWithText finds the frame and its parts, binds the
 * buttons, adapts them to the type and puts the box on the current scene. Both default button
 * handlers and close() end in runAnimation(false), which fades the frame out and then detaches the
 * box. The constructor and destructor hide and bring back the ads around the box's life.
 */
#include "Common/FrameLayer.h"

#include <algorithm>

#include "Common/ChildLookup.h"
#include "Common/DeviceLanguage.h"
#include "Common/SceneFiles.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Platform/AdManager.h"
#include "engine/Actions.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/ImageView.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace {

}  // namespace

FrameLayer* FrameLayer::createWithText(int type, const std::string& message, const std::string& icon) {
    FrameLayer* box = new FrameLayer();
    if (box->initWithText(type, message, icon)) {
        // By now show() has normally handed the box to the scene, whose reference keeps it alive
        // once the pool lets go.
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

FrameLayer::FrameLayer() { AdManager::getInstance()->hideNativeMovie(); }

// Also runs for a box whose init failed or that was removed without its fade, so the hide in the
// constructor always gets its counterpart.
FrameLayer::~FrameLayer() { AdManager::getInstance()->showPanelView(); }

bool FrameLayer::initWithText(int type, const std::string& message, const std::string& icon) {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;

    engine::Node* file = SceneFiles::load(this, Constants::FrameLayer::NAME);
    _frame = findChild<engine::Sprite>(file, Constants::FrameLayer::FRAME);
    if (!_frame) return false;
    _frame->setOpacity(0);

    _frameType = type;
    _text = findChild<engine::Text>(_frame, Constants::FrameLayer::TEXT);
    if (_text) _text->setString(message);
    if (auto* image = findChild<engine::ImageView>(_frame, Constants::FrameLayer::IMAGE)) image->loadTexture(icon);

    // Must come before setup(), which hides, moves and retitles the buttons found here; on an OK
    // box its "OK" has to land on top of the "Yes" set for English.
    createButtons();
    setup();
    setOpacity(0);
    runAnimation(true);

    // Into this layer with its fade; the rest of the file goes.
    _frame->retain();
    // The fade-in is already running on the frame, and a removal with cleanup would stop it at
    // opacity 0. The retain above keeps the frame alive while it has no parent.
    _frame->removeFromParentAndCleanup(false);
    addChild(_frame);
    _frame->release();
    show();

    if (!Vantor::isJapaneseDevice()) {
        if (_text) {
            _text->setFontName(GameManager::getFontName());
            _text->setFontSize(ENGLISH_FONT_SIZE);
        }
        for (engine::Button* button : {_yesButton, _noButton})
            if (button) button->setTitleFontName(GameManager::getFontName());
    }
    if (_text && (message == MessageConstants::FrameLayer::GINGER || message == MessageConstants::FrameLayer::EN_GINGER))
        _text->setScale(ENDING_TEXT_SCALE);
    return true;
}

void FrameLayer::createButtons() {
    _yesButton = findChild<engine::Button>(_frame, Constants::FrameLayer::YES);
    _noButton = findChild<engine::Button>(_frame, Constants::FrameLayer::NO);
    setWidgetEvent(_yesButton, [this] {
        runAnimation(false);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, 0.5f);
    });
    setWidgetEvent(_noButton, [this] {
        runAnimation(false);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, 0.8f);
    });
    if (!Vantor::isJapaneseDevice()) {
        if (_yesButton) _yesButton->setTitleText(EN_YES);
        if (_noButton) _noButton->setTitleText(EN_NO);
    }
}

void FrameLayer::setup() {
    switch (_frameType) {
        case NO_BUTTON: hiddenButtons(); break;
        case OK_BUTTON: hiddenNoButton(); break;
        // A Yes/No box, or an unknown type number, keeps both buttons where the layout puts them.
        default: break;
    }
}

void FrameLayer::hiddenButtons() {
    if (_noButton) _noButton->setVisible(false);
    if (_yesButton) _yesButton->setVisible(false);
    // Without buttons the text moves to half the frame's height: y 150 in a frame 300 high.
    if (_text) _text->setPositionY(_frame->getContentSize().height / 2);
}

void FrameLayer::hiddenNoButton() {
    if (_noButton) _noButton->setVisible(false);
    if (_yesButton) {
        _yesButton->setPositionX(_frame->getContentSize().width / 2);
        _yesButton->setTitleText(EN_OK);
    }
}

void FrameLayer::show() {
    // initWithText has already shown the box, so a caller's further show() ends here instead of
    // adding a node that has a parent.
    if (getParent()) return;
    engine::Node* scene = SceneManager::getInstance()->getCurrentScene();
    if (!scene) {
        engine::log("FrameLayer::show: no current scene to show the message box on");
        return;
    }
    scene->addChild(this, Z_ORDER);
}

void FrameLayer::close() { runAnimation(false); }

void FrameLayer::setTouchEvent(const std::function<void()>& action) {
    setWidgetEvent(_yesButton, [this, action] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, 0.5f);
        // Without this reference, an action that removes the box could destroy it before
        // runAnimation() uses its members.
        retain();  // the action may take the box away
        if (action) action();
        runAnimation(false);
        release();
    });
}

float FrameLayer::fitScale(float width, float windowWidth) {
    // The negated tests also catch NaN, and a window width of zero never reaches the division. A
    // text 768 wide in a 640 window gets 2 - 1.05 * 1.2 = 0.74; from about 1.6 windows on, the
    // lower bound takes over, so 1.8 windows give 0.28 rather than 0.11.
    if (!(width > windowWidth) || !(windowWidth > 0.0f)) return 1.0f;
    // A text past about 1.9 windows would reach a scale of zero or below and
    // vanish or mirror: never below half the scale at which it fits.
    return std::max(2.0f - 1.05f * width / windowWidth, 0.5f * windowWidth / width);
}

void FrameLayer::setMessage(const std::string& message) {
    if (!_text) return;
    _text->setString(message);
    // The content size leaves out the node's own scale, so a scale set for an earlier message does
    // not distort this measurement.
    const float width = _text->getContentSize().width;
    const float window = engine::Director::getInstance()->getWinSize().width;
    if (width > window) _text->setScale(fitScale(width, window));
}

void FrameLayer::runAnimation(bool show) {
    GameManager::getInstance()->createTouchBlockLayer(FADE_SECONDS);
    // On the way out the buttons go dead at once, not when the fade ends, so a second tap cannot
    // start a second fade-out.
    for (engine::Button* button : {_yesButton, _noButton})
        if (button) button->setTouchEnabled(show);
    if (!_frame) return;
    if (show) {
        _frame->runAction(engine::FadeTo::create(FADE_SECONDS, 255));
        return;
    }
    _frame->runAction(engine::Sequence::create(engine::FadeTo::create(FADE_SECONDS, 0),
                                               engine::CallFunc::create([this] {
                                                   AdManager::getInstance()->showPanelView();
                                                   // Last in the callback, since it may drop the final
                                                   // reference to the box.
                                                   removeFromParent();
                                               }),
                                               nullptr));
}

void FrameLayer::setWidgetEvent(engine::Widget* button, const std::function<void()>& action) {
    if (!button) return;
    // The button owns this callback and is kept alive while it runs.
    button->addTouchEventListener([button, action](engine::Ref*, engine::Widget::TouchEventType type) {
        // A finger that slides off the button before lifting ends in CANCELED, so the button stays
        // usable and nothing runs.
        if (type != engine::Widget::TouchEventType::ENDED) return;
        if (action) action();
        button->setTouchEnabled(false);
    });
}

/*
 * Builds one of two endings from a single scene file and leads the player through it by switching
 * which widgets take touches. init picks the ending from the animal count, runAnimation zooms the
 * picture and reveals the text, and a tap on the text goes to showAndroidReview or, once the
 * review flag is set, to showNextLayer. The panel, text and buttons chosen in createButtons are
 * shared by the later steps, and each may be null when the scene file lacks it.
 */
#include "Scene/ClearScene.h"

#include "Common/ChildLookup.h"
#include "Common/DeviceLanguage.h"
#include "Common/FrameLayer.h"
#include "Common/RunAfter.h"
#include "Common/SceneFiles.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Platform/NativeLauncher.h"
#include "Scene/BonusListLayer.h"
#include "engine/Actions.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Widget.h"

namespace {

engine::LanguageType language() { return engine::Application::getInstance()->getCurrentLanguage(); }
bool isKorean() { return language() == engine::LanguageType::KOREAN; }

// A panel's three texts; a part missing from the scene file is skipped.
void setPanelTexts(engine::Text* label, engine::Button* title, engine::Button* review, const char* labelText,
                    const char* titleText, const char* reviewText) {
    if (label) label->setString(labelText);
    if (title) title->setTitleText(titleText);
    if (review) review->setTitleText(reviewText);
}

}  // namespace

ClearScene* ClearScene::create() { return engine::createAutoreleased<ClearScene>(); }

ClearScene::~ClearScene() = default;

bool ClearScene::init() {
    if (!Vantor::Scene::init()) return false;
    // Counted before the reset below clears the animals.
    _perfect = BonusListLayer::getGingerCount() == ALL_ANIMALS;
    // Needs _perfect to be settled: the panel, the text, the zoom target and the wording are all
    // chosen from it in here.
    createButtons();

    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    SoundManager::getInstance()->stopMusic();

    ProgressManager* progress = ProgressManager::getInstance();
    progress->complateCondition(ProgressManager::CLEARED);
    // From here on a new count no longer tells the two endings apart, so later steps must read
    // _perfect instead. The save below has to follow both progress changes.
    progress->resetGingerBread();
    CsvManager::getInstance()->saveAll();

    // MUSIC_DELAY equals ZOOM_DELAY, so the music starts as the picture begins to shrink, 2 s in.
    RunAfter::on(this, MUSIC_DELAY, [] {
        SoundManager::getInstance()->play(SoundManager::fileName::BGM_STAGE_CLEAR, SoundManager::BGM_CLEAR_VOLUME);
    });
    return true;
}

void ClearScene::createButtons() {
    _root = SceneFiles::load(this, Constants::ClearScene::NAME);
    if (!_root) return;
    addChild(_root);

    _background = ChildLookup::byName<engine::Widget>(_root, Constants::ClearScene::BACKGROUND, this);
    auto* frame = ChildLookup::byName<engine::Widget>(_root, Constants::ClearScene::FRAME, this);
    auto* review = ChildLookup::byName<engine::Widget>(_root, Constants::ClearScene::REVIEW, this);
    auto* ginger = ChildLookup::byName<engine::Widget>(_root, Constants::ClearScene::GINGER, this);
    auto* sentence = ChildLookup::byName<engine::Widget>(_root, Constants::ClearScene::SENTENCE, this);
    _image = ChildLookup::byName<engine::Widget>(_root, ObjectConstants::ObjectName::IMAGE, this);

    // The name REVIEW serves on two levels: under the root it is a panel, inside a panel it is a
    // button. The buttons are therefore looked up in the chosen panel, after this choice, and not
    // in the root.
    _panel = _perfect ? review : frame;
    _text = _perfect ? ginger : sentence;
    _reviewButton = ChildLookup::byName<engine::Button>(_panel, Constants::ClearScene::REVIEW, this);
    _titleButton = ChildLookup::byName<engine::Button>(_panel, Constants::ClearScene::TITLE, this);

    // The button goes dead at once so the page opens one time; the scene leaves a second later.
    setWidgetEvent(_reviewButton, [this] {
        setTouchable(_reviewButton, false);
        NativeLauncher::jumpUrl(NativeLauncher::Url::MIVO);
        RunAfter::on(this, REVIEW_WAIT, [this] { sceneTransition(); });
    });
    // The flag is read at the tap, not at binding, so this one handler first opens the prompt and,
    // after showAndroidReview has saved the flag, moves on to the next step.
    setWidgetEvent(_text, [this] {
        if (DataManager::getInstance()->isReview())
            showNextLayer();
        else
            showAndroidReview();
    });
    setWidgetEvent(_titleButton, [this] { sceneTransition(); });
    setWidgetEvent(_panel, [this] { sceneTransition(); });

    // Has to come after the lookups, since it writes into the label and buttons of the chosen
    // panel. On Japanese devices the texts of the scene file stay.
    if (!Vantor::isJapaneseDevice()) localize();
    runAnimation();
}

// Timeline from the start: 2 s wait, 8 s shrinking to 0.52, then finish runs at 10 s. From there
// the picture zooms in for 0.2 s, the text begins to fade in at 12 s and takes taps at 13 s.
void ClearScene::runAnimation() {
    auto finish = [this] {
        if (_background) {
            // For the normal ending the target is the picture's present position, so the move
            // changes nothing and only the scale does. One action thus serves both endings.
            const engine::Vec2 target = _perfect ? engine::Vec2(PERFECT_X, PERFECT_Y) : _background->getPosition();
            _background->runAction(engine::Spawn::create(engine::MoveTo::create(ZOOM_IN_SECONDS, target),
                                                         engine::ScaleTo::create(ZOOM_IN_SECONDS,
                                                                                 _perfect ? PERFECT_SCALE : NORMAL_SCALE),
                                                         nullptr));
        }
        if (_text)
            _text->runAction(engine::Sequence::create(engine::DelayTime::create(TEXT_DELAY),
                                                      engine::FadeIn::create(TEXT_FADE_SECONDS), nullptr));
        // TEXT_TOUCH_DELAY is TEXT_DELAY plus TEXT_FADE_SECONDS, 2 + 1 = 3 s, so taps count once
        // the text is fully shown. Change the three together.
        RunAfter::on(this, TEXT_TOUCH_DELAY, [this] { setTouchable(_text, true); });
    };
    // The cast gives both branches of the conditional a common base type; a ScaleTo pointer and a
    // DelayTime pointer would not convert to each other.
    auto* zoom = engine::Sequence::create(engine::DelayTime::create(ZOOM_DELAY),
                                          _background ? static_cast<engine::FiniteTimeAction*>(engine::ScaleTo::create(
                                                            ZOOM_OUT_SECONDS, ZOOM_OUT_SCALE))
                                                      : engine::DelayTime::create(ZOOM_OUT_SECONDS),
                                          engine::CallFunc::create(finish), nullptr);
    // Without the picture the same timing still leads to a tappable text.
    if (_background)
        _background->runAction(zoom);
    else
        runAction(zoom);
}

// In the perfect ending _panel is the review prompt itself, so its title button carries the
// "boring" answer and its review button the "yes". The normal ending has its own panel with plain
// button names.
void ClearScene::localize() {
    auto* label = ChildLookup::byName<engine::Text>(_panel, Constants::ClearScene::LABEL, this);
    if (!_perfect)
        setPanelTexts(label, _titleButton, _reviewButton, EN_ESCAPED, EN_TITLE_BUTTON, EN_REVIEW_BUTTON);
    else if (isKorean())
        setPanelTexts(label, _titleButton, _reviewButton, KO_REVIEW, KO_BORING, KO_YES);
    else
        setPanelTexts(label, _titleButton, _reviewButton, MessageConstants::FrameLayer::EN_REVIEW, FrameLayer::BORING,
                      FrameLayer::EN_YES);
    if (label) label->setFontName(GameManager::getFontName());
    for (engine::Button* button : {_titleButton, _reviewButton})
        if (button) button->setTitleFontName(GameManager::getFontName());
}

// Saves the flag before anything is answered, so the next tap on the text goes to showNextLayer
// and not back here. In the perfect ending the prompt found here is the same widget as _panel.
void ClearScene::showAndroidReview() {
    DataManager::getInstance()->saveReviewFlg();

    auto* prompt = ChildLookup::byName<engine::Widget>(_root, Constants::ClearScene::REVIEW, this);
    auto* title = ChildLookup::byName<engine::Button>(prompt, Constants::ClearScene::TITLE, this);
    auto* review = ChildLookup::byName<engine::Button>(prompt, Constants::ClearScene::REVIEW, this);
    auto* label = ChildLookup::byName<engine::Text>(prompt, Constants::ClearScene::LABEL, this);

    if (prompt) prompt->runAction(engine::FadeIn::create(FADE_SECONDS));
    setTouchable(title, true);
    setTouchable(review, true);
    setTouchable(_panel, false);
    setTouchable(_text, false);

    if (!Vantor::isJapaneseDevice()) {
        for (engine::Button* button : {title, review}) {
            if (!button) continue;
            button->setTitleFontName(GameManager::getFontName());
            button->setTitleFontSize(PROMPT_FONT_SIZE);
        }
        if (label) label->setFontName(GameManager::getFontName());
        setPanelTexts(label, title, review, MessageConstants::FrameLayer::EN_REVIEW, FrameLayer::BORING,
                      FrameLayer::EN_YES);
    }
    // Korean devices also pass through the block above, which gives them the font and size; its
    // English texts are then replaced here, so this must stay after it.
    if (isKorean()) setPanelTexts(label, title, review, KO_REVIEW, KO_BORING, KO_YES);

    // Lasts as long as the fade-in, so an answer cannot be tapped before the prompt is fully
    // shown. closePrompt does the same for the fade-out.
    GameManager::getInstance()->createTouchBlockLayer(FADE_SECONDS);

    // After either answer the normal ending's text, or the perfect ending's panel, takes the next tap.
    auto answered = [this, title, review] {
        setTouchable(_text, !_perfect);
        setTouchable(_panel, _perfect);
        setTouchable(title, false);
        setTouchable(review, false);
    };
    auto closePrompt = [prompt] {
        if (prompt) prompt->runAction(engine::FadeOut::create(FADE_SECONDS));
        GameManager::getInstance()->createTouchBlockLayer(FADE_SECONDS);
    };
    // Touches are switched over before the fade starts, so when the block ends the answers are
    // already dead and the next widget is live.
    setWidgetEvent(title, [answered, closePrompt] {
        answered();
        closePrompt();
    });
    setWidgetEvent(review, [answered, closePrompt] {
        answered();
        NativeLauncher::jumpUrl(NativeLauncher::Url::MIVO);
        closePrompt();
    });
}

// Normal ending: the panel fades in for 1 s, holds for 1 s, and then closing calls showFrameLayer,
// whose message comes 2 s later, about 4 s after the tap. Perfect ending with the flag set: the
// panel fades to 0, its buttons stay off, and a tap on the panel leads to the title.
void ClearScene::showNextLayer() {
    const bool reviewed = DataManager::getInstance()->isReview();
    setTouchable(_text, false);

    auto closing = [this, reviewed] {
        const bool buttons = _perfect && !reviewed;
        setTouchable(_reviewButton, buttons);
        setTouchable(_titleButton, buttons);
        setTouchable(_panel, _perfect);
        if (!_perfect) showFrameLayer();
    };
    const uint8_t opacity = _perfect && reviewed ? 0 : 255;
    // With no panel to carry the sequence, the same 2 s (1 s fade plus 1 s hold) pass on the scene
    // itself and closing still runs.
    if (!_panel) {
        RunAfter::on(this, FADE_SECONDS + 1.0f, closing);
        return;
    }
    _panel->runAction(engine::Sequence::create(engine::FadeTo::create(FADE_SECONDS, opacity),
                                               engine::DelayTime::create(1.0f), engine::CallFunc::create(closing),
                                               nullptr));
}

void ClearScene::showFrameLayer() {
    // Input is ignored for exactly as long as the message waits, and the two buttons come alive
    // together with the box, not before it.
    GameManager::getInstance()->beginIgnoringInteractionEvents(MESSAGE_DELAY);
    RunAfter::on(this, MESSAGE_DELAY, [this] {
        const char* message = Vantor::isJapaneseDevice() ? MessageConstants::FrameLayer::GINGER : MessageConstants::FrameLayer::EN_GINGER;
        FrameLayer::createWithText(FrameLayer::OK_BUTTON, message, FrameLayer::fileName::WARNING);
        setTouchable(_reviewButton, true);
        setTouchable(_titleButton, true);
    });
}

void ClearScene::sceneTransition() {
    // Example: Review is tapped and Title half a second later. Title's call sets _leaving and
    // starts the fade; the review step's call at 1 s finds the flag set and only logs.
    if (_leaving) {
        engine::log("ClearScene: already on the way to the title");
        return;
    }
    _leaving = true;
    setTouchable(_titleButton, false);
    setTouchable(_reviewButton, false);
    setTouchable(_panel, false);
    SoundManager::getInstance()->stopMusic();
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
}

void ClearScene::setWidgetEvent(engine::Widget* widget, const std::function<void()>& action) {
    if (!widget) return;  // missing from the scene file, logged when looked up
    // Compared once, at binding, so _text must be assigned before this is called, as createButtons
    // does. The listener keeps its own copies of the action and the factor.
    const float factor = widget == _text ? 0.0f : BUTTON_SOUND;
    widget->addTouchEventListener([action, factor](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::ENDED) return;
        if (action) action();
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, factor);
    });
}

// Takes null, so callers need not check for widgets the scene file lacks.
void ClearScene::setTouchable(engine::Widget* widget, bool touchable) {
    if (widget) widget->setTouchEnabled(touchable);
}

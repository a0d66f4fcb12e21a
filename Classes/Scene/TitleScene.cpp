/*
 * Builds the title from its scene file and runs its opening as one timed chain: the cover fades
 * out, the title name fades in, the pop-up gets its chance, and the cover, by then transparent, is
 * made touchable to start the game. createButtons() must find the nodes before fadeImages()
 * animates them, and a node that is missing is passed over without breaking the chain. _delay, set
 * in fadeImages(), shifts the whole opening and is read again by fadeLabels(). The new-game box,
 * the full-screen picture and the scrolling tiles work apart from that chain.
 */
#include "Scene/TitleScene.h"

#include <utility>

#include "Common/ChildLookup.h"
#include "Common/Condition.h"
#include "Common/DeviceLanguage.h"
#include "Common/FrameLayer.h"
#include "Common/LineAt.h"
#include "Common/RunAfter.h"
#include "Common/SceneFiles.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Platform/AdManager.h"
#include "Platform/NativeLauncher.h"
#include "engine/Actions.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/ImageView.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace {


// Takes null, so the result of a failed lookup can be passed straight in.
void showIf(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

TitleScene* TitleScene::create() { return engine::createAutoreleased<TitleScene>(); }

TitleScene::~TitleScene() = default;

bool TitleScene::init() {
    if (!Vantor::Scene::init()) return false;
    createButtons();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    // Straight to the store: the clear scene offers its review prompt again next time.
    engine::Settings::getInstance()->setBoolForKey(DataManager::IS_REVIEW, false);
    return true;
}

// Without the scene file it returns before fadeImages(), so neither the opening nor the title
// music starts, yet init() still succeeds.
void TitleScene::createButtons() {
    engine::Node* root = SceneFiles::load(this, Constants::TitleScene::NAME);
    if (!root) return;
    addChild(root);

    _newGame = ChildLookup::byName<engine::Button>(root, Constants::TitleScene::NEW_GAME, this);
    _loadGame = ChildLookup::byName<engine::Button>(root, Constants::TitleScene::LOAD_GAME, this);
    _credit = ChildLookup::byName<engine::Button>(root, Constants::TitleScene::CREDIT, this);
    _titleName = ChildLookup::byName<engine::ImageView>(root, Constants::TitleScene::TITLE_NAME, this);
    _title = ChildLookup::byName<engine::ImageView>(root, Constants::TitleScene::TITLE, this);
    _titleChange = ChildLookup::byName<engine::ImageView>(root, Constants::TitleScene::TITLE_CHANGE, this);
    _fade = ChildLookup::byName<engine::ImageView>(root, Constants::TitleScene::FADE, this);
    _challenge = ChildLookup::byName<engine::ImageView>(root, Constants::TitleScene::CHALLENGE, this);
    _obj = ChildLookup::byName<engine::ImageView>(root, ObjectConstants::ObjectName::OBJ, this);

    // The challenge picture and _obj appear only once the game has been cleared; fadeImages()
    // applies the same condition to _titleChange.
    const bool cleared = ProgressManager::isCleared();
    showIf(_challenge, cleared);
    showIf(_obj, cleared);
    fadeImages();
}

void TitleScene::fadeImages() {
    // While the title is built the scene manager still holds the scene being left:
    // on a return the opening waits for the fade or iris to pass.
    _delay = SceneManager::getInstance()->getCurrentScene() ? RETURN_DELAY : 0.0f;
    const float d = _delay;

    showIf(_titleChange, ProgressManager::isCleared());
    // The tap is bound at once, but touch is switched on by coverTouchable at the end of the
    // chain. The cover stays in place after its fade and serves as the tap area.
    setWidgetEvent(_fade, [this] { sceneTransition(SceneManager::GAME); });

    RunAfter::on(this, d, [] {
        SoundManager::getInstance()->play(SoundManager::fileName::BGM_TITLE, SoundManager::BGM_TITLE_VOLUME);
    });

    // isShowLineAt() is asked when the chain gets here, not when the scene is built.
    auto popUp = [this] {
        if (DataManager::getInstance()->isShowLineAt()) return;
        if (LineAt* lineAt = LineAt::create()) addChild(lineAt);
    };
    auto coverTouchable = [this] {
        if (_fade) _fade->setTouchEnabled(true);
    };
    // Copies popUp and coverTouchable, because they are locals of this method and reveal runs
    // after it has returned. At launch reveal runs at 2 s, the title name is full at 5 s, the
    // pop-up comes at 5.2 s and the cover takes touches from 5.4 s; on a return, each comes 2 s
    // later.
    auto reveal = [this, popUp, coverTouchable] {
        // This fade runs whether or not the game was cleared; if it was not, the node has been
        // made invisible and nothing shows.
        if (_challenge)
            _challenge->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                                           engine::FadeIn::create(2.0f), nullptr));
        // Without the title name the same timing still leads to a touchable cover.
        engine::Node* timer = _titleName ? static_cast<engine::Node*>(_titleName) : this;
        // The casts give both branches a common type, which the conditional needs, and both last 2
        // s, so the later steps keep their times.
        engine::FiniteTimeAction* fade = _titleName
                                             ? static_cast<engine::FiniteTimeAction*>(
                                                   engine::EaseInOut::create(engine::FadeIn::create(2.0f), 2.0f))
                                             : engine::DelayTime::create(2.0f);
        timer->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), fade,
                                                  engine::DelayTime::create(0.2f), engine::CallFunc::create(popUp),
                                                  engine::DelayTime::create(0.2f),
                                                  engine::CallFunc::create(coverTouchable), nullptr));
    };

    engine::Node* coverTimer = _fade ? static_cast<engine::Node*>(_fade) : this;
    // Starts fully opaque, whatever the scene file says, so that the fade has something to
    // uncover.
    if (_fade) _fade->setOpacity(255);
    coverTimer->runAction(engine::Sequence::create(
        engine::DelayTime::create(d),
        _fade ? static_cast<engine::FiniteTimeAction*>(engine::FadeOut::create(2.0f)) : engine::DelayTime::create(2.0f),
        engine::CallFunc::create(reveal), nullptr));
}

void TitleScene::sceneTransition(int type) { SceneManager::getInstance()->sceneWithClipping(type, IRIS_SECONDS); }

// The listener holds its own copy of the action, so the caller's may go away. Only ENDED runs it;
// an empty action does nothing.
void TitleScene::setWidgetEvent(engine::ImageView* image, const std::function<void()>& action) {
    if (!image) {
        engine::log("TitleScene::setWidgetEvent: no picture to bind");
        return;
    }
    image->addTouchEventListener([action](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::ENDED && action) action();
    });
}

void TitleScene::showFrameLayer() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
    FrameLayer* box = FrameLayer::createWithText(FrameLayer::YES_NO_BUTTONS, MessageConstants::FrameLayer::NEW_GAME,
                                                 FrameLayer::fileName::WARNING);
    if (!box) return;
    // Progress is wiped only from the box's touch event, so opening the box costs the player
    // nothing. The reset goes before the transition, so the play scene starts from cleared data.
    box->setTouchEvent([this] {
        ProgressManager::getInstance()->resetAllData();
        sceneTransition(SceneManager::GAME);
        NativeLauncher::hidePanelView1();
        NativeLauncher::hidePanelView2();
        AdManager::getInstance()->hideNativeMovie();
    });
    if (!Vantor::isJapaneseDevice()) box->setMessage(MessageConstants::FrameLayer::EN_NEW_GAME);
    box->show();
}

// Blocks input with no time limit, so the end of each fade has to lift the block again; a path
// that skipped that callback would leave the game deaf to touches.
void TitleScene::showImage(const std::string& picture, bool fadeIn) {
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    engine::ImageView* image = engine::ImageView::create(picture);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    image->setPosition(window.width / 2, window.height / 2);
    image->setTouchEnabled(true);
    image->setOpacity(fadeIn ? 0 : 255);
    // Runs even when the picture starts opaque, because its callback is what lifts the input block
    // after 0.5 s.
    image->runAction(engine::Sequence::create(engine::FadeIn::create(0.5f), engine::CallFunc::create([] {
        GameManager::getInstance()->endIgnoringInteractionEvents();
    }), nullptr));
    setWidgetEvent(image, [image] {
        GameManager::getInstance()->beginIgnoringInteractionEvents();
        image->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::CallFunc::create([image] {
            GameManager::getInstance()->endIgnoringInteractionEvents();
            // Comes last because removal may destroy the picture.
            image->removeFromParent();
        }), nullptr));
    });
    addChild(image);
}

void TitleScene::fadeLabels() {
    const float d = _delay;
    if (_titleName)
        _titleName->runAction(
            engine::Sequence::create(engine::DelayTime::create(d), engine::FadeIn::create(3.0f), nullptr));
    engine::Vector<engine::ImageView*> labels = _labels;
    // The labels wait for the title name, whose fade ends at d + 3 s: with d = 0 both times are 3
    // s, with d = 2 the name is done at 5 s and the labels start at 7 s.
    RunAfter::on(this, 2 * d + 3.0f, [this, labels] {
        for (engine::ImageView* label : labels) {
            label->runAction(engine::Sequence::create(engine::FadeIn::create(3.0f), engine::DelayTime::create(0.5f),
                                                      engine::CallFunc::create([label] { label->setTouchEnabled(true); }),
                                                      nullptr));
        }
        // Set for the moment the labels are fully shown, half a second before they take touches.
        RunAfter::on(this, 3.0f, [] { NativeLauncher::setupNotification(); });
    });
}

// Scrolls two tiles upwards without end, 5 units a call whatever the frame time. With a window and
// tiles 1000 high, starting at 0 and -1000, call 201 puts them at 1005 and 5; the first is over
// 1000, so it moves to 5 - 1000 = -995, right below the other. The swap keeps _firstTile the upper
// one, which is the only one tested.
void TitleScene::update(float) {
    if (!_firstTile || !_secondTile) return;
    _firstTile->setPositionY(_firstTile->getPositionY() + 5);
    _secondTile->setPositionY(_secondTile->getPositionY() + 5);
    if (_firstTile->getPositionY() > engine::Director::getInstance()->getWinSize().height) {
        _firstTile->setPositionY(_secondTile->getPositionY() - _secondTile->getContentSize().height);
        std::swap(_firstTile, _secondTile);
    }
}

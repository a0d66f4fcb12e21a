/*
 * Runs the play screen: a stack of views with the room at the bottom, the buttons that move
 * between them, the item bar and bonus counter, and the running time and touch totals. Touches and
 * physics contacts go to the top view; a push hides the view beneath, a pop shows and reloads it.
 * init builds everything with the bars hidden, and startStep later reveals them or opens the
 * tutorial. The totals are loaded in init and written by save, on a pop and at destruction.
 */
#include "Scene/GameScene.h"

#include "Common/ChildLookup.h"
#include "Common/FrameLayer.h"
#include "Common/Interface.h"
#include "Common/Records.h"
#include "Common/RunAfter.h"
#include "Common/SceneFiles.h"
#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Manager/TimeManager.h"
#include "Platform/AdManager.h"
#include "Platform/NativeLauncher.h"
#include "Room/HomeLayer.h"
#include "Room/ObjectLayer.h"
#include "Scene/BlueRemocon.h"
#include "Scene/BonusListLayer.h"
#include "Scene/ItemListLayer.h"
#include "Scene/RedRemocon.h"
#include "Scene/TutorialLayer.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Widget.h"

namespace {

constexpr int TOUCH_BLOCKER_TAG = 0;
constexpr float INTERFACE_Z = 255.0f;
constexpr float SWITCH_SOUND_FACTOR = 0.5f;
constexpr float FRAME_LAYER_DELAY = 1.0f;

void showIf(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void playSwitchSound() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::SWITCHNG, SWITCH_SOUND_FACTOR);
}

}  // namespace

GameScene* GameScene::create() { return engine::createAutoreleased<GameScene>(); }

GameScene::~GameScene() {
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    // The counts are static and outlive the screen, so they are cleared here; BlueRemocon takes
    // its own again from the records when it is built.
    RedRemocon::batteryCount = 0;
    BlueRemocon::batteryCount = 0;
    MemoManager::getInstance()->enabled = false;
    save();
}

bool GameScene::init() {
    if (!Vantor::Scene::init()) return false;
    // Remembers which game the totals below belong to; save compares it before writing.
    _generation = ProgressManager::getNewGameGeneration();

    DataManager* data = DataManager::getInstance();
    _touchCount = data->getTouchCount();
    _playTime = static_cast<float>(data->getTime());

    engine::Node* root = SceneFiles::load(this, Constants::GameScene::NAME);
    if (root) addChild(root);

    _footer = ChildLookup::byName<engine::Widget>(root, Constants::GameScene::FOOTER, this);
    _header = ChildLookup::byName<engine::Widget>(root, Constants::GameScene::HEADER, this);
    _layer = ChildLookup::byName<engine::Widget>(root, Constants::GameScene::LAYER, this);
    _touchBlocker = ChildLookup::byTag<engine::Widget>(root, TOUCH_BLOCKER_TAG, this);
    _leftButton = ChildLookup::byName<engine::Button>(_footer, Constants::GameScene::LEFT, this);
    _rightButton = ChildLookup::byName<engine::Button>(_footer, Constants::GameScene::RIGHT, this);
    _backButton = ChildLookup::byName<engine::Button>(_footer, Constants::GameScene::BACK, this);
    const std::string particle = ObjectConstants::ObjectName::PARTICLE;
    const std::string particleNames[3] = {particle, particle + "1", particle + "2"};
    for (int i = 0; i < 3; ++i) {
        engine::ParticleSystem* emitter = ChildLookup::byName<engine::ParticleSystem>(root, particleNames[i], this);
        // A finished emitter takes itself off the screen, which is why the handles are asked again
        // through get() at each use and may give null.
        if (emitter) emitter->setAutoRemoveOnFinish(true);
        _particles[i] = emitter;
    }

    // Without a header the bar and the counter still stand, so the items keep working.
    engine::Node* header = _header ? static_cast<engine::Node*>(_header) : this;
    _itemListLayer = ItemListLayer::create();
    _bonusListLayer = BonusListLayer::create();
    if (_itemListLayer) header->addChild(_itemListLayer);
    if (_bonusListLayer) header->addChild(_bonusListLayer);

    // Both bars stay hidden until startStep, where setVisibleAds shows them if the tutorial has
    // been seen.
    showIf(_footer, false);
    showIf(_header, false);

    // Must follow the lookups: pushing the room adds it to _layer and sets the arrows, the back
    // button and the emitters.
    setupDefaultRoom();
    setupButtons();
    setTouchEvent();
    scheduleUpdate();

    RunAfter::on(this, START_DELAY, [this] { startStep(); });
    CsvManager::getInstance()->saveAll();
    return true;
}

// While the tutorial is unseen, the bars, the banners and the memo all stay off and input is
// blocked for 2 s as the tutorial opens. Otherwise the banners and the memo are switched on
// straight away.
void GameScene::startStep() {
    setVisibleAds();
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    if (!Records::done(ProgressManager::TUTORIAL_SEEN)) {
        GameManager::getInstance()->createTouchBlockLayer(2.0f);
        if (TutorialLayer* tutorial = TutorialLayer::create()) addChild(tutorial);
    } else {
        NativeLauncher::showFooterBanner();
        NativeLauncher::showHeaderBanner();
        MemoManager::getInstance()->enabled = true;
    }
    // A save with every animal found but no clear scene reached (the process died
    // in the last second) goes on to the clear scene now.
    if (_bonusListLayer) _bonusListLayer->leadOnIfComplete();
}

void GameScene::setupDefaultRoom() {
    ObjectLayer* room = getFirstRoom();
    if (!room) {
        engine::log("GameScene: the room could not be built");
        return;
    }
    addObjectLayer(room);
}

// setBtnVisble recognises the room by the type HomeLayer; a first room of another type would get
// the back button in place of the arrows.
ObjectLayer* GameScene::getFirstRoom() { return HomeLayer::create(); }

// The handlers ask for the top view at the time of the tap, because the stack changes after they
// are bound.
void GameScene::setupButtons() {
    setWidgetEvent(_backButton, [this] {
        removeObjectLayer();
        playSwitchSound();
    });
    setWidgetEvent(_leftButton, [this] {
        if (ObjectLayer* top = topView()) top->switchThePoint(ObjectLayer::PREVIOUS);
        playSwitchSound();
    });
    setWidgetEvent(_rightButton, [this] {
        if (ObjectLayer* top = topView()) top->switchThePoint(ObjectLayer::NEXT);
        playSwitchSound();
    });
}

void GameScene::setWidgetEvent(engine::Widget* button, const std::function<void()>& action) {
    if (!button) return;  // logged when it was looked up
    button->addTouchEventListener([action](engine::Ref*, engine::Widget::TouchEventType type) {
        // Checked when the tap ends, so a tap is dropped if isTouch is set at that moment.
        if (type == engine::Widget::TouchEventType::ENDED && !GameManager::isTouch && action) action();
    });
}

void GameScene::setTouchEvent() {
    Interface* forwarding = Interface::create();
    if (!forwarding) return;
    forwarding->setScene(this);
    forwarding->setGlobalZOrder(INTERFACE_Z);
    addChild(forwarding);
}

// Adds seconds to the total loaded in init, so the time runs on across sessions. save drops the
// fraction: 125.9 is stored as 125.
void GameScene::update(float dt) { _playTime += dt; }

// Null while the stack is empty, as when the room could not be built, so callers check the result.
ObjectLayer* GameScene::topView() const { return _objectLayers.empty() ? nullptr : _objectLayers.back(); }

void GameScene::onContactBegin(engine::PhysicsContact& contact) {
    if (ObjectLayer* top = topView()) top->onContactBegin(contact);
}

void GameScene::onContactSolve(engine::PhysicsContact& contact) {
    if (ObjectLayer* top = topView()) top->onContactSolve(contact);
}

engine::Vector<ObjectLayer*> GameScene::getObjectLayers() const { return _objectLayers; }

ItemBar* GameScene::getItemBar() const { return _itemListLayer; }

void GameScene::addBonusAnimal(int animal, const char* caller) {
    if (BonusListLayer* counter = getBonusListLayer())
        counter->addGinger(static_cast<ItemManager::BonusAnimal>(animal));
    else
        engine::log("%s: no bonus counter on the play screen; bonus animal %d is not counted", caller, animal);
}

// Valid numbers are 0 to 2; others give null, as does an emitter that has removed itself.
engine::ParticleSystem* GameScene::getParticle(int n) const { return n >= 0 && n < 3 ? _particles[n].get() : nullptr; }

void GameScene::touch(const engine::Vec2& point) {
    if (ObjectLayer* top = topView()) top->touch(point);
    _swipeStart = point;
    GameManager* game = GameManager::getInstance();
    // Under the menu or the tutorial a touch still reaches the view and starts a swipe, but it
    // does not count towards the total.
    if (game->isMenuLayer() || game->isTutorialLayer()) return;
    ++_touchCount;
    engine::log("じかん%s", TimeManager::getInstance()->toTime(static_cast<long>(_playTime)).c_str());
    engine::log("タッチ %d 回", _touchCount);
    engine::logText("");
}

void GameScene::touchMoved(const engine::Vec2& point) {
    if (ObjectLayer* top = topView()) top->touchMoved(point);
    // A swipe counts when it starts right of SWIPE_EDGE and has moved left by more than
    // SWIPE_DISTANCE. The distance is start minus current, so a move to the right is negative.
    if (_swipeStart.x > SWIPE_EDGE && _swipeStart.x - point.x > SWIPE_DISTANCE) {
        MemoManager::getInstance()->show();
    }
}

void GameScene::touchEnded(const engine::Vec2& point) {
    if (ObjectLayer* top = topView()) top->touchEnded(point);
    _swipeStart = engine::Vec2(0, 0);
}

void GameScene::touchCancelled(const engine::Vec2&) { _swipeStart = engine::Vec2(0, 0); }

void GameScene::addObjectLayer(ObjectLayer* view) {
    if (!view) {
        engine::log("GameScene::addObjectLayer: no view to push");
        return;
    }
    // A view the container would refuse must not stand on the stack either.
    if (view->getParent()) {
        engine::log("GameScene::addObjectLayer: the view is on screen already; not pushed");
        return;
    }
    if (_layer)
        _layer->addChild(view);
    else
        addChild(view);
    _objectLayers.pushBack(view);
    AdManager::getInstance()->showPanelView();
    setBtnVisble(view);
    // The new view is already on the stack, so the one beneath is at size - 2: with two views,
    // index 0, the room. While hidden it is passed over by loadObjectLayers and catches up when
    // removeObjectLayer uncovers it.
    if (_objectLayers.size() >= 2) _objectLayers.at(_objectLayers.size() - 2)->setVisible(false);
}

// Works in two stages: the view beneath is shown and reloaded at once, so it is ready as the top
// one goes, while the top view leaves the stack only when its close calls back. Until then topView
// still returns the closing view.
void GameScene::removeObjectLayer() {
    if (_objectLayers.size() < 2) {
        engine::log("GameScene::removeObjectLayer: the room is never popped");
        return;
    }
    save();
    AdManager::getInstance()->hideNativeMovie();
    ObjectLayer* top = _objectLayers.back();
    ObjectLayer* below = _objectLayers.at(_objectLayers.size() - 2);
    below->setVisible(true);
    below->loadLayer();
    top->close([this, top] {
        // Kept alive to the end of the step: the view may still be inside its own close().
        top->retain();
        top->autorelease();
        top->removeFromParent();
        // The view itself, not just the last one: a close that finishes later must
        // not take a view pushed meanwhile.
        _objectLayers.eraseObject(top);
        AdManager::getInstance()->showPanelView();
        // Asked after the erase, so the buttons and emitters fit the view that is now on top.
        setBtnVisble(topView());
    });
}

void GameScene::removeObjectLayer(int count) {
    for (int i = 0; i < count; ++i) removeObjectLayer();
}

void GameScene::loadObjectLayers() {
    // Loops over a copy, so a loadLayer that pushes or pops a view cannot upset the iteration.
    const engine::Vector<ObjectLayer*> views = _objectLayers;
    for (ObjectLayer* view : views)
        if (view->isVisible()) view->loadLayer();
}

void GameScene::setBtnVisble(ObjectLayer* view) {
    // The room gets both arrows and emitters 1 and 2; other views get the back button and emitter
    // 0. A null view fails the cast and counts as not the room.
    const bool room = dynamic_cast<HomeLayer*>(view) != nullptr;
    setBtnVisble(room, room, !room);
    // Emitters that removed themselves are gone from the handles and left alone.
    showIf(_particles[0].get(), !room);
    showIf(_particles[1].get(), room);
    showIf(_particles[2].get(), room);
}

void GameScene::setBtnVisble(bool left, bool right, bool back) {
    showIf(_leftButton, left);
    showIf(_rightButton, right);
    showIf(_backButton, back);
}

// True lets input through: the back button works and the blocker is off. False turns the button
// off and lets the blocker take the touches.
void GameScene::setTouchBlockEnabled(bool enabled) {
    if (_backButton) _backButton->setTouchEnabled(enabled);
    if (_touchBlocker) _touchBlocker->setTouchEnabled(!enabled);
}

void GameScene::save() {
    // Example: this screen was built in generation 3 and a new game makes it 4. The old screen's
    // destructor still calls save, which would otherwise write the old totals over the new game's.
    if (_generation != ProgressManager::getNewGameGeneration()) {
        engine::log("GameScene: a new game began after this play screen; its time and touches are not saved");
        return;
    }
    DataManager* data = DataManager::getInstance();
    data->saveTime(static_cast<int>(_playTime));
    data->saveTouchCount(_touchCount);
}

void GameScene::setVisibleAds() {
    // Hides the LAYER widget inside each bar, not the bars themselves; those follow the tutorial
    // record below. The screen's own _layer has the same name but is looked up from the root.
    setVisibleAds(false, false);
    const bool seen = Records::done(ProgressManager::TUTORIAL_SEEN);
    showIf(_footer, seen);
    showIf(_header, seen);
}

void GameScene::setVisibleAds(bool header, bool footer) {
    showIf(ChildLookup::byName<engine::Widget>(_header, Constants::GameScene::LAYER, this), header);
    showIf(ChildLookup::byName<engine::Widget>(_footer, Constants::GameScene::LAYER, this), footer);
}

void GameScene::showFrameLayer(const std::string& text, const std::function<void()>& action) {
    // Text and action are captured by value, since the caller's references may be gone when the
    // box opens 1 s later.
    RunAfter::on(this, FRAME_LAYER_DELAY, [text, action] {
        FrameLayer* box = FrameLayer::createWithText(FrameLayer::OK_BUTTON, text, FrameLayer::fileName::HINT);
        if (box) box->setTouchEvent(action);
    });
}

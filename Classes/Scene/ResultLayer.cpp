/*
 * Drives the board as a small state machine in which _step counts the values already revealed.
 * init() builds everything transparent, and show() fades it in, starts a roulette on each value
 * and begins claiming touches. Each finished touch then reveals the next value: time, touches,
 * hints. The third also brings in the OK button, whose tap runs close(), and _closed turns true
 * once the fade is over.
 */
#include "Scene/ResultLayer.h"

#include <cstdint>
#include <functional>
#include <string>

#include "Common/ChildLookup.h"
#include "Common/Common.h"
#include "Common/SceneFiles.h"
#include "Constants/Constants.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Manager/TimeManager.h"
#include "engine/Actions.h"
#include "engine/Button.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Text.h"

namespace {


// Joins two 16-bit draws into one 32-bit number: a high draw of 1 and a low draw of 2 give 65538.
uint32_t random32() {
    return (static_cast<uint32_t>(engine::Random::range(0, 0xFFFF)) << 16) |
           static_cast<uint32_t>(engine::Random::range(0, 0xFFFF));
}

// The first part is 0 to 8 and the others 10 to 97, so the text keeps its length without zero
// padding, as in "3:10:97".
std::string randomTime() {
    const uint32_t a = random32() % 9;
    const uint32_t b = random32() % 88 + 10;
    const uint32_t c = random32() % 88 + 10;
    return Vantor::Common::to_string(a) + ":" + Vantor::Common::to_string(b) + ":" + Vantor::Common::to_string(c);
}
// Gives 1000 to 9887, so the rolling number keeps four digits.
std::string randomTouches() { return Vantor::Common::to_string(random32() % 8888 + 1000); }
std::string randomHints() { return Vantor::Common::to_string(random32() % 88 + 10); }

// The action runs on the text it changes, so it cannot outlast the captured pointer. The tag lets
// reveal() stop this roulette without touching other actions on the text.
void roll(engine::Text* value, std::string (*next)()) {
    if (!value) return;
    auto* roulette = engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(ResultLayer::ROLL_SECONDS),
        engine::CallFunc::create([value, next] { value->setString(next()); }), nullptr));
    roulette->setTag(ResultLayer::ROULETTE_TAG);
    value->runAction(roulette);
}

}  // namespace

ResultLayer* ResultLayer::create() { return engine::createAutoreleased<ResultLayer>(); }

bool ResultLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    _root = SceneFiles::load(this, LAYER_NAME);
    // A missing scene file still counts as success: the pointers stay null, and the later steps
    // check for that.
    if (!_root) return true;
    addChild(_root);
    _root->setOpacity(0);
    _timeValue = findChild<engine::Text>(_root, TIME_COUNT);
    _touchValue = findChild<engine::Text>(_root, TOUCH_COUNT);
    _hintValue = findChild<engine::Text>(_root, HINT_COUNT);
    _timeLabel = findChild<engine::Text>(_root, TIME_LABEL);
    _touchLabel = findChild<engine::Text>(_root, TOUCH_LABEL);
    _hintLabel = findChild<engine::Text>(_root, HINT_LABEL);
    _ok = findChild<engine::Button>(_root, OK);
    return true;
}

void ResultLayer::show() {
    _shown = true;
    _accepting = true;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRUM_ROLL_START, 0.7f, 1.0f);
    // Holds back input for the first six seconds, so the first value cannot be stopped while the
    // board is still fading in.
    GameManager::getInstance()->beginIgnoringInteractionEvents(SHOW_BLOCK_SECONDS);
    if (_root) _root->runAction(engine::FadeIn::create(1.0f));
    runAction(engine::FadeTo::create(1.0f, VEIL_OPACITY));
    roll(_timeValue, &randomTime);
    roll(_touchValue, &randomTouches);
    roll(_hintValue, &randomHints);
}

// The board keeps claiming touches from show() until it has closed, so nothing
// beneath the veil is tapped while the values and the OK button are shown.
bool ResultLayer::onTouchBegan(engine::Touch*, engine::Event*) { return _accepting; }

void ResultLayer::onTouchMoved(engine::Touch*, engine::Event*) {}

void ResultLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    // Ignores touches before show() and after the third reveal, when _step is 3 and just the OK
    // button has work left.
    if (!_shown || _step > 2) return;
    DataManager* data = DataManager::getInstance();
    switch (_step) {
    case 0:
        reveal(_timeValue, TimeManager::getInstance()->toTime(data->getTime()));
        break;
    case 1:
        reveal(_touchValue, Vantor::Common::to_string(data->getTouchCount()));
        break;
    default:
        reveal(_hintValue, Vantor::Common::to_string(data->getHintCount()));
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::CLAP, 1.0f, 1.0f);
        if (_ok) {
            engine::Button* ok = _ok;
            // The tap handler is attached only after 7 + 1 = 8 seconds, once the button is fully
            // visible. Until then a tap on it cannot close the board.
            ok->runAction(engine::Sequence::create(engine::DelayTime::create(OK_DELAY), engine::FadeIn::create(1.0f),
                                                   engine::CallFunc::create([this, ok] {
                                                       setWidgetEvent(ok, [this] { close(); });
                                                   }),
                                                   nullptr));
        }
        break;
    }
    // Reads _step before the increment below, so the long block falls on the third reveal and the
    // first two get one second each.
    GameManager::getInstance()->beginIgnoringInteractionEvents(_step == 2 ? 7.0f : 1.0f);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRUM_ROLL_END, 1.0f);
    ++_step;
}

void ResultLayer::reveal(engine::Text* value, const std::string& text) {
    if (!value) return;
    // Must come before the new text is set for good: a roulette left running would overwrite it
    // within a tenth of a second.
    value->stopAllActionsByTag(ROULETTE_TAG);
    value->setString(text);
    // The stars start half the text's width to the left of its position: x 300 and width 80 give
    // 260. The width is measured after the final text is set.
    showParticle(engine::Vec2(value->getPositionX() - value->getContentSize().width * 0.5f, value->getPositionY()));
}

void ResultLayer::showParticle(const engine::Vec2& point) {
    engine::ParticleSystem* stars = engine::ParticleSystem::create(Constants::Particle::STAR);
    if (!stars) return;  // logged by the loader
    stars->resetSystem();
    stars->setPosition(point);
    stars->setScale(0.5f);
    addChild(stars, 100);
    runAfter(2.0f, [stars] { stars->removeFromParent(); });
}

// Clears the stored counters, so the real values can no longer be read from DataManager after
// this.
void ResultLayer::close() {
    DataManager* data = DataManager::getInstance();
    data->saveHintCount(0);
    data->saveTime(0);
    data->saveTouchCount(0);
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.5f);
    // The board closes once: its faded button takes no more taps.
    if (_ok) _ok->setTouchEnabled(false);
    if (_root) _root->runAction(engine::FadeOut::create(1.0f));
    // The 1.0 second fade and 0.5 second wait match the 1.5 second input block above, and the
    // flags change only at the end, so touches stay claimed until then.
    runAction(engine::Sequence::create(engine::FadeOut::create(1.0f), engine::DelayTime::create(0.5f),
                                       engine::CallFunc::create([this] {
                                           _closed = true;
                                           _accepting = false;
                                       }),
                                       nullptr));
}

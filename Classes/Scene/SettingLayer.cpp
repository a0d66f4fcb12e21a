/*
 * Loads the stored volumes into the two sliders, keeps both on steps of ten while the overlay is
 * open, and writes them back on closing. A drag snaps its slider through the touch listener, and
 * update() catches any other change of value. update() also applies the music slider to the
 * running music, while the effect slider has no such live effect here.
 */
#include "Scene/SettingLayer.h"

#include <string>

#include "Common/ChildLookup.h"
#include "Common/SceneFiles.h"
#include "Constants/Constants.h"
#include "Manager/DataManager.h"
#include "Manager/SoundManager.h"
#include "Platform/AdManager.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace {

namespace Names = Constants::SettingLayer;

}  // namespace

SettingLayer* SettingLayer::create() { return engine::createAutoreleased<SettingLayer>(); }

SettingLayer::SettingLayer() { AdManager::getInstance()->hideNativeMovie(); }

SettingLayer::~SettingLayer() { AdManager::getInstance()->showPanelView(); }

bool SettingLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    _root = SceneFiles::load(this, Names::NAME);
    // Failing here means that the methods below can use _root without a check.
    if (!_root) return false;
    addChild(_root);
    _root->setOpacity(0);
    _root->runAction(engine::FadeIn::create(FADE_SECONDS));

    _seSlider = findChild<engine::Slider>(_root, Names::SE);
    _bgmSlider = findChild<engine::Slider>(_root, Names::BGM);
    _black = findChild(_root, Names::BLACK);
    _closeButton = findChild(_root, Names::CLOSE);

    if (_closeButton) setWidgetEvent(_closeButton, [this] { closeLayer(); });
    setupSlider();
    scheduleUpdate();
    // Repeats the constructor's call a moment later, which also hides a movie that came up in
    // between.
    runAfter(HIDE_MOVIE_DELAY, [] { AdManager::getInstance()->hideNativeMovie(); });
    return true;
}

// Reached only through the close button's listener, so _closeButton is set here.
void SettingLayer::closeLayer() {
    // A second tap while the overlay fades must not save again.
    _closeButton->setTouchEnabled(false);
    DataManager* data = DataManager::getInstance();
    if (_seSlider) data->saveSeVolume(_seSlider->getPercent());
    if (_bgmSlider) data->saveBgmVolume(_bgmSlider->getPercent());
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, CLOSE_SOUND_FACTOR);
    _root->runAction(engine::Sequence::create(engine::FadeOut::create(FADE_SECONDS),
                                              engine::CallFunc::create([this] { removeFromParent(); }), nullptr));
}

void SettingLayer::setupSlider() {
    DataManager* data = DataManager::getInstance();
    // The percentages go in before the labels are made, because setSliderLabel() reads them back
    // from the slider.
    if (_seSlider) _seSlider->setPercent(data->getSeVolume());
    if (_bgmSlider) _bgmSlider->setPercent(data->getBgmVolume());
    for (engine::Slider* slider : {_seSlider, _bgmSlider}) {
        if (!slider) continue;
        setSliderLabel(slider);
        slider->addTouchEventListener([this, slider](engine::Ref*, engine::Widget::TouchEventType type) {
            if (type == engine::Widget::TouchEventType::MOVED) snap(slider);
        });
    }
    // This is the music volume that 100 percent stands for; update() scales it down from there.
    _musicFactor = SoundManager::getInstance()->getDefaultBgmVolume();
}

void SettingLayer::setSliderLabel(engine::Slider* slider) {
    auto* label = findChild<engine::Text>(slider, Names::LABEL);
    if (label) label->setString(std::to_string(roundDown(slider->getPercent())) + " %");
}

// At 47 the label reads "40 %" and the slider moves back to 40. Remembering the 40 keeps update()
// from snapping again until the value changes.
void SettingLayer::snap(engine::Slider* slider) {
    setSliderLabel(slider);
    const int step = roundDown(slider->getPercent());
    slider->setPercent(step);
    (slider == _seSlider ? _seSnapped : _bgmSnapped) = step;
}

void SettingLayer::update(float) {
    engine::Audio* audio = engine::Audio::getInstance();
    engine::log("%f default", static_cast<double>(_musicFactor));
    engine::log("%f", static_cast<double>(audio->getMusicVolume()));
    if (_bgmSlider) {
        const int percent = _bgmSlider->getPercent();
        // With a factor of 0.5, a slider at 40 gives 0.5 * 40 / 100 = 0.2. At 100 the factor is
        // used as it is, with no rounding from the arithmetic.
        audio->setMusicVolume(percent == 100 ? _musicFactor
                                             : _musicFactor * static_cast<float>(percent) / 100.0f);
    }
    // A slider on the step it was last put on shows it already.
    if (_seSlider && _seSlider->getPercent() != _seSnapped) snap(_seSlider);
    // The remembered steps start at -1, which no slider value equals, so the first frame snaps
    // both: a stored 75 becomes 70. The music volume was set above, so it follows a snap made here
    // one frame later.
    if (_bgmSlider && _bgmSlider->getPercent() != _bgmSnapped) snap(_bgmSlider);
}

#pragma once
// The sound settings over the menu: a slider for the effect volume ("se") and one
// for the music volume ("bgm"), each in steps of ten with its value in a label.
// The music follows its slider frame by frame; both values are stored only when
// the overlay closes.
#include "Common/BaseLayer.h"

namespace engine {
class Slider;
class Widget;
}  // namespace engine

class SettingLayer : public BaseLayer {
public:
    static constexpr float FADE_SECONDS = 1.0f;
    static constexpr float HIDE_MOVIE_DELAY = 0.2f;
    static constexpr float CLOSE_SOUND_FACTOR = 0.8f;
    static constexpr int STEP = 10;

    static SettingLayer* create();
    SettingLayer();
    ~SettingLayer() override;
    using BaseLayer::init;
    bool init() override;
    void update(float dt) override;

    void setupSlider();
    // "70 %" for 75: the value rounded down to a multiple of ten.
    void setSliderLabel(engine::Slider* slider);

    engine::Slider* getSeSlider() const { return _seSlider; }
    engine::Slider* getBgmSlider() const { return _bgmSlider; }
    engine::Node* getRoot() const { return _root; }
    float getMusicFactor() const { return _musicFactor; }

    // Down to a multiple of ten.
    static int roundDown(int percent) { return percent / STEP * STEP; }

private:
    void closeLayer();
    // Shows the label and puts the slider on its step.
    void snap(engine::Slider* slider);

    engine::Slider* _seSlider = nullptr;
    engine::Slider* _bgmSlider = nullptr;
    engine::Widget* _black = nullptr;
    engine::Node* _root = nullptr;
    engine::Widget* _closeButton = nullptr;
    float _musicFactor = 0.0f;
    // The step each slider was last put on and labelled with; -1 before the first.
    int _seSnapped = -1;
    int _bgmSnapped = -1;
};

/*
 * Checks the volume overlay against real touches, frames and the stored settings. Values pass
 * through three stages: the sliders start from the stored percentages, are snapped down to tens by
 * a drag or by the next frame, and are written back only when the overlay closes. Music volume
 * follows its slider while the overlay is open, whereas effects keep the stored volume until
 * closing. Tests therefore have to step a frame after moving a slider before they read the music
 * volume.
 */
#include "Scene/SettingLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "../Common/FrameTestFixture.h"
#include "engine/Audio.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/WeakHandle.h"

namespace {

using engine::TouchInjector;
using engine::Vec2;

// The sliders' bars run from x = 120 to 520 on screen.
float xAt(int percent) { return 120.0f + 4.0f * static_cast<float>(percent); }
// Screen heights of the effects and the music slider, paired with xAt for the horizontal position:
// 57 % lies at x = 120 + 4 x 57 = 348.
constexpr float SE_Y = 700;
constexpr float BGM_Y = 520;
const Vec2 CLOSE(320, 320);

class SettingLayerTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        content = runContent();
    }
    // Opens the overlay over the given stored volumes with the title music playing.
    SettingLayer* open(int se, int bgm) {
        // Volumes and music are set before the layer is created, because its sliders start from
        // the stored percentages and its music factor is expected to match the playing track.
        DataManager::getInstance()->saveSeVolume(se);
        DataManager::getInstance()->saveBgmVolume(bgm);
        SoundManager::getInstance()->play(SoundManager::fileName::BGM_TITLE, SoundManager::BGM_TITLE_VOLUME);
        SettingLayer* layer = SettingLayer::create();
        content->addChild(layer);
        return layer;
    }
    static std::string label(const engine::Slider* slider) {
        return slider->getChildByName<engine::Text*>("label")->getString();
    }
    // Sends a whole drag without running a frame in between, so a check right after it sees what
    // the touch handling alone has done. The start should be the slider's present percentage,
    // where its thumb is.
    static void drag(float y, int fromPercent, int toPercent) {
        TouchInjector::began(Vec2(xAt(fromPercent), y));
        TouchInjector::moved(Vec2(xAt(toPercent), y));
        TouchInjector::ended(Vec2(xAt(toPercent), y));
    }
    static engine::Audio* audio() { return engine::Audio::getInstance(); }

    RecordingContent* content = nullptr;
};

TEST_F(SettingLayerTest, OpensOverEveryChildOfItsFileAndFadesInOverASecond) {
    engine::LogCapture log;
    SettingLayer* layer = open(100, 100);
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(log.contains("is missing"));
    EXPECT_FALSE(log.contains("not found"));
    EXPECT_EQ(layer->getRoot()->getOpacity(), 0);
    stepFor(0.5f);
    EXPECT_GT(layer->getRoot()->getOpacity(), 0);
    EXPECT_LT(layer->getRoot()->getOpacity(), 255);
    stepFor(0.55f);
    EXPECT_EQ(layer->getRoot()->getOpacity(), 255);
    EXPECT_EQ(layer->getMusicFactor(), SoundManager::BGM_TITLE_VOLUME);
}

TEST_F(SettingLayerTest, StoredValuesShowRoundedDownToTensAndTheSlidersFollowOnTheFirstFrame) {
    struct Case {
        int stored;
        const char* shown;
        int after;
    };
    // On opening, only the label is rounded: a stored 75 reads 70 % while the slider still stands
    // at 75, and the first frame pulls the slider to 70. The 9 shows that values below ten drop to
    // 0.
    for (const Case& c : {Case{75, "70 %", 70}, Case{100, "100 %", 100}, Case{9, "0 %", 0}, Case{0, "0 %", 0}}) {
        SCOPED_TRACE(c.stored);
        SettingLayer* layer = open(c.stored, c.stored);
        for (engine::Slider* slider : {layer->getSeSlider(), layer->getBgmSlider()}) {
            EXPECT_EQ(slider->getPercent(), c.stored);
            EXPECT_EQ(label(slider), c.shown);
        }
        director()->step();
        for (engine::Slider* slider : {layer->getSeSlider(), layer->getBgmSlider()}) {
            EXPECT_EQ(slider->getPercent(), c.after);
            EXPECT_EQ(label(slider), c.shown);
        }
        // Taken off without closing, so nothing is written back and the next case starts with a
        // single overlay.
        layer->removeFromParent();
    }
}

TEST_F(SettingLayerTest, ADraggedSliderStopsOnItsStep) {
    SettingLayer* layer = open(100, 100);
    drag(SE_Y, 100, 57);
    // 57 goes down to 50, not to the nearer 60, and does so before any frame has run. The frame
    // below must leave it there.
    EXPECT_EQ(layer->getSeSlider()->getPercent(), 50);
    EXPECT_EQ(label(layer->getSeSlider()), "50 %");
    director()->step();
    EXPECT_EQ(layer->getSeSlider()->getPercent(), 50);
    EXPECT_EQ(label(layer->getSeSlider()), "50 %");
}

// A frame relabels a slider only when its value moved; the two log lines of the
// volumes come every frame all the same.
TEST_F(SettingLayerTest, AFrameRelabelsOnlyASliderWhoseValueMoved) {
    SettingLayer* layer = open(70, 40);
    director()->step();
    engine::Slider* se = layer->getSeSlider();
    engine::Slider* bgm = layer->getBgmSlider();
    // A marker text that the layer would never write itself: it survives exactly as long as the
    // slider is not relabelled.
    se->getChildByName<engine::Text*>("label")->setString("kept");
    bgm->getChildByName<engine::Text*>("label")->setString("kept");
    engine::LogCapture log;
    stepFor(0.5f);
    EXPECT_EQ(label(se), "kept");
    EXPECT_EQ(label(bgm), "kept");
    // Half a second is 30 frames at 60 per second, and one of the two lines logged in each frame
    // contains this word.
    EXPECT_EQ(log.count(" default"), 30u);

    // Set from code, without a touch, so it is the frame that notices the change and rounds 33
    // down to 30.
    se->setPercent(33);
    director()->step();
    EXPECT_EQ(label(se), "30 %");
    EXPECT_EQ(se->getPercent(), 30);
    EXPECT_EQ(label(bgm), "kept");
}

TEST_F(SettingLayerTest, TheMusicFollowsItsSliderAtOnceAsAShareOfTheTracksFactor) {
    struct Case {
        int percent;
        float volume;
    };
    SettingLayer* layer = open(100, 100);
    EXPECT_FLOAT_EQ(audio()->getMusicVolume(), 0.5f);
    // The track's factor is 0.5, so 40 % gives 0.4 x 0.5 = 0.2 and 70 % gives 0.35. The last case
    // leaves the slider at 70, which the log check after the loop relies on.
    for (const Case& c : {Case{40, 0.2f}, Case{100, 0.5f}, Case{0, 0.0f}, Case{70, 0.35f}}) {
        SCOPED_TRACE(c.percent);
        drag(BGM_Y, layer->getBgmSlider()->getPercent(), c.percent);
        director()->step();
        EXPECT_FLOAT_EQ(audio()->getMusicVolume(), c.volume);
    }
    engine::LogCapture log;
    director()->step();
    EXPECT_TRUE(log.contains("0.500000 default"));
    EXPECT_TRUE(log.contains("0.350000"));
    // Nothing is stored while the overlay is open.
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 100);
}

TEST_F(SettingLayerTest, ClosingStoresBothValuesOnceAndTheNextEffectUsesTheNewOne) {
    SettingLayer* layer = open(75, 100);
    engine::WeakHandle<SettingLayer> handle(layer);
    // Starts at 75 because no frame has run yet, so the slider has not been rounded to 70.
    drag(SE_Y, 75, 30);
    stepFor(0.1f);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CLICK, 1.0f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.75f);  // not applied while open
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 75);
    stepFor(1.0f);  // past the fade-in

    // Forgets the click played above, leaving the closing sound as the only recorded effect.
    audio()->clearPlayedEffects();
    tap(CLOSE);
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 30);
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 100);
    ASSERT_EQ(audio()->getPlayedEffects().size(), 1u);
    EXPECT_EQ(audio()->getPlayedEffects()[0].name, SoundManager::fileName::NO_BTN);
    // The closing sound already uses the new setting: 30 % times its own factor 0.8 gives 0.24.
    // The volume must therefore be stored before the sound is played.
    EXPECT_FLOAT_EQ(audio()->getPlayedEffects()[0].volume, 0.3f * 0.8f);

    // A second tap while it fades saves nothing more.
    layer->getBgmSlider()->setPercent(20);
    tap(CLOSE);
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 100);

    // The layer outlives the closing tap by about a second while it fades: alive at 0.9 s,
    // destroyed by 1.1 s. The weak handle observes this without keeping it alive.
    stepFor(0.9f);
    EXPECT_TRUE(handle);
    stepFor(0.2f);
    EXPECT_FALSE(handle);

    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CLICK, 1.0f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.3f);
}

// Opening and closing alone can change the store: the frames in between round the sliders down, so
// 75 and 42 come back as 70 and 40.
TEST_F(SettingLayerTest, ClosingUntouchedStoresTheValuesAsShown) {
    ASSERT_NE(open(75, 42), nullptr);
    stepFor(1.0f);
    tap(CLOSE);
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 70);
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 40);
}

}  // namespace

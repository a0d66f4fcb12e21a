/*
 * Checks the message box from creation to removal: where it is attached, how it looks for each
 * type and language, and how it closes. Creating a box already puts it on the current scene's
 * content, where it fades in for about a second and takes no button taps until that is done. A
 * button tap then plays a sound, runs the optional action, disables both buttons and fades the box
 * out before it leaves its parent. Tests therefore step a little over a second before tapping and
 * again before expecting the box gone. A probe beneath the box counts touches that get through.
 */
#include "Common/FrameLayer.h"

#include <gtest/gtest.h>

#include "Constants/MessageConstants.h"
#include "FrameTestFixture.h"
#include "Platform/NativeCallbacks.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace {

using engine::Vec2;
namespace Messages = MessageConstants::FrameLayer;

// The frame is 560 x 420 about the screen's centre; the buttons sit at (150, 70)
// and (410, 70) in it, the OK button at its middle.
const Vec2 YES(190, 428);
// The frame's lower left corner is at (40, 358) on the screen, so (410, 70) inside it becomes
// (450, 428).
const Vec2 NO(450, 428);
// Half of the frame's 560 is 280, and 280 + 40 gives 320.
const Vec2 OK(320, 428);

class FrameLayerTest : public ProbedContentTest {
protected:
    void SetUp() override {
        ProbedContentTest::SetUp();
        // The host callback's work is queued and then drained on the thread that runs the test.
        engine::MainThread::adoptCurrentThread();
    }
    void TearDown() override {
        // The handler is static state, so it is cleared here to keep it from reaching the next
        // test.
        NativeCallbacks::setShowFrameLayerHandler(nullptr);
        FrameTest::TearDown();
    }
    FrameLayer* box(int type, const std::string& message = Messages::EN_ITEM_MAX) {
        FrameLayer* layer = FrameLayer::createWithText(type, message, FrameLayer::fileName::HINT);
        // This check does not stop the test, so a null box still reaches the caller.
        EXPECT_NE(layer, nullptr);
        return layer;
    }
    size_t boxesShown() const { return childrenOfType<FrameLayer>(content); }
    static std::vector<std::string> effects() {
        std::vector<std::string> names;
        for (const auto& e : engine::Audio::getInstance()->getPlayedEffects()) names.push_back(e.name);
        return names;
    }
};

TEST_F(FrameLayerTest, TheBoxFadesInOnTheCurrentSceneAndHoldsEveryChildOfItsFile) {
    FrameLayer* layer = box(FrameLayer::YES_NO_BUTTONS);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), content);
    EXPECT_EQ(layer->getLocalZOrder(), 100);
    EXPECT_EQ(layer->getOpacity(), 0);
    ASSERT_NE(layer->getFrame(), nullptr);
    EXPECT_EQ(layer->getFrame()->getParent(), layer);
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    ASSERT_NE(layer->getText(), nullptr);
    ASSERT_NE(layer->getYesButton(), nullptr);
    ASSERT_NE(layer->getNoButton(), nullptr);
    EXPECT_EQ(layer->getText()->getString(), Messages::EN_ITEM_MAX);
    auto* image = layer->getFrame()->getChildByName<engine::ImageView*>(Constants::FrameLayer::IMAGE);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getTextureFile(), "icon_hint.png");

    // The box already has its parent, so showing it again must not add it a second time.
    layer->show();
    EXPECT_EQ(boxesShown(), 1u);

    EXPECT_EQ(layer->getFrame()->getOpacity(), 0);
    stepFor(0.5f);
    // Halfway through a one second fade, 255 * 0.5 is about 128; the tolerance allows for the
    // length of a frame step.
    EXPECT_NEAR(layer->getFrame()->getOpacity(), 128, 3);
    tap(YES);  // the fade blocks input
    EXPECT_EQ(effects().size(), 0u);
    stepFor(0.55f);
    EXPECT_EQ(layer->getFrame()->getOpacity(), 255);

    // Nothing beneath it can be touched, on the frame or off it.
    tap(Vec2(320, 1000));
    // The frame covers x 40 to 600 and y 358 to 778, so both this point and the one before it lie
    // outside it and still must not reach the probe.
    tap(Vec2(10, 10));
    EXPECT_EQ(probe->began, 0);
}

TEST_F(FrameLayerTest, ButtonsAndTheirTitlesFollowTheTypeAndTheLanguage) {
    struct Case {
        engine::LanguageType language;
        int type;
        bool yesShown, noShown;
        const char* yesTitle;
        const char* noTitle;
        const char* font;
    };
    // The OK type reuses the yes button under another title and hides the no button, which keeps
    // its title all the same. Korean gets the same titles and font as English; only Japanese
    // differs.
    const Case cases[] = {
        {engine::LanguageType::JAPANESE, FrameLayer::YES_NO_BUTTONS, true, true, "はい", "いいえ", "mgenplus-1c-regular.ttf"},
        {engine::LanguageType::ENGLISH, FrameLayer::YES_NO_BUTTONS, true, true, "Yes", "No", "NanumBarunGothic.ttf"},
        {engine::LanguageType::JAPANESE, FrameLayer::OK_BUTTON, true, false, "OK", "いいえ", "mgenplus-1c-regular.ttf"},
        {engine::LanguageType::KOREAN, FrameLayer::OK_BUTTON, true, false, "OK", "No", "NanumBarunGothic.ttf"},
        {engine::LanguageType::ENGLISH, FrameLayer::NO_BUTTON, false, false, "Yes", "No", "NanumBarunGothic.ttf"},
    };
    for (const Case& c : cases) {
        setLanguage(c.language);
        FrameLayer* layer = box(c.type);
        ASSERT_NE(layer, nullptr);
        const std::string label = std::to_string(static_cast<int>(c.language)) + "/" + std::to_string(c.type);
        EXPECT_EQ(layer->getFrameType(), c.type);
        EXPECT_EQ(layer->getYesButton()->isVisible(), c.yesShown) << label;
        EXPECT_EQ(layer->getNoButton()->isVisible(), c.noShown) << label;
        EXPECT_EQ(layer->getYesButton()->getTitleText(), c.yesTitle) << label;
        EXPECT_EQ(layer->getNoButton()->getTitleText(), c.noTitle) << label;
        EXPECT_EQ(layer->getText()->getFontName(), c.font) << label;
        EXPECT_EQ(layer->getYesButton()->getTitleFontName(), c.font) << label;
        const bool japanese = c.language == engine::LanguageType::JAPANESE;
        EXPECT_EQ(layer->getText()->getFontSize(), japanese ? 26.0f : 28.0f) << label;
        if (c.type == FrameLayer::OK_BUTTON) {
            // The single button moves from x 150 to the middle of the 560 wide frame.
            EXPECT_EQ(layer->getYesButton()->getPositionX(), 280.0f) << label;
        }
        if (c.type == FrameLayer::NO_BUTTON) {
            // With no buttons below it, the text sits at half of the frame's height of 420.
            EXPECT_EQ(layer->getText()->getPositionY(), 210.0f) << label;
        }
        // Boxes attach themselves to the content, so each is taken off before the next case adds
        // its own.
        layer->removeFromParent();
    }
}

TEST_F(FrameLayerTest, EachButtonActsOnceAndTheFirstTapMakesBothUntouchable) {
    FrameLayer* layer = box(FrameLayer::YES_NO_BUTTONS);
    // The end of the fade takes the box off its parent, which could free it; this reference keeps
    // it readable for the getParent() check and is given back by release().
    layer->retain();
    stepFor(1.1f);
    tap(YES);
    EXPECT_FALSE(layer->getYesButton()->isTouchEnabled());
    EXPECT_FALSE(layer->getNoButton()->isTouchEnabled());
    EXPECT_EQ(effects(), std::vector<std::string>{"yes.mp3"});
    EXPECT_FLOAT_EQ(engine::Audio::getInstance()->getEffectsVolume(), 0.5f);
    tap(NO);
    stepFor(0.5f);
    // Tapped once right after the yes and once in mid fade; neither may add a second sound.
    tap(NO);
    EXPECT_EQ(effects(), std::vector<std::string>{"yes.mp3"});
    EXPECT_EQ(layer->getParent(), content);
    stepFor(0.55f);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(boxesShown(), 0u);
    layer->release();

    tap(Vec2(320, 1000));
    // With the box gone, the same point that it blocked before reaches the probe.
    EXPECT_EQ(probe->began, 1);
}

TEST_F(FrameLayerTest, NoClosesTheBoxWithItsOwnSound) {
    box(FrameLayer::YES_NO_BUTTONS);
    stepFor(1.1f);
    tap(NO);
    EXPECT_EQ(effects(), std::vector<std::string>{"no.mp3"});
    EXPECT_FLOAT_EQ(engine::Audio::getInstance()->getEffectsVolume(), 0.8f);
    stepFor(1.1f);
    EXPECT_EQ(boxesShown(), 0u);
}

TEST_F(FrameLayerTest, AnActionOnYesRunsAfterItsSoundAndBeforeTheFadeOut) {
    FrameLayer* layer = box(FrameLayer::OK_BUTTON);
    std::vector<std::string> seen;
    bool touchableDuringAction = false;
    // The action runs inside the tap, so it can record what has happened so far: the sound is
    // already played, but the buttons are not yet disabled. That happens once the action has
    // returned.
    layer->setTouchEvent([&] {
        seen = effects();
        touchableDuringAction = layer->getYesButton()->isTouchEnabled();
    });
    stepFor(1.1f);
    tap(OK);
    EXPECT_EQ(seen, std::vector<std::string>{"yes.mp3"});
    EXPECT_TRUE(touchableDuringAction);
    EXPECT_FALSE(layer->getYesButton()->isTouchEnabled());
    stepFor(1.1f);
    EXPECT_EQ(boxesShown(), 0u);
}

TEST_F(FrameLayerTest, ABoxWithoutButtonsStaysUntilClosed) {
    FrameLayer* layer = box(FrameLayer::NO_BUTTON);
    stepFor(5.0f);
    EXPECT_EQ(boxesShown(), 1u);
    layer->close();
    stepFor(1.1f);
    EXPECT_EQ(boxesShown(), 0u);
}

TEST_F(FrameLayerTest, AWideTextIsNarrowedButNeverBelowHalfTheScaleThatFitsIt) {
    FrameLayer* layer = box(FrameLayer::OK_BUTTON);
    // Replaces the size chosen for the language, so that widths are round numbers: 20 characters
    // of 32 points make 640.
    layer->getText()->setFontSize(32);  // one wide character: 32 points; 20 fill the window
    const struct {
        int characters;
        float scale;
    } cases[] = {{10, 1.0f}, {20, 1.0f}, {30, 0.425f}, {38, 0.5f * 20 / 38}, {60, 0.5f / 3}, {400, 0.5f / 20}};
    // 30 characters are 960 points and would fit at 0.667; half of that is 0.333, so the expected
    // 0.425 is above the floor. 60 characters are 1920 points and fit at 1/3, so they stop at the
    // floor of 1/6. Even 400 characters keep a positive scale, 0.025.
    for (const auto& c : cases) {
        // Starts each case at full scale instead of the one the previous text left behind.
        layer->getText()->setScale(1.0f);
        std::string text;
        for (int i = 0; i < c.characters; ++i) text += "あ";
        layer->setMessage(text);
        EXPECT_EQ(layer->getText()->getString(), text);
        EXPECT_NEAR(layer->getText()->getScale(), c.scale, 1e-5f) << c.characters;
        EXPECT_GT(layer->getText()->getScale(), 0.0f) << c.characters;
    }
}

TEST_F(FrameLayerTest, TheEndingTextIsShownLarger) {
    // The message itself selects the larger scale, in either language; another text with the same
    // box type stays at 1.0.
    for (const char* message : {Messages::GINGER, Messages::EN_GINGER})
        EXPECT_EQ(box(FrameLayer::OK_BUTTON, message)->getText()->getScale(), 1.2f);
    EXPECT_EQ(box(FrameLayer::OK_BUTTON, Messages::EN_REVIEW)->getText()->getScale(), 1.0f);
}

TEST_F(FrameLayerTest, TheHostsVideoFailureShowsTheJapaneseNoticeWithOneButtonInEveryLanguage) {
    NativeCallbacks::showFrameLayer();
    // The host's call only queues the box; it appears when the main thread's queue is drained.
    EXPECT_EQ(boxesShown(), 0u);
    engine::MainThread::drain();
    ASSERT_EQ(boxesShown(), 1u);
    FrameLayer* layer = nullptr;
    for (engine::Node* child : content->getChildren())
        if (auto* found = dynamic_cast<FrameLayer*>(child)) layer = found;
    EXPECT_EQ(layer->getFrameType(), FrameLayer::OK_BUTTON);
    EXPECT_EQ(layer->getText()->getString(), "動画の取得に失敗しました。");
    EXPECT_EQ(layer->getFrame()->getChildByName<engine::ImageView*>("image")->getTextureFile(), "icon_warning.png");
}

TEST_F(FrameLayerTest, AMissingSceneFileGivesNoBoxAndSaysWhichFile) {
    // Leaves a search path on which the layout file is not found, so creation has to return null,
    // name the file in the log and add nothing to the content.
    engine::FileUtils::getInstance()->setSearchPaths({"res/CsvData"});
    engine::LogCapture capture;
    EXPECT_EQ(FrameLayer::createWithText(FrameLayer::OK_BUTTON, "x", FrameLayer::fileName::WARNING), nullptr);
    EXPECT_TRUE(capture.contains("FrameLayer.csb"));
    EXPECT_EQ(boxesShown(), 0u);
}

TEST_F(FrameLayerTest, WithoutACurrentSceneTheBoxIsNotShown) {
    director()->replaceScene(SceneManager::getInstance()->scene(99));
    stepFor(0.1f);
    engine::LogCapture capture;
    FrameLayer* layer = FrameLayer::createWithText(FrameLayer::OK_BUTTON, "x", FrameLayer::fileName::WARNING);
    // A box that could not be shown is still returned, so a non-null result does not mean it is on
    // screen; the missing parent and the log line tell the difference.
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_TRUE(capture.contains("no current scene to show the message box on"));
    stepFor(0.1f);  // nobody keeps it
}

}  // namespace

#pragma once
// The scene after the escape (or the eighth bonus animal): it records the clear,
// starts the bonus hunt over, plays the clear music and shows one of two endings,
// with the review prompt on the first tap of each visit. Every way out leads back
// to the title with a fade, once.
#include <functional>

#include "Common/Scene.h"

namespace engine {
class Button;
class Node;
class Text;
class Widget;
}  // namespace engine

class ClearScene : public Vantor::Scene {
public:
    // All eight bonus animals found: the perfect ending.
    static constexpr int ALL_ANIMALS = 8;

    // Timings, in seconds after the scene is built or after a tap.
    static constexpr float MUSIC_DELAY = 2.0f;
    static constexpr float ZOOM_DELAY = 2.0f;
    static constexpr float ZOOM_OUT_SECONDS = 8.0f;
    static constexpr float ZOOM_OUT_SCALE = 0.52f;
    static constexpr float ZOOM_IN_SECONDS = 0.2f;
    static constexpr float NORMAL_SCALE = 1.337f;
    static constexpr float PERFECT_SCALE = 1.666f;
    static constexpr float PERFECT_X = 750.0f;
    static constexpr float PERFECT_Y = 2100.0f;
    static constexpr float TEXT_DELAY = 2.0f;
    static constexpr float TEXT_FADE_SECONDS = 1.0f;
    static constexpr float TEXT_TOUCH_DELAY = 3.0f;
    static constexpr float FADE_SECONDS = 1.0f;
    static constexpr float REVIEW_WAIT = 1.0f;
    static constexpr float MESSAGE_DELAY = 2.0f;
    static constexpr float PROMPT_FONT_SIZE = 30.0f;

    static constexpr float BUTTON_SOUND = 0.7f;

    // The normal ending's panel on devices not in Japanese (Korean ones too).
    static constexpr const char* EN_ESCAPED = "You escaped!\n\nCongratulations!";
    static constexpr const char* EN_TITLE_BUTTON = "Title";
    static constexpr const char* EN_REVIEW_BUTTON = "Review";

    // The review prompt in Korean.
    static constexpr const char* KO_REVIEW =
        "이 게임을 즐길 수셨습니까?\n\n꼭이 게임의 평가를 부탁드립니다.\n\n향후 개발에 도움이됩니다.";
    static constexpr const char* KO_BORING = "시시하기";
    static constexpr const char* KO_YES = "네";

    static ClearScene* create();
    ClearScene() = default;
    ~ClearScene() override;
    bool init() override;

    void createButtons();
    void runAnimation();
    // Devices not in Japanese: the ending's panel in English, the perfect one's in
    // Korean on Korean devices.
    void localize();
    // The review prompt.
    void showAndroidReview();
    // The text tapped again after the prompt.
    void showNextLayer();
    // The normal ending's closing message.
    void showFrameLayer();
    // Back to the title through a white fade; only the first call switches.
    void sceneTransition();
    // Runs `action` when a tap on the widget ends, then the button sound (silent
    // for the text). Ignores GameManager::isTouch.
    void setWidgetEvent(engine::Widget* widget, const std::function<void()>& action);

    bool isPerfect() const { return _perfect; }
    bool isLeaving() const { return _leaving; }
    engine::Node* getRoot() const { return _root; }
    engine::Widget* getBackground() const { return _background; }
    engine::Widget* getPanel() const { return _panel; }
    engine::Widget* getText() const { return _text; }
    engine::Widget* getImage() const { return _image; }
    engine::Button* getReviewButton() const { return _reviewButton; }
    engine::Button* getTitleButton() const { return _titleButton; }

private:
    static void setTouchable(engine::Widget* widget, bool touchable);

    engine::Node* _root = nullptr;
    engine::Widget* _background = nullptr;
    engine::Widget* _panel = nullptr;
    engine::Widget* _text = nullptr;
    engine::Widget* _image = nullptr;
    engine::Button* _reviewButton = nullptr;
    engine::Button* _titleButton = nullptr;
    bool _perfect = false;
    // Set by the first sceneTransition: later ones (a pending review step, a
    // second button) must not start a second fade.
    bool _leaving = false;
};

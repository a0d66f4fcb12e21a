#pragma once
// The one modal message box: a framed text and icon with no button, an OK button,
// or Yes and No. It fades in over the current scene, swallows every touch while
// it is there, and fades out and removes itself when a button is tapped (each
// button acts once) or close() is called. Every fade blocks input for its second.
#include <functional>
#include <string>

#include "Common/BaseLayer.h"

namespace engine {
class Button;
class Sprite;
class Text;
class Widget;
}  // namespace engine

class FrameLayer : public BaseLayer {
public:
    enum FrameType : int { NO_BUTTON = 0, OK_BUTTON = 1, YES_NO_BUTTONS = 2 };

    static constexpr const char* EN_YES = "Yes";
    static constexpr const char* EN_NO = "No";
    static constexpr const char* EN_OK = "OK";
    static constexpr const char* BORING = "Boring";

    struct fileName {
        static constexpr const char* ESCAPE = "icon_escape.png";
        static constexpr const char* HINT = "icon_hint.png";
        static constexpr const char* WARNING = "icon_warning.png";
        static constexpr const char* CLEAR = "clear.png";
    };

    static constexpr int Z_ORDER = 100;
    static constexpr float FADE_SECONDS = 1.0f;
    static constexpr float ENGLISH_FONT_SIZE = 28.0f;
    // The clear scene's ending text is shown larger.
    static constexpr float ENDING_TEXT_SCALE = 1.2f;

    // Shown already when it returns. Null (logged) when "FrameLayer.csb" or its
    // frame cannot be had: callers check before they bind a button.
    static FrameLayer* createWithText(int type, const std::string& message, const std::string& icon);

    FrameLayer();
    ~FrameLayer() override;
    virtual bool initWithText(int type, const std::string& message, const std::string& icon);

    // Adds the box to the current scene once; a box with a parent stays where it is.
    void show();
    void close();
    // The Yes (or OK) button then plays its sound, runs `action` and fades the box out.
    void setTouchEvent(const std::function<void()>& action);
    // Replaces the text and narrows one wider than the window.
    void setMessage(const std::string& message);
    void runAnimation(bool show);
    // Runs `action` when a tap on the button ends, then makes the button untouchable.
    // Unlike BaseLayer's, it does not consult GameManager::isTouch.
    void setWidgetEvent(engine::Widget* button, const std::function<void()>& action);

    void createButtons();
    void setup();
    void hiddenButtons();
    void hiddenNoButton();

    int getFrameType() const { return _frameType; }
    engine::Sprite* getFrame() const { return _frame; }
    engine::Text* getText() const { return _text; }
    engine::Button* getYesButton() const { return _yesButton; }
    engine::Button* getNoButton() const { return _noButton; }

    // The width-fit scale of a text `width` wide in a window `windowWidth` wide.
    static float fitScale(float width, float windowWidth);

private:
    int _frameType = NO_BUTTON;
    engine::Sprite* _frame = nullptr;
    engine::Text* _text = nullptr;
    engine::Button* _yesButton = nullptr;
    engine::Button* _noButton = nullptr;
};

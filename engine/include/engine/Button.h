#pragma once
// A push button: a picture for each state (normal, pressed, disabled) and a title.
// Touch enabled from the start; placed by its centre. Its content size is the
// normal picture's. The title is kept as text, font and colour; it does not
// change the button's size.
#include <string>

#include "engine/Widget.h"

namespace engine {

class Button : public Widget {
public:
    static Button* create();
    // Empty names leave that state without a picture.
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "");
    bool init() override;
    std::string describe() const override;

    // Missing pictures are logged with their names and leave that state empty.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = "");
    void loadTextureNormal(const std::string& file);
    void loadTexturePressed(const std::string& file);
    void loadTextureDisabled(const std::string& file);
    const std::string& getNormalFile() const { return _normalFile; }
    const std::string& getPressedFile() const { return _pressedFile; }
    const std::string& getDisabledFile() const { return _disabledFile; }
    // What the button shows now: the disabled picture when disabled or dark, the
    // pressed one while highlighted, else the normal one (a state without a
    // picture shows the normal one).
    const std::string& getCurrentFile() const;

    void setTitleText(const std::string& text) { _titleText = text; }
    const std::string& getTitleText() const { return _titleText; }
    void setTitleFontName(const std::string& name) { _titleFontName = name; }
    const std::string& getTitleFontName() const { return _titleFontName; }
    void setTitleFontSize(float size) { _titleFontSize = size; }
    float getTitleFontSize() const { return _titleFontSize; }
    void setTitleColor(const Color3B& color) { _titleColor = color; }
    const Color3B& getTitleColor() const { return _titleColor; }

private:
    std::string _normalFile;
    std::string _pressedFile;
    std::string _disabledFile;
    std::string _titleText;
    std::string _titleFontName;
    float _titleFontSize = 14.0f;
    Color3B _titleColor;
};

}  // namespace engine

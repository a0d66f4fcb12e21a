#pragma once
// A text label widget. Headless, so its laid-out size comes from a fixed rule
// instead of font metrics, the same on every machine:
//   - a code point is 0.6 x the font size wide when it is ASCII, 1.0 x otherwise;
//   - the text is split into lines at '\n'; a line is as wide as its code points;
//   - with a text area of non-zero width, a line wider than the area breaks
//     before the code point that would overflow it (at least one per line);
//   - width = the widest line, height = lines x font size x 1.2; "" is (0, 0).
// The content size is that laid-out size, or the text area when one is set.
// The font name changes nothing in the measure; "" is the default font.
#include <string>

#include "engine/Widget.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Text : public Widget {
public:
    static constexpr float DEFAULT_FONT_SIZE = 10.0f;

    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;
    std::string describe() const override;

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setFontName(const std::string& name) { _fontName = name; }
    const std::string& getFontName() const { return _fontName; }
    void setFontSize(float size);
    float getFontSize() const { return _fontSize; }
    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }
    void setTextHorizontalAlignment(TextHAlignment alignment) { _hAlignment = alignment; }
    TextHAlignment getTextHorizontalAlignment() const { return _hAlignment; }
    void setTextVerticalAlignment(TextVAlignment alignment) { _vAlignment = alignment; }
    TextVAlignment getTextVerticalAlignment() const { return _vAlignment; }

    // A fixed box for the text; (0, 0) lets the label take the size of its text.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return _areaSize; }

    // The size the text takes when laid out (wrapped to the text area's width).
    Size getAutoRenderSize() const;
    // The rule above; maxWidth 0 means no wrapping.
    static Size measure(const std::string& text, float fontSize, float maxWidth = 0.0f);

private:
    void relayout();

    std::string _text;
    std::string _fontName;
    float _fontSize = DEFAULT_FONT_SIZE;
    Color4B _textColor{255, 255, 255, 255};
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    Size _areaSize;
};

}  // namespace engine

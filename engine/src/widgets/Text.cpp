/*
 * A label whose content size follows its text. Setters for the string, font size and text area end
 * in relayout(), which uses the area if one is set and otherwise the result of measure(). Widths
 * are estimated from the font size alone, so no font file is read.
 */
#include "engine/Text.h"

#include <algorithm>

#include "TextHelpers.h"

namespace engine {

Text* Text::create() { return createAutoreleased<Text>(); }

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    Text* label = create();
    if (!label) return nullptr;
    label->setFontName(fontName);
    label->setFontSize(fontSize);
    label->setString(text);
    return label;
}

bool Text::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

std::string Text::describe() const { return Widget::describe() + " text=" + detail::quotedForLine(_text); }

void Text::setString(const std::string& text) {
    _text = text;
    relayout();
}

void Text::setFontSize(float size) {
    _fontSize = size;
    relayout();
}

void Text::setTextAreaSize(const Size& size) {
    _areaSize = size;
    relayout();
}

// Wraps at the area's width even when the area fixes the content size, so it tells how much room
// the text needs.
Size Text::getAutoRenderSize() const { return measure(_text, _fontSize, _areaSize.width); }

void Text::relayout() {
    setContentSize(_areaSize.width > 0 || _areaSize.height > 0 ? _areaSize : getAutoRenderSize());
}

Size Text::measure(const std::string& text, float fontSize, float maxWidth) {
    // An empty text has no height either; below, the count starts at one line.
    if (text.empty()) return Size();
    // Counted, then multiplied once, so whole sizes come out exact (30 x 1.2 is 36, not 36.000001).
    struct Line {
        unsigned ascii = 0, wide = 0;
        // An ASCII character is 0.6 of the font size wide, anything else the full size. At size
        // 20, two ASCII and one wide come to 24 + 20 = 44.
        float width(float size) const { return static_cast<float>(ascii) * 3.0f * size / 5.0f + static_cast<float>(wide) * size; }
        bool empty() const { return ascii == 0 && wide == 0; }
    } line;
    float widest = 0.0f;
    unsigned lines = 1;
    auto breakLine = [&] {
        widest = std::max(widest, line.width(fontSize));
        line = Line();
        ++lines;
    };
    for (size_t pos = 0; pos < text.size();) {
        const size_t length = detail::codePointLength(text, pos);
        if (text[pos] == '\n') {
            breakLine();
        } else {
            // Tried on a copy, so a character that does not fit can start the next line. At size
            // 10 and maxWidth 15, "abc" breaks before c (18 > 15), giving 12 x 24. The break falls
            // between characters, not words.
            Line wider = line;
            const bool ascii = length == 1 && static_cast<unsigned char>(text[pos]) < 0x80;
            ++(ascii ? wider.ascii : wider.wide);
            // A character wider than maxWidth stays on an empty line; breaking there would only
            // add blank lines.
            if (maxWidth > 0.0f && !line.empty() && wider.width(fontSize) > maxWidth) {
                breakLine();
                ++(ascii ? line.ascii : line.wide);
            } else {
                line = wider;
            }
        }
        pos += length;
    }
    widest = std::max(widest, line.width(fontSize));
    return Size(widest, static_cast<float>(lines) * fontSize * 6.0f / 5.0f);
}

}  // namespace engine

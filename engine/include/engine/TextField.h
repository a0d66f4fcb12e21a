#pragma once
// A text box typed into through the keyboard stand-in (engine/Keyboard.h).
//
// A tap released over a touchable box opens the keyboard on it, as does
// attachWithIME() from code (a hidden box included: code may show it once
// editing begins). While attached, what the keyboard types goes into the box,
// held to the maximum length in code points when that is on. The delegate is
// asked before each change and may refuse it, and is told after each one.
//
// Placed by its centre; its content size is the one given (the typed text does
// not change it); the background picture is stretched over it.
#include <string>

#include "engine/Widget.h"

namespace engine {

class TextField;

// The allow... questions come before a change: false refuses it. The editBox...
// notices come after. The delegate must outlive the box or be cleared from it.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool allowAttach(TextField*) { return true; }
    virtual bool allowDetach(TextField*) { return true; }
    // `text` is what would go in, already cut to the room left.
    virtual bool allowInsertText(TextField*, const std::string& /*text*/) { return true; }
    // `deleted` is the code point that would go.
    virtual bool allowDeleteBackward(TextField*, const std::string& /*deleted*/) { return true; }
    virtual void editBoxEditingDidBegin(TextField*) {}
    virtual void editBoxEditingDidEnd(TextField*) {}
    virtual void editBoxTextChanged(TextField*, const std::string& /*text*/) {}
    virtual void editBoxReturn(TextField*) {}
};

class TextField : public Widget {
public:
    static TextField* create();
    // A missing background picture is logged with its name; the box still works.
    static TextField* create(const Size& size, const std::string& backgroundFile = "");
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);
    TextField();
    ~TextField() override;
    bool init() override;
    std::string describe() const override;

    // Set by code: held to the maximum length; the delegate is not asked or told.
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setPlaceHolder(const std::string& text) { _placeholder = text; }
    const std::string& getPlaceHolder() const { return _placeholder; }
    void setFontName(const std::string& name) { _fontName = name; }
    const std::string& getFontName() const { return _fontName; }
    void setFontSize(float size) { _fontSize = size; }
    float getFontSize() const { return _fontSize; }
    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }
    void setPlaceHolderColor(const Color4B& color) { _placeholderColor = color; }
    const Color4B& getPlaceHolderColor() const { return _placeholderColor; }

    // setMaxLength turns the limit on (off for 0 or less); the flag turns it off
    // and on again without forgetting the length.
    void setMaxLength(int length);
    int getMaxLength() const { return _maxLength; }
    void setMaxLengthEnabled(bool enabled);
    bool isMaxLengthEnabled() const { return _maxLengthEnabled; }

    void loadBackground(const std::string& file);
    const std::string& getBackgroundFile() const { return _backgroundFile; }

    void setDelegate(TextFieldDelegate* delegate) { _delegate = delegate; }
    TextFieldDelegate* getDelegate() const { return _delegate; }

    // Opens the keyboard on this box, taking it from any other box (which may
    // refuse to let go). True when the box is attached afterwards.
    bool attachWithIME();
    // Closes the keyboard. False when not attached or the delegate refuses.
    bool detachWithIME();
    bool isAttached() const;
    // The box's own tap handling, for code that drives it: ENDED opens the keyboard.
    void touchDownAction(Ref* sender, TouchEventType type);

    // What the keyboard sends. False when nothing changed (refused, empty,
    // no room left, or not attached).
    bool insertText(const std::string& text);
    bool deleteBackward();
    // The return key: the delegate hears editBoxReturn, then the box detaches.
    bool pressReturn();

    // A box leaving the screen closes its keyboard; the delegate hears the end.
    void onExit() override;

protected:
    void releaseUpEvent() override;

private:
    void applyMaxLength();

    std::string _text;
    std::string _placeholder;
    std::string _fontName;
    float _fontSize = 20.0f;
    Color4B _textColor{255, 255, 255, 255};
    Color4B _placeholderColor{127, 127, 127, 255};
    int _maxLength = 0;
    bool _maxLengthEnabled = false;
    std::string _backgroundFile;
    TextFieldDelegate* _delegate = nullptr;
};

}  // namespace engine

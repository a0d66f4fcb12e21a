/*
 * An editable text box that shares the single attachment slot in Keyboard. A tap reaches
 * releaseUpEvent(), which attaches the box; Keyboard then sends typing, delete and return to it.
 * The delegate is asked before a change and told after it, while setString() and the length
 * setters change the text without either. Lengths are counted in code points.
 */
#include "engine/TextField.h"

#include "Picture.h"
#include "TextHelpers.h"
#include "engine/Keyboard.h"

namespace engine {

TextField* TextField::create() { return createAutoreleased<TextField>(); }

TextField* TextField::create(const Size& size, const std::string& backgroundFile) {
    TextField* field = create();
    if (!field) return nullptr;
    field->setContentSize(size);
    // Unlike an image view, the box does not take its size from the background, so the size is set
    // separately.
    field->loadBackground(backgroundFile);
    return field;
}

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    TextField* field = create();
    if (!field) return nullptr;
    field->setPlaceHolder(placeholder);
    field->setFontName(fontName);
    field->setFontSize(fontSize);
    return field;
}

TextField::TextField() = default;

TextField::~TextField() {
    // Nobody to tell: the delegate may be going down with us.
    if (isAttached()) Keyboard::setAttachedField(nullptr);
}

bool TextField::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTouchEnabled(true);
    return true;
}

std::string TextField::describe() const {
    std::string line = Widget::describe() + " text=" + detail::quotedForLine(_text);
    if (isAttached()) line += " keyboard=1";
    return line;
}

void TextField::setString(const std::string& text) {
    _text = text;
    applyMaxLength();
}

void TextField::setMaxLength(int length) {
    // Zero or a negative length switches the limit off.
    _maxLength = length > 0 ? length : 0;
    _maxLengthEnabled = _maxLength > 0;
    applyMaxLength();
}

// Cuts the current text at once when switched on; with a length of 0 that leaves it empty.
void TextField::setMaxLengthEnabled(bool enabled) {
    _maxLengthEnabled = enabled;
    applyMaxLength();
}

void TextField::applyMaxLength() {
    if (_maxLengthEnabled) _text = detail::firstCodePoints(_text, static_cast<size_t>(_maxLength));
}

void TextField::loadBackground(const std::string& file) { _backgroundFile = detail::checkedPicture(file, *this); }

bool TextField::isAttached() const { return Keyboard::getAttachedField() == this; }

bool TextField::attachWithIME() {
    if (isAttached()) return true;
    // Our own delegate is asked first, so a refusal leaves the other box attached. The other box
    // may refuse to let go as well, and then nothing changes.
    if (_delegate && !_delegate->allowAttach(this)) return false;
    if (TextField* other = Keyboard::getAttachedField())
        if (!other->detachWithIME()) return false;
    Keyboard::setAttachedField(this);
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
    return true;
}

bool TextField::detachWithIME() {
    if (!isAttached()) return false;
    if (_delegate && !_delegate->allowDetach(this)) return false;
    // Cleared before the delegate is told, so in that callback the box already counts as detached
    // and another can be attached.
    Keyboard::setAttachedField(nullptr);
    if (_delegate) _delegate->editBoxEditingDidEnd(this);
    return true;
}

void TextField::touchDownAction(Ref*, TouchEventType type) {
    if (type == TouchEventType::ENDED) attachWithIME();
}

void TextField::releaseUpEvent() {
    Widget::releaseUpEvent();
    // The tap's own callback may have taken the box off the screen.
    if (isRunning()) touchDownAction(this, TouchEventType::ENDED);
}

bool TextField::insertText(const std::string& text) {
    if (!isAttached() || text.empty()) return false;
    std::string piece = text;
    if (_maxLengthEnabled) {
        const size_t used = detail::countCodePoints(_text);
        // Compared before subtracting, as the unsigned difference would wrap. With a limit of 5
        // and 3 used, room is 2 and "wxyz" is cut to "wx".
        const size_t room = used < static_cast<size_t>(_maxLength) ? static_cast<size_t>(_maxLength) - used : 0;
        piece = detail::firstCodePoints(piece, room);
        if (piece.empty()) return false;
    }
    // The delegate sees the piece after cutting, exactly what would be appended. A full box has
    // already returned false without asking.
    if (_delegate && !_delegate->allowInsertText(this, piece)) return false;
    _text += piece;
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
    return true;
}

bool TextField::deleteBackward() {
    if (!isAttached() || _text.empty()) return false;
    // Shortened in a copy, so a refusal leaves the text as it was.
    std::string shorter = _text;
    const std::string deleted = detail::popLastCodePoint(shorter);
    if (_delegate && !_delegate->allowDeleteBackward(this, deleted)) return false;
    _text = shorter;
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
    return true;
}

// True means the box ended up detached; false after an attached start means the delegate refused
// to let it close.
bool TextField::pressReturn() {
    if (!isAttached()) return false;
    if (_delegate) _delegate->editBoxReturn(this);
    // The delegate may have closed the keyboard itself.
    return !isAttached() || detachWithIME();
}

void TextField::onExit() {
    // Leaving the scene cannot be refused, so allowDetach() is not asked, but the delegate still
    // hears that editing ended.
    if (isAttached()) {
        Keyboard::setAttachedField(nullptr);
        if (_delegate) _delegate->editBoxEditingDidEnd(this);
    }
    Widget::onExit();
}

}  // namespace engine

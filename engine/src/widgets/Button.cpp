/*
 * A touchable widget with up to three pictures, one of which is current at a time. The loaders
 * store file names, and getCurrentFile() picks among them from the enabled, bright and highlighted
 * state that Widget maintains.
 */
#include "engine/Button.h"

#include "Picture.h"
#include "TextHelpers.h"

namespace engine {

Button* Button::create() { return createAutoreleased<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    Button* button = create();
    if (button) button->loadTextures(normal, pressed, disabled);
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTouchEnabled(true);
    return true;
}

std::string Button::describe() const {
    return Widget::describe() + " picture=\"" + getCurrentFile() + "\" title=" + detail::quotedForLine(_titleText);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

// This picture alone sets the button's size; the pressed and disabled ones are merely checked for
// being loadable.
void Button::loadTextureNormal(const std::string& file) { detail::showPicture(*this, file, _normalFile); }

void Button::loadTexturePressed(const std::string& file) { _pressedFile = detail::checkedPicture(file, *this); }

void Button::loadTextureDisabled(const std::string& file) { _disabledFile = detail::checkedPicture(file, *this); }

// The disabled look goes before the pressed one, and an empty name falls through to the next test.
// A dimmed button without a disabled picture thus shows the pressed one while it is held.
const std::string& Button::getCurrentFile() const {
    if ((!isEnabled() || !isBright()) && !_disabledFile.empty()) return _disabledFile;
    if (isHighlighted() && !_pressedFile.empty()) return _pressedFile;
    return _normalFile;
}

}  // namespace engine

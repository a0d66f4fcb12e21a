/*
 * Passes typed text and keys to the one text box that is attached, kept in a file-wide pointer.
 * Without a box the key calls log a line and return false.
 */
#include "engine/Keyboard.h"

#include "engine/Log.h"
#include "engine/TextField.h"

namespace engine {

namespace {
// Cleared by the box itself when it detaches or dies.
TextField* s_field = nullptr;

TextField* attachedOrLog(const char* what) {
    if (!s_field) log("Keyboard: no text box is attached; %s ignored", what);
    return s_field;
}
}  // namespace

TextField* Keyboard::getAttachedField() { return s_field; }

// Just stores the pointer. Asking and telling the delegates is done by TextField, so go through
// attachWithIME() and detachWithIME() to change boxes.
void Keyboard::setAttachedField(TextField* field) { s_field = field; }

bool Keyboard::type(const std::string& text) {
    TextField* field = attachedOrLog("typing");
    return field && field->insertText(text);
}

bool Keyboard::deleteBackward() {
    TextField* field = attachedOrLog("delete");
    return field && field->deleteBackward();
}

bool Keyboard::pressReturn() {
    TextField* field = attachedOrLog("return");
    return field && field->pressReturn();
}

bool Keyboard::close() {
    TextField* field = attachedOrLog("close");
    return field && field->detachWithIME();
}

}  // namespace engine

#pragma once
// The device keyboard, headless. At most one text box is attached at a time
// (TextField::attachWithIME); tests and tools type into it from here as a
// player would, and every keystroke goes through the box's delegate.
#include <string>

namespace engine {

class TextField;

class Keyboard {
public:
    static bool isOpen() { return getAttachedField() != nullptr; }
    static TextField* getAttachedField();

    // False, with a log line when nothing is attached, when nothing changed.
    static bool type(const std::string& text);
    static bool deleteBackward();
    static bool pressReturn();
    // The keyboard's own hide key: the attached box detaches (its delegate may refuse).
    static bool close();

private:
    friend class TextField;
    static void setAttachedField(TextField* field);
};

}  // namespace engine

#pragma once
// The message line of the phone's screens (the lock, the store password, the
// store): red while it warns, black otherwise, and the three quick blinks of a
// wrong entry.
#include <string>

namespace engine {
class Text;
}

class AlartLabel {
public:
    static constexpr float BLINK_FADE = 0.1f;
    static constexpr unsigned BLINK_TIMES = 3;
    // The store's error: input ignored, the red text and its blinks after a moment,
    // the default text back in black later.
    static constexpr float ERROR_BLOCK = 1.5f;
    static constexpr float ERROR_DELAY = 0.2f;
    static constexpr float ERROR_SECONDS = 1.5f;

    // Fades out and in over BLINK_FADE each, BLINK_TIMES times. Null-safe.
    static void blink(engine::Text* label);
    // The store password's and the store's wrong-entry message.
    static void showError(engine::Text* label, const std::string& errorText, const std::string& defaultText);
    // The text in red, or in black.
    static void setWarning(engine::Text* label, const std::string& text);
    static void setNormal(engine::Text* label, const std::string& text);
};

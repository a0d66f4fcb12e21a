/*
 * Slides the last six button numbers through a fixed window, so a wrong press needs no reset;
 * zeros from the start never match.
 */
#include "Room/Pad/RocketDrawerInput.h"

#include "engine/Widget.h"

void RocketDrawerInput::setupElements() {
    for (int n = 1; n <= BUTTON_COUNT; ++n) {
        engine::Widget* button = element(n);
        if (!button) continue;
        button->setTag(n);
        setupButton(button);
    }
}

void RocketDrawerInput::setupButton(engine::Widget* button) {
    bindElement(button, [this, button] {
        // The oldest press drops out: 0 1 1 2 3 4 and a press of 1 become 1 1 2 3 4 1.
        for (size_t i = 0; i + 1 < pressHistory.size(); ++i) pressHistory[i] = pressHistory[i + 1];
        pressHistory.back() = button->getTag();
    });
}

bool RocketDrawerInput::isEntered() const {
    return pressHistory == CORRECT_ARRAY || pressHistory == CORRECT_ARRAY_REVERSE;
}

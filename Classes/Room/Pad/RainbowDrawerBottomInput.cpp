/*
 * Shows the digits of both half pads as one row of eight and ties the two sides to the pads that
 * edit them.
 */
#include "Room/Pad/RainbowDrawerBottomInput.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ProgressManager.h"
#include "Room/Pad/InputLeft.h"
#include "Room/Pad/InputRight.h"
#include "engine/Button.h"

namespace Name = ObjectConstants::ObjectName;

void RainbowDrawerBottomInput::setupObjects() {
    bindOpen<InputLeft>(child(Name::LEFT));
    bindOpen<InputRight>(child(Name::RIGHT));
}

void RainbowDrawerBottomInput::loadLayer() {
    const bool solved = done(ProgressManager::RAINBOW_BOTTOM_SOLVED);
    // A solved lock shows the answer itself, since the entered lists are not saved and need not
    // still hold it.
    const auto& left = solved ? InputLeft::CORRECT_PASSWORDS : InputLeft::currentPasswords;
    const auto& right = solved ? InputRight::CORRECT_PASSWORDS : InputRight::currentPasswords;
    const size_t half = left.size();
    for (int n = 1; n <= DIGIT_NUM; ++n) {
        const size_t at = static_cast<size_t>(n - 1);
        // The left list fills the first buttons and the right list the rest: n = 6 gives at = 5,
        // which is right[1].
        const float digit = at < half ? left[at] : right[at - half];
        if (auto* button = dynamic_cast<engine::Button*>(child(n)))
            button->setTitleText(Vantor::Common::to_string(digit));
    }
}

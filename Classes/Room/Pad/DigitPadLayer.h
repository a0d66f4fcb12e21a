#pragma once
// A lock pad of digit buttons: each tap counts a button's digit up by one, from 9
// back to the pad's first digit, and the lock opens once the digits spell the
// answer. `Pad` names what every pad names (LockPad.h), its FIRST_DIGIT and its
// lists (DEFAULT_PASSWORDS, CORRECT_PASSWORDS, currentPasswords, of int or float).
// Digit n is the button "n" of "front", tagged n; its title shows the digit.
#include <cstddef>
#include <type_traits>

#include "Common/Common.h"
#include "Room/Pad/LockPad.h"
#include "engine/Button.h"
#include "engine/Log.h"

template <class Pad>
class DigitPadLayer : public LockPad<Pad> {
public:
    static constexpr int LAST_DIGIT = 9;

    // The button shows its entered digit, and its taps count it up.
    void setupButton(engine::Widget* widget) {
        auto* button = dynamic_cast<engine::Button*>(widget);
        const int index = widget->getTag() - 1;
        if (!button || index < 0 || static_cast<size_t>(index) >= Pad::currentPasswords.size()) {
            engine::log("%s: \"%s\" is not one of the pad's digit buttons", Pad::LAYER_NAME, widget->getName().c_str());
            return;
        }
        const size_t at = static_cast<size_t>(index);
        button->setTitleText(Vantor::Common::to_string(Pad::currentPasswords[at]));
        this->bindElement(button, [button, at] {
            using Value = typename std::remove_reference<decltype(Pad::currentPasswords[0])>::type;
            const Value digit = read<Value>(button->getTitleText());
            const Value next = digit >= LAST_DIGIT ? static_cast<Value>(Pad::FIRST_DIGIT) : digit + 1;
            button->setTitleText(Vantor::Common::to_string(next));
            Pad::currentPasswords[at] = static_cast<Value>(Vantor::Common::stoi(button->getTitleText()));
        });
    }

protected:
    // The buttons "1" to the number of start values, tagged with their numbers.
    void setupElements() override {
        for (size_t n = 1; n <= Pad::DEFAULT_PASSWORDS.size(); ++n) {
            if (engine::Widget* button = this->element(static_cast<int>(n))) {
                button->setTag(static_cast<int>(n));
                setupButton(button);
            }
        }
    }
    bool isEntered() const override { return Pad::currentPasswords == Pad::CORRECT_PASSWORDS; }

private:
    template <class Value>
    static Value read(const std::string& title) {
        if constexpr (std::is_floating_point<Value>::value)
            return Vantor::Common::stof(title);
        else
            return Vantor::Common::stoi(title);
    }
};

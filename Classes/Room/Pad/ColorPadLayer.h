#pragma once
// A lock pad of colour swatches: each tap tints a swatch with the next colour of
// the pad's palette, wrapping from the last colour to the neutral 0, and the lock
// opens once every swatch shows its colour of the answer. `Pad` names what every
// pad names (LockPad.h), its palette (PALETTE) and its lists of ColorType
// (DEFAULT_COLOR_TYPES, CORRECT_COLOR_TYPES, currentColorTypes); a swatch's tag
// holds its present colour index.
#include <cstddef>
#include <functional>
#include <string>

#include "Common/Common.h"
#include "Room/Pad/LockPad.h"
#include "engine/Log.h"
#include "engine/Widget.h"

template <class Pad>
class ColorPadLayer : public LockPad<Pad> {
public:
    // The RGB colour of a palette index; the neutral colour (logged) off the palette.
    static engine::Color3B getColor(int colorIndex) {
        if (colorIndex < 0 || static_cast<size_t>(colorIndex) >= Pad::PALETTE.size()) {
            engine::log("%s::getColor: no colour %d in the palette", Pad::LAYER_NAME, colorIndex);
            return Pad::PALETTE[0];
        }
        return Pad::PALETTE[static_cast<size_t>(colorIndex)];
    }

    // The swatch shows its entered colour, and its taps move it on.
    void setupButton(engine::Widget* swatch) {
        const int index = Vantor::Common::stoi(swatch->getName()) - 1;
        if (index < 0 || static_cast<size_t>(index) >= Pad::currentColorTypes.size()) {
            engine::log("%s: swatch \"%s\" is not one of the pad's", Pad::LAYER_NAME, swatch->getName().c_str());
            return;
        }
        const int value = static_cast<int>(Pad::currentColorTypes[static_cast<size_t>(index)]);
        swatch->setTag(value);
        swatch->setColor(getColor(value));
        bindSwatch(swatch, [swatch, index] {
            const int last = static_cast<int>(Pad::PALETTE.size()) - 1;
            const int next = swatch->getTag() >= last ? 0 : swatch->getTag() + 1;
            Pad::currentColorTypes[static_cast<size_t>(index)] = static_cast<typename Pad::ColorType>(next);
            swatch->setColor(getColor(next));
            swatch->setTag(next);
        });
    }

protected:
    // The swatches "1" to the number of start values.
    void setupElements() override {
        for (size_t n = 1; n <= Pad::DEFAULT_COLOR_TYPES.size(); ++n)
            if (engine::Widget* swatch = this->element(static_cast<int>(n))) setupButton(swatch);
    }
    bool isEntered() const override { return Pad::currentColorTypes == Pad::CORRECT_COLOR_TYPES; }

    // Where a swatch takes its taps: on the swatch itself.
    virtual void bindSwatch(engine::Widget* swatch, const std::function<void()>& advance) {
        this->bindElement(swatch, advance);
    }
};

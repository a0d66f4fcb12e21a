#pragma once
// A lock pad of bars: each tap moves a bar to its next position, wrapping from the
// last position to the first, and the lock opens once every bar stands in its
// position of the answer. A bar's tag holds its position; its pictures "1" to
// LAST_POSITION show the bar in each position, exactly the one whose number is the
// position (so position 0 shows none). `Pad` names what every pad names (LockPad.h),
// its FIRST_POSITION and LAST_POSITION and its lists of int (DEFAULT_BAR_LIST,
// CORRECT_BAR_LIST, currentBarList).
#include <cstddef>

#include "Common/Common.h"
#include "Room/Pad/LockPad.h"
#include "engine/Log.h"
#include "engine/Widget.h"

template <class Pad>
class BarPadLayer : public LockPad<Pad> {
public:
    // The bar shows its position, and its taps move it on.
    void setupButton(engine::Widget* bar) {
        this->showNumbered(bar, bar->getTag(), Pad::LAST_POSITION);
        const int index = Vantor::Common::stoi(bar->getName()) - 1;
        if (index < 0 || static_cast<size_t>(index) >= Pad::currentBarList.size()) {
            engine::log("%s: bar \"%s\" is not one of the pad's", Pad::LAYER_NAME, bar->getName().c_str());
            return;
        }
        this->bindElement(bar, [this, bar, index] {
            const int next = bar->getTag() >= Pad::LAST_POSITION ? Pad::FIRST_POSITION : bar->getTag() + 1;
            this->showNumbered(bar, next, Pad::LAST_POSITION);
            bar->setTag(next);
            Pad::currentBarList[static_cast<size_t>(index)] = next;
        });
    }

protected:
    // The bars "1" to the number of start values, each where it was left.
    void setupElements() override {
        for (size_t n = 1; n <= Pad::DEFAULT_BAR_LIST.size(); ++n) {
            engine::Widget* bar = this->element(static_cast<int>(n));
            if (!bar) continue;
            bar->setTag(Pad::currentBarList[n - 1]);
            setupButton(bar);
        }
    }
    bool isEntered() const override { return Pad::currentBarList == Pad::CORRECT_BAR_LIST; }
};

#pragma once
// The six colour pads on the play screen: their entered lists back at the start
// around each test, swatches found and tapped by number, and what each pad waits
// for besides its answer.
#include <gtest/gtest.h>

#include "../CloseUpFixture.h"
#include "Room/Pad/CrocodileDrawerBottomInput.h"
#include "Room/Pad/CrocodileDrawerCenterInput.h"
#include "Room/Pad/CurryDrawerInput.h"
#include "Room/Pad/DoorInput.h"
#include "Room/Pad/GreenBoxInput.h"
#include "Room/Pad/SoftCreamInput.h"
#include "engine/Widget.h"

// What a pad needs besides its answer, by pad.
template <class Pad>
struct PadRequirement {
    static constexpr bool NONE = true;
    static void meet() {}
};
template <>
struct PadRequirement<SoftCreamInput> {
    static constexpr bool NONE = false;
    static void meet() { ItemManager::getInstance()->getItem(1001)->use(); }
};
template <>
struct PadRequirement<CrocodileDrawerCenterInput> {
    static constexpr bool NONE = false;
    static void meet() { ItemManager::getInstance()->getItem(1001)->use(); }
};
template <>
struct PadRequirement<CurryDrawerInput> {
    static constexpr bool NONE = false;
    static void meet() {
        ProgressManager::getInstance()->getCondition(2003)->complate();
        ProgressManager::getInstance()->getCondition(2004)->complate();
    }
};

class ColorPadTest : public PadResetTest {
protected:
    static engine::Widget* swatch(const ObjectLayer* pad, int number) {
        return pad->getPoints().at(0)->getChildByName<engine::Widget*>(std::to_string(number));
    }
    // Taps swatch `number` `times` times.
    void tapSwatch(const ObjectLayer* pad, int number, int times = 1) {
        for (int i = 0; i < times; ++i) tapOn(swatch(pad, number));
    }
    // Every swatch tapped round to its colour of the answer; swatches whose answer is
    // 0 go round the whole palette once.
    template <class Pad>
    void enterAnswer(const Pad* pad) {
        for (size_t n = 0; n < Pad::CORRECT_COLOR_TYPES.size(); ++n) {
            const int answer = static_cast<int>(Pad::CORRECT_COLOR_TYPES[n]);
            tapSwatch(pad, static_cast<int>(n) + 1, answer == 0 ? static_cast<int>(Pad::PALETTE.size()) : answer);
        }
    }
};

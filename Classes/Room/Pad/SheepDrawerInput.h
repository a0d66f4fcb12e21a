#pragma once
// Lock pad: one of the sheep drawer's three flag panels, two dials each (dial 1
// takes 1 to 5, dial 2 takes 1 to 6). The lock opens when all six dials of the
// three panels are right, with the binoculars held and the rocket launched; the
// pad of whichever panel completes it solves, and pops the panel view with it.
// Entered values live here for the whole run: kept across openings, not saved,
// set back to the start values by a new game.
#include <array>
#include <cstdint>

#include "Common/EnteredValues.h"
#include "Manager/ProgressManager.h"
#include "Room/Pad/LockPad.h"

class SheepDrawerInput : public LockPad<SheepDrawerInput> {
public:
    static constexpr int PANEL_COUNT = 3;
    using Panel = std::array<int32_t, 2>;
    using Flags = std::array<Panel, PANEL_COUNT>;

    static constexpr const char* LAYER_NAME = "SheepDrawerInput.csb";
    static constexpr int CONDITION = ProgressManager::SHEEP_DRAWER_SOLVED;
    // The pad and the panel view it was opened from.
    static constexpr int VIEWS_POPPED = 2;
    // The last value of dial "1" and of dial "2"; both start their cycle at 1.
    static constexpr std::array<int32_t, 2> LAST_VALUES = {5, 6};

    static constexpr Flags DEFAULT_FLAGS = {{{5, 5}, {2, 2}, {4, 4}}};
    static constexpr Flags CORRECT_FLAGS = {{{1, 1}, {3, 3}, {1, 6}}};
    inline static EnteredValues<Flags> currentFlags{DEFAULT_FLAGS};

    // The pad of panel 0, 1 or 2; null when init fails (or the panel is not one of the three).
    static SheepDrawerInput* createWithIndex(int panel);
    using LockPad::init;
    // The panel, then the pad's init.
    bool init(int panel);
    // The dial shows its value, and its taps move it on.
    void setupButton(engine::Widget* dial);

    // The pictures of a dial ("1" or "2") that show its value.
    static int pictureCount(int dial) { return LAST_VALUES[dial == 2 ? 1 : 0]; }

protected:
    // The panel's colour and its dials "1" and "2".
    void setupElements() override;
    bool isEntered() const override { return currentFlags == CORRECT_FLAGS; }
    bool isRequirementMet() const override;
    void onSolved() override;

private:
    int panelIndex = 0;
};

/*
 * Draws the six dials from the flag table that the panel pads write, and opens the pad of a tapped
 * panel. setupObjects() gathers the panels that loadLayer() walks, so it has to run first.
 */
#include "Room/Pad/SheepDrawerInputView.h"

#include "Manager/ProgressManager.h"
#include "Room/Pad/SheepDrawerInput.h"
#include "engine/Widget.h"

void SheepDrawerInputView::setupObjects() {
    for (int i = 0; i < PANEL_COUNT; ++i) {
        engine::Widget* panel = child(i + 1);
        if (!panel) continue;
        panels.pushBack(panel);
        bindTap(panel, [this, i] {
            // Checked at the tap, not at binding, because the lock can be solved in between.
            if (!done(ProgressManager::SHEEP_DRAWER_SOLVED)) showNextLayer(SheepDrawerInput::createWithIndex(i));
        });
    }
}

void SheepDrawerInputView::loadLayer() {
    const SheepDrawerInput::Flags& flags =
        done(ProgressManager::SHEEP_DRAWER_SOLVED) ? SheepDrawerInput::CORRECT_FLAGS : SheepDrawerInput::currentFlags;
    for (engine::Widget* panel : panels) {
        // The name gives the index, so panel "3" reads flags[2] even when a missing panel has
        // shortened the list.
        const size_t i = static_cast<size_t>(Vantor::Common::stoi(panel->getName()) - 1);
        for (int dial = 1; dial <= 2; ++dial)
            if (engine::Widget* shown = child(panel, Vantor::Common::to_string(dial)))
                showNumbered(shown, flags[i][static_cast<size_t>(dial - 1)], SheepDrawerInput::pictureCount(dial));
    }
}

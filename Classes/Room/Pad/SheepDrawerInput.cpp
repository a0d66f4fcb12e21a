/*
 * Edits the two dials of one panel inside a flag table that all three panels share, so the entered
 * check covers the other panels without their pads being open. Each tap moves a dial's picture,
 * its tag and its table entry together.
 */
#include "Room/Pad/SheepDrawerInput.h"

#include "Common/Common.h"
#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "engine/Log.h"
#include "engine/Widget.h"

namespace {
// Panel 0 keeps the colour of its scene file.
const engine::Color3B PANEL_COLORS[] = {engine::Color3B(171, 128, 69), engine::Color3B(100, 100, 100)};
}  // namespace

SheepDrawerInput* SheepDrawerInput::createWithIndex(int panel) {
    return engine::createAutoreleased<SheepDrawerInput>(panel);
}

bool SheepDrawerInput::init(int panel) {
    if (panel < 0 || static_cast<size_t>(panel) >= currentFlags.size()) {
        engine::log("SheepDrawerInput: no panel %d; the sheep lock has panels 0 to 2", panel);
        return false;
    }
    // Must be set before init(), which runs setupElements(); that reads it for the colour and the
    // dials' values.
    panelIndex = panel;
    return init();
}

void SheepDrawerInput::setupElements() {
    // Shifted by one because panel 0 has no entry: panel 2 takes PANEL_COLORS[1].
    if (panelIndex > 0)
        if (engine::Widget* obj = child(ObjectConstants::ObjectName::OBJ)) obj->setColor(PANEL_COLORS[panelIndex - 1]);
    for (int n = 1; n <= 2; ++n) {
        engine::Widget* dial = element(n);
        if (!dial) continue;
        // The tag holds the dial's value here, not its number, and must be set before
        // setupButton() draws from it.
        dial->setTag(currentFlags[static_cast<size_t>(panelIndex)][static_cast<size_t>(n - 1)]);
        setupButton(dial);
    }
}

void SheepDrawerInput::setupButton(engine::Widget* dial) {
    // The dial's number comes from its name, as the tag is taken by the value.
    const int number = Vantor::Common::stoi(dial->getName());
    if (number != 1 && number != 2) {
        engine::log("SheepDrawerInput: dial \"%s\" is not one of the panel's", dial->getName().c_str());
        return;
    }
    showNumbered(dial, dial->getTag(), pictureCount(number));
    bindElement(dial, [this, dial, number] {
        // Past the last picture it starts again at 1: dial 1 goes from 5 to 1, dial 2 from 6 to 1.
        const int next = dial->getTag() >= pictureCount(number) ? 1 : dial->getTag() + 1;
        showNumbered(dial, next, pictureCount(number));
        dial->setTag(next);
        currentFlags[static_cast<size_t>(panelIndex)][static_cast<size_t>(number - 1)] = next;
    });
}

bool SheepDrawerInput::isRequirementMet() const { return got(ItemManager::BINOCULARS) && done(ProgressManager::ROCKET_LAUNCHED); }

void SheepDrawerInput::onSolved() {
    // Both rainbow chest locks also require the binoculars, so they are taken away here only if
    // those locks are already solved.
    if (done(ProgressManager::RAINBOW_TOP_SOLVED) && done(ProgressManager::RAINBOW_BOTTOM_SOLVED))
        ItemManager::removeItem(ItemManager::BINOCULARS);
}

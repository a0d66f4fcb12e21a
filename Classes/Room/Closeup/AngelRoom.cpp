/*
 * Links the room's widgets to their taps in setupObjects and lets loadLayer choose, from progress,
 * what is seen outside. The window answers to either pair of binoculars while it is selected, each
 * leading to its own view. The lookups come first, because the taps and loadLayer both work on the
 * pointers they fill.
 */
#include "Room/Closeup/AngelRoom.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Room/Closeup/Angel.h"
#include "Room/Closeup/Cloud.h"
#include "Room/Closeup/FloatingAnimal.h"
#include "Room/Closeup/Table.h"
#include "Room/Closeup/WindowSquirrel.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

namespace {
constexpr float SWAY_SECONDS = 1.0f;
}  // namespace

void AngelRoom::setupObjects() {
    table = child(Name::OBJ);
    window = child(Name::WINDOW);
    foot = child(Name::FOOT);
    angel = child(Name::ANGEL);
    outside = rootChild(Name::OBJ);
    moon = rootChild(Name::MOON);
    // The bonus hangs under the moon, so it is looked up from there; without a moon it stays null
    // and setShown skips it.
    bonus = moon ? child(moon, Name::BONUS) : nullptr;
    runVisibilityBlink({foot}, FOOT_BLINK);
    bindOpen<Table>(table);
    bindTap(window, [this] {
        if (selectedItem({ItemManager::BINOCULARS}))
            showNextLayer(Cloud::create());
        else if (selectedItem({ItemManager::SECOND_BINOCULARS}))
            showNextLayer(WindowSquirrel::create());
    });
    bindTap(angel, [this] {
        Angel* mirrored = Angel::create();
        if (!mirrored) return;
        // Seen from this side of the wall.
        mirrored->setScaleX(-1.0f);
        mirrored->setIceCream();
        showNextLayer(mirrored);
    });
}

void AngelRoom::loadLayer() {
    const bool cleared = isSecondPlaythrough();
    setShown(moon, cleared);
    setShown(outside, !cleared);
    setShown(bonus, !got(ItemManager::SQUIRREL));
    if (FloatingAnimal::isIdle(moon)) FloatingAnimal::sway(moon, SWAY_SECONDS);
}

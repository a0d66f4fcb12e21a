/*
 * Sets up a drawer with a single item and leaves its lock to loadLockedDrawer. The solved state is
 * read from a ProgressManager condition, not from the pad class.
 */
#include "Room/Closeup/SheepDrawer.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Room/Pad/SheepDrawerInput.h"
#include "Room/Pad/SheepDrawerInputView.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void SheepDrawer::setupObjects() {
    engine::Widget* openPicture = child(Name::OPEN);
    engine::Widget* item = child(Name::ITEM);
    input = child(Name::INPUT);
    drawer.setOpenPicture(openPicture);
    drawer.addItem(item, ItemManager::ICE_CATCHER);

    bindOpen<SheepDrawerInputView>(input);
    bindDrawerToggle();
    setItemEvent(ItemManager::ICE_CATCHER, item);
}

// Uses the input widget found by setupObjects, which therefore has to run first.
void SheepDrawer::loadLayer() {
    loadLockedDrawer(input, ProgressManager::SHEEP_DRAWER_SOLVED, OPENED_ONCE);
}

/*
 * Sets up a locked drawer with two items through the shared drawer code and draws the pad's bars
 * on the picture. The bars are drawn anew on each load, after the lock has been handled.
 */
#include "Room/Closeup/SofaDrawer.h"

#include <string>

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Room/Closeup/PinkBottle.h"
#include "Room/Pad/SofaDrawerInput.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void SofaDrawer::setupObjects() {
    engine::Widget* openPicture = child(Name::OPEN);
    item = child(Name::ITEM);
    item2 = child(std::string(Name::ITEM) + "2");
    obj = child(Name::OBJ);
    input = child(Name::INPUT);
    drawer.setOpenPicture(openPicture);
    drawer.addItem(item, ItemManager::KEY);
    // The flag marks the cone as the second playthrough's item.
    drawer.addItem(item2, ItemManager::SECOND_CONE, true);
    drawer.addShutPicture(obj);

    bindOpen<SofaDrawerInput>(input);
    bindOpen<PinkBottle>(obj);
    bindDrawerToggle();
    setItemEvent(ItemManager::KEY, item);
    setItemEvent(ItemManager::SECOND_CONE, item2);
}

void SofaDrawer::loadLayer() {
    loadLockedDrawer(input, SofaDrawerInput::CONDITION, OPENED_ONCE);
    // Both lists are static members of the pad class, so the bars can be drawn without a pad being
    // open.
    if (done(SofaDrawerInput::CONDITION))
        showBarHint(front(), SofaDrawerInput::CORRECT_BAR_LIST, SofaDrawerInput::LAST_POSITION);
    else
        showBarHint(front(), SofaDrawerInput::currentBarList, SofaDrawerInput::LAST_POSITION);
}

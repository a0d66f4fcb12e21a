/*
 * Fills the shared drawer with this scene's pictures and binds its pad, its toggle and the item
 * pick-ups. Each refresh then hands the pad's condition and the one-shot id to loadLockedDrawer(),
 * which decides whether the pad or the open picture shows.
 */
#include "Room/Closeup/CurryDrawer.h"

#include <string>

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Room/Closeup/PinkCar.h"
#include "Room/Pad/CurryDrawerInput.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void CurryDrawer::setupObjects() {
    input = child(Name::INPUT);
    engine::Widget* obj = child(Name::OBJ);
    engine::Widget* openPicture = child(Name::OPEN);
    engine::Widget* item = child(Name::ITEM);
    engine::Widget* item2 = child(std::string(Name::ITEM) + "2");
    // bindDrawerToggle() below asks the drawer for this picture, so it has to be set first.
    drawer.setOpenPicture(openPicture);
    drawer.addItem(item, ItemManager::RAIL);
    drawer.addItem(item2, ItemManager::SECOND_HAIR_CLIPPER, true);
    drawer.addShutPicture(obj);
    bindOpen<CurryDrawerInput>(input);
    bindOpen<PinkCar>(obj);
    bindDrawerToggle();
    if (item) setItemEvent(ItemManager::RAIL, item);
    if (item2) setItemEvent(ItemManager::SECOND_HAIR_CLIPPER, item2);
}

void CurryDrawer::loadLayer() { loadLockedDrawer(input, CurryDrawerInput::CONDITION, OPENED_ONCE); }

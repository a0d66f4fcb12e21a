/*
 * Joins a Drawer to its colour pad and to the two items inside. Solving the pad makes the drawer
 * open by itself once; after that, taps on the open picture toggle it.
 */
#include "Room/Closeup/CurryDrawer.h"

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
    drawer.setOpenPicture(openPicture);
    drawer.addItem(item, ItemManager::RAIL);
    drawer.addItem(item2, SECOND_HAIR_CLIPPER, true);
    // The car is both a shut picture and a link, so it is hidden, and out of the way, while the
    // drawer is open.
    drawer.addShutPicture(obj);
    bindOpen<CurryDrawerInput>(input);
    bindOpen<PinkCar>(obj);
    bindToggle(openPicture, [this] { open(); }, [this] { close(); });
    if (item) setItemEvent(ItemManager::RAIL, item);
    if (item2) setItemEvent(SECOND_HAIR_CLIPPER, item2);
}

void CurryDrawer::loadLayer() {
    const bool solved = done(CurryDrawerInput::CONDITION);
    playOnce(solved, OPENED_ONCE, [this] { open(); });
    // This sets visibility, not the opacity that Drawer uses as its state, and it is read after
    // playOnce() so that a first opening counts.
    setShown(drawer.getOpenPicture(), done(OPENED_ONCE));
    setShown(input, !solved);
}

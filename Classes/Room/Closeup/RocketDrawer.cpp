/*
 * Describes a locked drawer to the shared drawer code: its open picture, the items inside and what
 * stands on the front. Each load then passes the lock to loadLockedDrawer.
 */
#include "Room/Closeup/RocketDrawer.h"

#include <string>

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Room/Closeup/BlueCar.h"
#include "Room/Pad/RocketDrawerInput.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void RocketDrawer::setupObjects() {
    engine::Widget* openPicture = child(Name::OPEN);
    engine::Widget* item = child(Name::ITEM);
    engine::Widget* item2 = child(std::string(Name::ITEM) + "2");
    engine::Widget* car = child(Name::CAR);
    // Only the lock widget is kept as a member, because loadLayer needs it again.
    input = child(Name::INPUT);
    drawer.setOpenPicture(openPicture);
    drawer.addItem(item, ItemManager::ROCKET_BATTERY);
    // The true flag marks the second playthrough's item.
    drawer.addItem(item2, ItemManager::SECOND_BATTERY, true);
    drawer.addShutPicture(car);

    bindOpen<BlueCar>(car);
    bindOpen<RocketDrawerInput>(input);
    bindDrawerToggle();
    setItemEvent(ItemManager::ROCKET_BATTERY, item);
    setItemEvent(ItemManager::SECOND_BATTERY, item2);
}

void RocketDrawer::loadLayer() {
    loadLockedDrawer(input, RocketDrawerInput::CONDITION, OPENED_ONCE);
}

/*
 * Binds one widget as the pick-up for two item types, one per playthrough.
 */
#include "Room/Closeup/RemoconBlue.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "engine/Widget.h"

void RemoconBlue::setupObjects() {
    bindPickUp(child(ObjectConstants::ObjectName::OBJ), ItemManager::BLUE_REMOTE, ItemManager::SECOND_BLUE_REMOTE);
}

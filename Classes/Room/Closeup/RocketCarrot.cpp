/*
 * Hands the carrot's widget to setItemEvent and keeps no state of its own.
 */
#include "Room/Closeup/RocketCarrot.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "engine/Widget.h"

void RocketCarrot::setupObjects() { setItemEvent(ItemManager::CARROT, child(ObjectConstants::ObjectName::ITEM)); }

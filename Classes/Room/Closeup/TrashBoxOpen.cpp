/*
 * Ties the one picture inside the box to the hair clipper item.
 */
#include "Room/Closeup/TrashBoxOpen.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "engine/Widget.h"

void TrashBoxOpen::setupObjects() { setItemEvent(ItemManager::HAIR_CLIPPER, child(ObjectConstants::ObjectName::ITEM)); }

/*
 * Offers the hair clipper as an item under id 1020.
 */
#include "Room/Closeup/TrashBoxOpen.h"

#include "Constants/ObjectConstants.h"
#include "engine/Widget.h"

void TrashBoxOpen::setupObjects() { setItemEvent(HAIR_CLIPPER, child(ObjectConstants::ObjectName::ITEM)); }

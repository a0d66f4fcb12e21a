/*
 * Ties the match stick and the cat to the widgets that stand for them.
 */
#include "Room/Closeup/BedTrain.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "engine/Widget.h"

void BedTrain::setupObjects() {
    setItemEvent(ItemManager::MATCH_STICK, child(ObjectConstants::ObjectName::OBJ));
    setBonusGameItem(ItemManager::CAT, child(ObjectConstants::ObjectName::BONUS));
}

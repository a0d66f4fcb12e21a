/*
 * Binds one coin widget to two item types, so each playthrough has its own.
 */
#include "Room/Closeup/SheepCoin.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "engine/Widget.h"

void SheepCoin::setupObjects() {
    bindPickUp(child(ObjectConstants::ObjectName::OBJ), ItemManager::FIRST_COIN, ItemManager::AGAIN_COIN);
}

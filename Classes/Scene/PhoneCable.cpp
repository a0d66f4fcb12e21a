/*
 * Hands initAsPart the two part types and a callback to changeItem, which combines both parts into
 * the finished item.
 */
#include "Scene/PhoneCable.h"

#include "Manager/ItemManager.h"

PhoneCable* PhoneCable::createWithItemType(int type) { return make<PhoneCable>(type); }

bool PhoneCable::initWithItemType(int type) {
    return initAsPart(type, ItemManager::CABLE, ItemManager::PHONE, [this] { changeItem(); });
}

void PhoneCable::changeItem() { combine(ItemManager::PHONE, ItemManager::CABLE, ItemManager::PHONE_CABLE); }

/*
 * Hands its two part types and the result to ItemLayer, whose initAsPart judges the tap and whose
 * combine makes the exchange.
 */
#include "Scene/IceCream.h"

#include "Manager/ItemManager.h"

namespace {
constexpr int ICE_CREAM_CONE = ItemManager::ICE_CONE;
}  // namespace

IceCream* IceCream::createWithItemType(int type) { return make<IceCream>(type); }

bool IceCream::initWithItemType(int type) {
    return initAsPart(type, ItemManager::CONE, ItemManager::ICE, [this] { changeItem(); });
}

void IceCream::changeItem() { combine(ItemManager::CONE, ItemManager::ICE, ICE_CREAM_CONE); }

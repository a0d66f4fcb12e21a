/*
 * Gives ItemLayer the two part numbers and the result; the tap check, item changes and picture
 * change all happen there.
 */
#include "Scene/IceCream.h"

#include "Manager/ItemManager.h"

namespace {
constexpr int CONE = 1013;
constexpr int ICE = 1014;
constexpr int ICE_CREAM_CONE = ItemManager::ICE_CONE;
}  // namespace

IceCream* IceCream::createWithItemType(int type) { return make<IceCream>(type); }

bool IceCream::initWithItemType(int type) { return initAsPart(type, CONE, ICE, [this] { changeItem(); }); }

void IceCream::changeItem() { combine(CONE, ICE, ICE_CREAM_CONE); }

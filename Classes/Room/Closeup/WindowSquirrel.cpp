/*
 * Rocks the moon and binds the squirrel, which is looked up inside the moon and so rocks with it.
 * Without the moon nothing is set up.
 */
#include "Room/Closeup/WindowSquirrel.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Room/Closeup/FloatingAnimal.h"
#include "engine/Widget.h"

namespace {
constexpr float SWAY_SECONDS = 1.0f;
}  // namespace

void WindowSquirrel::setupObjects() {
    engine::Widget* moon = child(ObjectConstants::ObjectName::OBJ);
    if (!moon) return;
    FloatingAnimal::sway(moon, SWAY_SECONDS);
    if (engine::Widget* bonus = child(moon, ObjectConstants::ObjectName::BONUS))
        setBonusGameItem(ItemManager::SQUIRREL, bonus);
}

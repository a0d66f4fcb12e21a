/*
 * Starts two motions on one picture, a sway and a drift, then binds it as the giraffe item so that
 * it can be taken while moving. Without the picture nothing is set up.
 */
#include "Room/Closeup/WindowGiraffe.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Room/Closeup/FloatingAnimal.h"
#include "engine/Widget.h"

namespace {
const engine::Vec2 DRIFT_TO(256, -50);
const engine::Vec2 DRIFT_FROM(256, 1050);
constexpr float DRIFT_SECONDS = 10.0f;
constexpr float SWAY_SECONDS = 2.0f;
}  // namespace

void WindowGiraffe::setupObjects() {
    engine::Widget* obj = child(ObjectConstants::ObjectName::OBJ);
    if (!obj) return;
    FloatingAnimal::sway(obj, SWAY_SECONDS);
    FloatingAnimal::drift(obj, DRIFT_TO, DRIFT_FROM, DRIFT_SECONDS);
    setBonusGameItem(ItemManager::GIRAFFE, obj);
}

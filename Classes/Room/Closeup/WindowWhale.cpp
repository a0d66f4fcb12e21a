#include "Room/Closeup/WindowWhale.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

namespace {

const engine::Vec2 SWIM_END(850, 415);
const engine::Vec2 SWIM_START(-330, 155);

}  // namespace

void WindowWhale::setupObjects() {
    engine::Widget* obj = child(ObjectConstants::ObjectName::OBJ);
    if (!obj) return;
    obj->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(CROSSING, SWIM_END), engine::Place::create(SWIM_START), nullptr)));
    // Bound after the swim starts: a tap hits the whale where it is drawn.
    setBonusGameItem(ItemManager::WHALE, obj);
}

#include "Scene/DoorAction.h"

#include "Common/ChildLookup.h"
#include "Common/PlayScreen.h"
#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

namespace {
constexpr const char* OWNER = "DoorAction";
}  // namespace

DoorAction* DoorAction::create() { return engine::createAutoreleased<DoorAction>(); }

bool DoorAction::init() {
    if (!initCutScene(LAYER_NAME)) return false;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::F1, 1.0f, CAR_DELAY);

    const bool cleared = ProgressManager::isCleared();
    const bool coneUsed = ItemManager::getInstance()->getItem(ItemManager::ICE_CONE)->isUse();
    if (auto* obj = ChildLookup::byName<engine::Widget>(_root, Name::OBJ, OWNER)) obj->setVisible(!coneUsed || cleared);
    if (auto* escape = ChildLookup::byName<engine::Widget>(_root, Name::ESCAPE, OWNER)) escape->setVisible(cleared);

    engine::Widget* car = ChildLookup::widgetOrStandIn(_root, Name::CAR, OWNER);
    car->runAction(engine::Sequence::create(engine::DelayTime::create(CAR_DELAY),
                                            engine::FadeOut::create(CAR_FADE_SECONDS),
                                            engine::DelayTime::create(CLOSE_DELAY),
                                            engine::CallFunc::create([this] { close(); }), nullptr));
    return true;
}

void DoorAction::close() {
    if (PlayScreen* screen = PlayScreen::running()) screen->loadObjectLayers();
    leave(0.0f, nullptr);
}

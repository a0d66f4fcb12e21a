/*
 * Plays the car's exit as one action sequence and sets up the rest of the picture from the saved
 * records. init starts the sound and the sequence; the sequence's last step calls close, which
 * refreshes the room and starts the base's fade-out.
 */
#include "Scene/DoorAction.h"

#include "Common/ChildLookup.h"
#include "Common/PlayScreen.h"
#include "Common/Records.h"
#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

DoorAction* DoorAction::create() { return engine::createAutoreleased<DoorAction>(); }

bool DoorAction::init() {
    if (!initCutScene(LAYER_NAME)) return false;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::F1, 1.0f, CAR_DELAY);

    const bool cleared = Records::isSecondPlaythrough();
    const bool coneUsed = Records::used(ItemManager::ICE_CONE);
    // Before the first clear this goes away once the cone is used; in the second playthrough it
    // shows either way.
    if (auto* obj = findChild(_root, Name::OBJ)) obj->setVisible(!coneUsed || cleared);
    if (auto* escape = findChild(_root, Name::ESCAPE)) escape->setVisible(cleared);

    engine::Widget* car = ChildLookup::widgetOrStandIn(_root, Name::CAR, this);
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

/*
 * Finds the door's pictures, binds their taps and chooses which of them show from the key and the
 * sweater's progress. The door's opacity doubles as its state: the tap handler reads it, while
 * open() and the unlock fade change it. loadLayer() leaves it alone, so a refresh does not shut an
 * opened door.
 */
#include "Room/Closeup/SweaterDoor.h"

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Room/Closeup/Airplane.h"
#include "Room/Closeup/AngelRoom.h"
#include "Room/Closeup/SweaterDoorHole.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void SweaterDoor::setupObjects() {
    obj = child(Name::OBJ);
    openDoor = child(Name::OPEN);
    sweater = child(Name::SWEATER);
    key = child(Name::KEY);
    bindTap(openDoor, [this] {
        if (openDoor->getOpacity() == 0)
            open();
        else
            showNextLayer(AngelRoom::create());
    });
    bindOpen<SweaterDoorHole>(key);
    bindOpen<Airplane>(obj);
}

void SweaterDoor::loadLayer() {
    const bool keyUsed = used(ItemManager::KEY);
    const bool uncovered = done(ProgressManager::SWEATER_TAKEN);
    setShown(openDoor, keyUsed);
    setShown(key, uncovered && !keyUsed);
    setShown(sweater, !uncovered);
    setShown(obj, !uncovered);
    playOnce(keyUsed, UNLOCKED, [this] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_OLD, 1.0f);
        // The block lasts as long as the fade, 2 s, because a tap part-way through would find the
        // opacity above 0 and enter the angel room.
        GameManager::getInstance()->beginIgnoringInteractionEvents(UNLOCK_IGNORE);
        if (openDoor) openDoor->runAction(engine::FadeIn::create(UNLOCK_FADE));
    }, UNLOCK_DELAY);
}

void SweaterDoor::open() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN, 1.0f);
    setOpaque(openDoor, true);
}

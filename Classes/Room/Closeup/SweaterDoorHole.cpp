/*
 * Spends the selected key in the keyhole, plays the turn as two overlapping pictures, and returns
 * to the door by itself. turnKey starts everything at once and the delays set the order; close
 * ends the sequence.
 */
#include "Room/Closeup/SweaterDoorHole.h"

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void SweaterDoorHole::setupObjects() {
    bindTap(child(Name::OBJ), [this] {
        if (selectedItem({ItemManager::KEY})) turnKey();
    });
}

void SweaterDoorHole::turnKey() {
    // The sound waits 2.5 s, so it falls within the second picture's fade, which runs from 2 s to
    // 3 s.
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, UNLOCK_SOUND_FACTOR,
                                             UNLOCK_SOUND_DELAY);
    GameManager::getInstance()->beginIgnoringInteractionEvents(TURN_IGNORE);
    // SweaterDoor::loadLayer tests used(KEY), so the key is spent before close() leads back there.
    ItemManager::removeItem(ItemManager::KEY);
    const std::string action = Name::ACTION_;
    if (engine::Widget* first = child(action + "1"))
        first->runAction(
            engine::Sequence::create(engine::FadeIn::create(1.0f), engine::DelayTime::create(3.0f), nullptr));
    if (engine::Widget* second = child(action + "2"))
        second->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::FadeIn::create(1.0f),
                                                   engine::DelayTime::create(1.0f), nullptr));
    // close() runs at 3.5 s and the pop follows at 4.5 s, inside the 5 s block, so a second tap
    // cannot start another turn.
    runAfter(CLOSE_DELAY, [this] { close(); });
}

void SweaterDoorHole::close() { leaveAfter(LEAVE_BLOCK); }

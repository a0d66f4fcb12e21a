/*
 * Runs the wall socket as two steps on one tap area, with the opacity of the black picture telling
 * which step is due. Both steps share the sound and the input block; a tap that does neither
 * returns before them.
 */
#include "Room/Closeup/Concent.h"

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void Concent::setupObjects() {
    black = child(Name::BLACK);
    white = child(Name::WHITE);
    bindTap(front(), [this] { tapped(); });
}

void Concent::tapped() {
    if (black && black->getOpacity() == 255) {
        black->runAction(engine::FadeOut::create(FADE));
        complete(ProgressManager::LIGHT_ON);
    } else if (takeSelectedItem({ItemManager::PHONE_CABLE, ItemManager::CABLE}) != 0) {
        if (white) white->runAction(engine::FadeIn::create(FADE));
    } else {
        return;
    }
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    GameManager::getInstance()->beginIgnoringInteractionEvents(BLOCK);
}

void Concent::loadLayer() {
    setOpaque(black, !done(ProgressManager::LIGHT_ON));
    // CABLE can also be used up by joining it to the phone, so its use counts as plugged in only
    // while PHONE_CABLE is not got.
    setOpaque(white, used(ItemManager::PHONE_CABLE) || (!got(ItemManager::PHONE_CABLE) && used(ItemManager::CABLE)));
}

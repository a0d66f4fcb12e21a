/*
 * Answers a tap on the view according to the selected item: the carrot is traded for the phone,
 * the cone is taken, and anything else is refused. feed() fades the matching picture in, and
 * loadLayer() restores it from the used items on a later visit in the first playthrough.
 */
#include "Room/Closeup/Horse.h"

#include "Common/PlayScreen.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void Horse::setupObjects() {
    ice = child(Name::ICE);
    carrot = child(Name::CARROT);
    bindTap(front(), [this] { feed(); });
}

void Horse::feed() {
    GameManager* game = GameManager::getInstance();
    if (selectedItem({ItemManager::CARROT})) {
        // The trade comes after 1.0 + 0.5 = 1.5 s, so ignoring input for 1.6 s keeps a second tap
        // from feeding the carrot again before it is removed.
        game->beginIgnoringInteractionEvents(CARROT_IGNORE);
        if (carrot)
            carrot->runAction(engine::Sequence::create(engine::FadeIn::create(CARROT_FADE),
                                                       engine::DelayTime::create(CARROT_WAIT),
                                                       engine::CallFunc::create([] {
                                                           ItemManager::removeItem(ItemManager::CARROT);
                                                           ItemManager::addItem(ItemManager::PHONE);
                                                       }),
                                                       nullptr));
    } else if (selectedItem({ItemManager::ICE_CONE})) {
        ItemManager::removeItem(ItemManager::ICE_CONE);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::DHUKUSHI, 1.0f);
        // The cone is already gone from the items; the block only lasts out the 1 s fade.
        game->beginIgnoringInteractionEvents(CONE_IGNORE);
        if (ice) ice->runAction(engine::FadeIn::create(CONE_FADE));
    } else if (!isSecondPlaythrough()) {
        // The horse refuses: a neigh, and no taps for a while.
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::NIGHT, 1.0f);
        setTouchable(front(), false);
        runAfter(REFUSAL_SECONDS, [this] { setTouchable(front(), true); });
    }
}

// After a clear both pictures stay transparent, whatever was fed before.
void Horse::loadLayer() {
    const bool cleared = isSecondPlaythrough();
    setOpaque(carrot, used(ItemManager::CARROT) && !cleared);
    setOpaque(ice, used(ItemManager::ICE_CONE) && !cleared);
}

void Horse::close() {
    // Both steps go through the play screen; without one the horse is not counted and the view
    // stays up.
    if (PlayScreen* screen = playScreen("Horse")) {
        screen->addBonusAnimal(ItemManager::HORSE, "Horse");
        screen->removeObjectLayer();
    }
}

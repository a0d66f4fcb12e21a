/*
 * Places the phone on the first tap with it selected, and opens the smartphone on later ones.
 * addPhone() changes the items, saves, and fades in the same pictures that loadLayer() sets at
 * once on a later visit.
 */
#include "Room/Closeup/Phone.h"

#include "Common/Item.h"
#include "Constants/ObjectConstants.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Phone/SmartPhoneLayer.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void Phone::setupObjects() {
    phone = child(Name::PHONE);
    display = child(Name::DISPLAY);
    block = child(Name::BLOCK);
    // The tap that places the phone lands on its own picture, which is still transparent then.
    bindTap(phone, [this] {
        if (ItemManager::getCurrentItemType() == ItemManager::PHONE)
            addPhone();
        else if (used(ItemManager::PHONE))
            showNextLayer(SmartPhoneLayer::create());
    });
}

void Phone::addPhone() {
    ItemManager::removeItem(ItemManager::PHONE);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f, SOUND_DELAY);
    GameManager::getInstance()->beginIgnoringInteractionEvents(PLACE_BLOCK);
    // From here the records read as after plugging in the phone with its cable.
    ItemManager::getInstance()->getItem(ItemManager::PHONE_CABLE)->use();
    // Saved after both the phone's removal and the cable's use, so that this save covers the two
    // together.
    CsvManager::getInstance()->saveAll();
    if (phone) {
        phone->runAction(engine::FadeIn::create(PLACE_FADE));
        phone->setTouchEnabled(true);
    }
    // The wait of 1 s lets the phone appear first; the fade then ends at 2 s, together with the
    // input block.
    if (block)
        block->runAction(engine::Sequence::create(engine::DelayTime::create(LOCK_DELAY),
                                                  engine::FadeIn::create(PLACE_FADE), nullptr));
}

void Phone::loadLayer() {
    const bool placed = used(ItemManager::PHONE);
    const bool unlocked = done(ProgressManager::PHONE_UNLOCKED);
    setOpaque(phone, placed);
    // The lock screen needs a placed phone that is still locked; once it is unlocked `display`
    // takes over.
    setOpaque(block, placed && !unlocked);
    setOpaque(display, unlocked);
}

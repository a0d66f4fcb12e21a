/*
 * Takes one of three coins on a tap, plays its drop and leaves. insert() spends the coin before
 * close() schedules the pop, because the merry-go-round below picks its stage by the coins used.
 */
#include "Room/Closeup/GreenBoxInsert.h"

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

namespace {
constexpr float COIN_FADE = 0.5f;
}  // namespace

void GreenBoxInsert::setupObjects() {
    bindTap(front(), [this] {
        // Zero means that none of the three coins is selected, and the tap does nothing.
        if (const int coin = selectedItem({ItemManager::FIRST_COIN, ItemManager::SECOND_COIN, ItemManager::AGAIN_COIN})) insert(coin);
    });
}

void GreenBoxInsert::insert(int coin) {
    GameManager::getInstance()->beginIgnoringInteractionEvents(INSERT_IGNORE);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::INSERT_COIN, 1.0f, COIN_SOUND_DELAY);
    ItemManager::removeItem(coin);
    // Three steps of 0.5 s end at 1.5 s, before the views are popped at 2 s.
    if (engine::Widget* picture = child(ObjectConstants::ObjectName::COIN))
        picture->runAction(engine::Sequence::create(engine::FadeIn::create(COIN_FADE), engine::DelayTime::create(COIN_FADE),
                                                    engine::FadeOut::create(COIN_FADE), nullptr));
    close();
}

void GreenBoxInsert::close() { leaveAfter(LEAVE_BLOCK, LEAVE_DELAY, 2); }

/*
 * Keeps the battery count in step with the saved item records and lets that count decide what a
 * new battery does. Each init rebuilds the count from the records, so batteries put in earlier
 * still count; canAddBattery is the check that belongs before addBattery, and action hands the
 * scene over to a cut scene through a factory function.
 */
#include "Scene/BlueRemocon.h"

#include "Common/Records.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "Scene/SweaterAction.h"

namespace {
constexpr float FIRST_BATTERY_BLOCK = 1.0f;
constexpr float BLOCK_SECONDS = 16.5f;
constexpr float SCENE_DELAY = 0.5f;

BaseLayer* makeSweaterAction() { return SweaterAction::create(); }
}  // namespace

bool BlueRemocon::initWithItemType(int type) {
    if (!initRemocon(type, LAYER_NAME)) return false;
    batteryCount =
        (Records::used(ItemManager::CROCODILE_BATTERY) ? 1 : 0) + (Records::used(ItemManager::ROCKET_BATTERY) ? 1 : 0);
    return true;
}

bool BlueRemocon::canAddBattery() const {
    const int selected = ItemManager::getCurrentItemType();
    return batteryCount < 2 && (selected == ItemManager::CROCODILE_BATTERY || selected == ItemManager::ROCKET_BATTERY);
}

void BlueRemocon::addBattery() {
    // Raised first, because the block and the fade below both depend on the new value: going from
    // 0 to 1 blocks for 1 s, going from 1 to 2 for LAST_BATTERY_BLOCK.
    ++batteryCount;
    ItemManager::removeItem(ItemManager::getCurrentItemType());
    GameManager::getInstance()->beginIgnoringInteractionEvents(batteryCount == 2 ? LAST_BATTERY_BLOCK
                                                                                 : FIRST_BATTERY_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    if (batteryCount == 1) fadeInLeftBattery();
    if (batteryCount == 2) fadeInLastBattery();
}

void BlueRemocon::action() {
    // The remote stays in the bar: the sweater scene takes it at its end.
    GameManager::getInstance()->createTouchBlockLayer(BLOCK_SECONDS);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_CUTE, CUTE_FACTOR);
    startCutScene(SCENE_DELAY, &makeSweaterAction, true);
}

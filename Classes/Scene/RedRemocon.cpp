/*
 * Fills in CountingRemocon's hooks for a remote whose single battery item stands for both
 * batteries, so the count jumps from 0 to 2. Inserting leaves the items in the bar; action() then
 * removes both and schedules the door scene.
 */
#include "Scene/RedRemocon.h"

#include "Common/Records.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Scene/DoorAction.h"

namespace {
constexpr float BLOCK_SECONDS = 7.0f;
constexpr float SCENE_DELAY = 1.0f;

BaseLayer* makeDoorAction() { return DoorAction::create(); }
}  // namespace

bool RedRemocon::initWithItemType(int type) {
    if (!initRemocon(type, LAYER_NAME)) return false;
    // The static count outlives any one image, so opening rebuilds it from the records: 2 for a
    // used battery, otherwise 0, even if the battery went in during an earlier view.
    batteryCount = Records::used(ItemManager::RED_BATTERY) ? 2 : 0;
    return true;
}

bool RedRemocon::canAddBattery() const {
    return batteryCount < 2 && ItemManager::getCurrentItemType() == ItemManager::RED_BATTERY;
}

void RedRemocon::addBattery() {
    // The battery stays in the bar until the action uses it.
    batteryCount = 2;
    GameManager::getInstance()->beginIgnoringInteractionEvents(LAST_BATTERY_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    fadeInLeftBattery();
    fadeInLastBattery();
}

void RedRemocon::action() {
    ItemManager::removeItem(ItemManager::RED_REMOTE);
    ItemManager::removeItem(ItemManager::RED_BATTERY);
    GameManager::getInstance()->createTouchBlockLayer(BLOCK_SECONDS);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_CUTE, CUTE_FACTOR);
    Records::complete(ProgressManager::RED_REMOTE_USED);
    startCutScene(SCENE_DELAY, &makeDoorAction, false);
}

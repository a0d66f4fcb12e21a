/*
 * Keeps no battery count: isReady() asks the records each time, and addBattery() removes the
 * battery item so that it counts as used. Later taps on the image then go straight to action(),
 * which removes SECOND_BLUE_REMOTE and schedules the door scene.
 */
#include "Scene/RedRemocon2.h"

#include "Common/Records.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Scene/DoorAction.h"

namespace {
constexpr float BLOCK_SECONDS = 7.0f;
constexpr float SCENE_DELAY = 1.0f;

// startCutScene takes a plain function returning BaseLayer*, and function pointers do not convert
// between return types, so this wrapper is passed.
BaseLayer* makeDoorAction() { return DoorAction::create(); }
}  // namespace

RedRemocon2* RedRemocon2::createWithItemType(int type) { return make<RedRemocon2>(type); }

bool RedRemocon2::initWithItemType(int type) { return initRemocon(type, LAYER_NAME); }

bool RedRemocon2::isReady() const { return Records::used(ItemManager::SECOND_BATTERY); }

bool RedRemocon2::canAddBattery() const {
    return !isReady() && ItemManager::getCurrentItemType() == ItemManager::SECOND_BATTERY;
}

void RedRemocon2::addBattery() {
    ItemManager::removeItem(ItemManager::SECOND_BATTERY);
    GameManager::getInstance()->beginIgnoringInteractionEvents(LAST_BATTERY_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    fadeInLeftBattery();
    fadeInLastBattery();
}

void RedRemocon2::action() {
    // The block starts now and the scene a second later, which leaves about six of the seven
    // seconds for the scene.
    GameManager::getInstance()->createTouchBlockLayer(BLOCK_SECONDS);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_CUTE, CUTE_FACTOR);
    Records::complete(ProgressManager::SECOND_RED_REMOTE_USED);
    ItemManager::removeItem(ItemManager::SECOND_BLUE_REMOTE);
    startCutScene(SCENE_DELAY, &makeDoorAction, false);
}

/*
 * Runs a lock pad from set-up to solve. A pad calls initPad first, binds its elements, then calls
 * startPad; from then on taps and the per-frame check share idleTimer, and once the answer has
 * stood long enough the check hands over to close.
 */
#include "Room/Pad/LockPadLayer.h"

#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "engine/Widget.h"

bool LockPadLayer::initPad(const std::string& layerName, const Rules& rules) {
    if (!initCloseUp(layerName)) return false;
    _rules = rules;
    if (!_rules.tapSound) _rules.tapSound = SoundManager::fileName::VANITY_BTN;
    conditionType = rules.condition;
    return true;
}

void LockPadLayer::startPad() {
    scheduleUpdate();
    loadLayer();
    show();
}

void LockPadLayer::loadLayer() {}

void LockPadLayer::bindElement(engine::Widget* target, const std::function<void()>& advance) {
    bindTap(target, [this, advance] {
        if (done(conditionType)) return;
        // Restarting the wait lets a player tap past the right value without solving.
        idleTimer = 0;
        advance();
        SoundManager::getInstance()->soundEffect(_rules.tapSound, 1.0f);
    });
}

bool LockPadLayer::isReadyToSolve() const { return isEntered() && !done(conditionType) && isRequirementMet(); }

void LockPadLayer::update(float seconds) {
    idleTimer += seconds;
    const bool ready = isReadyToSolve();
    GameManager* game = GameManager::getInstance();
    // The back button waits while the answer stands, so the solve is not cut short.
    game->setGameSceneTouchEnabled(!ready);
    if (idleTimer > SOLVE_IDLE && ready) {
        game->beginIgnoringInteractionEvents(SOLVE_IGNORE);
        // The solve must run once, so the check stops before close is called.
        unscheduleUpdate();
        // This frame turned touch off, and no later check will turn it back on.
        game->setGameSceneTouchEnabled(true);
        close();
    }
}

void LockPadLayer::close() {
    complete(conditionType);
    GameManager::getInstance()->createTouchBlockLayer(_rules.blockSeconds);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CORRECT, 1.0f);
    onSolved();
    const int views = _rules.views;
    runAfter(POP_DELAY, [views] { popViews(views); });
}

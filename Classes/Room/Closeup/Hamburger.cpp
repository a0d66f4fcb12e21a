/*
 * Stacks the toy's layers one tap at a time, with the tap count as its only state.
 */
#include "Room/Closeup/Hamburger.h"

#include "Manager/SoundManager.h"
#include "engine/Widget.h"

void Hamburger::setupObjects() {
    bindTap(front(), [this] { stack(); });
}

void Hamburger::stack() {
    // The tap count is kept in idleTimer.
    idleTimer = idleTimer >= LAYER_NUM ? 0.0f : idleTimer + 1.0f;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_CUTE, TAP_FACTOR);
    const int count = static_cast<int>(idleTimer);
    // The third tap gives 3 and shows layer 3; a count of 6 wraps to 0 and hides them all.
    if (count != 0) {
        setShown(child(count), true);
        return;
    }
    for (int layer = 1; layer <= LAYER_NUM; ++layer) setShown(child(layer), false);
}

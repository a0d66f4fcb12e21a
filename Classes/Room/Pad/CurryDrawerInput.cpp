/*
 * Meets the pad's requirement only when both game-cleared conditions are done.
 */
#include "Room/Pad/CurryDrawerInput.h"

#include "Manager/ProgressManager.h"

bool CurryDrawerInput::isRequirementMet() const {
    return done(ProgressManager::FIRST_GAME_CLEARED) && done(ProgressManager::SECOND_GAME_CLEARED);
}

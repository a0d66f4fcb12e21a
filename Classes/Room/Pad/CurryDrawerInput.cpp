#include "Room/Pad/CurryDrawerInput.h"

bool CurryDrawerInput::isRequirementMet() const { return done(FIRST_GAME_CLEARED) && done(SECOND_GAME_CLEARED); }

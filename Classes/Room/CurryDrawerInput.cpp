/*
 * Creates the pad, ties it to CONDITION, and requires both games cleared, not just one.
 */
#include "Room/CurryDrawerInput.h"

CurryDrawerInput* CurryDrawerInput::create() { return engine::createAutoreleased<CurryDrawerInput>(); }

bool CurryDrawerInput::init() { return initColorPad(CONDITION); }

bool CurryDrawerInput::isRequirementMet() const { return done(FIRST_GAME_CLEARED) && done(SECOND_GAME_CLEARED); }

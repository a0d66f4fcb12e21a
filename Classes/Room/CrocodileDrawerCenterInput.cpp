#include "Room/CrocodileDrawerCenterInput.h"

CrocodileDrawerCenterInput* CrocodileDrawerCenterInput::create() { return engine::createAutoreleased<CrocodileDrawerCenterInput>(); }

bool CrocodileDrawerCenterInput::init() { return initColorPad(CONDITION); }

bool CrocodileDrawerCenterInput::isRequirementMet() const { return used(REQUIRED_ITEM); }

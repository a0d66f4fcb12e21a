#include "Room/SoftCreamInput.h"

SoftCreamInput* SoftCreamInput::create() { return engine::createAutoreleased<SoftCreamInput>(); }

bool SoftCreamInput::init() { return initColorPad(CONDITION); }

bool SoftCreamInput::isRequirementMet() const { return used(REQUIRED_ITEM); }

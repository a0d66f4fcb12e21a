/*
 * Holds the pad's requirement unmet until REQUIRED_ITEM has been used.
 */
#include "Room/CrocodileDrawerCenterInput.h"

bool CrocodileDrawerCenterInput::isRequirementMet() const { return used(REQUIRED_ITEM); }

/*
 * Holds back the solve until the required item is used.
 */
#include "Room/SoftCreamInput.h"

bool SoftCreamInput::isRequirementMet() const { return used(REQUIRED_ITEM); }

/*
 * Holds back the solve until the key has been used.
 */
#include "Room/Pad/SoftCreamInput.h"

#include "Manager/ItemManager.h"

bool SoftCreamInput::isRequirementMet() const { return used(ItemManager::KEY); }

/*
 * Meets the pad's requirement only once the KEY item is used.
 */
#include "Room/Pad/CrocodileDrawerCenterInput.h"

#include "Manager/ItemManager.h"

bool CrocodileDrawerCenterInput::isRequirementMet() const { return used(ItemManager::KEY); }

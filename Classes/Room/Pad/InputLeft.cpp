/*
 * Holds back the left half's solve until the right half's digits match too.
 */
#include "Room/Pad/InputLeft.h"

#include "Manager/ItemManager.h"
#include "Room/Pad/InputRightAnswer.h"

bool InputLeft::isRequirementMet() const {
    return InputRightAnswer::isEntered() && used(ItemManager::KEY) && got(ItemManager::BINOCULARS);
}

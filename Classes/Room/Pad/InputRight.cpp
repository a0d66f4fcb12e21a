/*
 * Solving this half needs the left half's shared digits at 4, 7, 2, 6.
 */
#include "Room/Pad/InputRight.h"

#include "Manager/ItemManager.h"
#include "Room/Pad/InputLeft.h"

bool InputRight::isRequirementMet() const {
    return InputLeft::currentPasswords == InputLeft::CORRECT_PASSWORDS && used(ItemManager::KEY) &&
           got(ItemManager::BINOCULARS);
}

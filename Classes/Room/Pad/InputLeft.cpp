/*
 * Reads the right half's shared digits, so either half may be entered first.
 */
#include "Room/Pad/InputLeft.h"

#include "Manager/ItemManager.h"
#include "Room/Pad/InputRight.h"

bool InputLeft::isRequirementMet() const {
    return InputRight::currentPasswords == InputRight::CORRECT_PASSWORDS && used(ItemManager::KEY) &&
           got(ItemManager::BINOCULARS);
}
